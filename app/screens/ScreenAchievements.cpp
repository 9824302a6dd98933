/*
 * Shows the achievements as a list of reusable rows. Refresh takes a copy of the local table and
 * renders it at once, then asks the games service what it holds and renders again with the answer.
 * Render turns each table entry into a fill, a count and an earned flag through ShownProgress, and
 * gets the row to write them to from RowAt. Rows are built on first need and hidden, not
 * destroyed, when the table gets shorter.
 */
#include "app/screens/ScreenAchievements.h"

#include <algorithm>
#include <cmath>

#include "app/screens/LocalText.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/profile/DataManager.h"
#include "game/services/AchievementsController.h"
#include "game/services/GameServiceManager.h"
#include "game/ui/screens/GUIController.h"

namespace hc::app::screens {
namespace {
using namespace hc::engine;

constexpr glm::vec4 kGreen{0.36f, 0.74f, 0.30f, 1.0f};
// Tints the icon grey and slightly see-through until the achievement is earned.
constexpr glm::vec4 kLockedIcon{0.62f, 0.58f, 0.56f, 0.85f};

// Picks out the statistics whose progress is measured in completed levels against HelperValue. One
// left out of this list falls back to its own value and limit in ShownProgress.
bool IsLevelCount(services::StatisticValues stat) {
  using services::StatisticValues;
  return stat == StatisticValues::CompleteCookie1 || stat == StatisticValues::CompleteCookie5 ||
         stat == StatisticValues::CompleteCookie10 || stat == StatisticValues::CompleteCookie30 ||
         stat == StatisticValues::CompleteCookieAll;
}

Text& LeftText(Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size, int fontSize,
               glm::vec4 color) {
  Text& text = UiFactory::CreatePlacedText(name, parent, {0.5f, 0.5f}, position, size, "", fontSize, color,
                                           TextAnchor::MiddleLeft);
  // Long translations may shrink to two thirds of the asked size, in whole numbers: 34 goes down
  // to 22 and 26 to 17.
  text.SetBestFit(true, fontSize * 2 / 3);
  text.SetLanguage(localization::ZLocalizationManager::Instance().CurrentLanguage());
  return text;
}

}  // namespace

void ScreenAchievements::Awake() {
  if (_closeButton) _closeButton->onClick.AddListener([this] { Close(); });
}

ui::ScreenButtons ScreenAchievements::Buttons() const {
  return {{"closeButton", _closeButton.Get()}};
}

void ScreenAchievements::BackButton() {
  Close();
}

// Shared by the close button and the back button. Hiding goes through the GUIController when there
// is one; without it the screen hides itself, so it can be closed either way.
void ScreenAchievements::Close() {
  PlayClip("click");
  if (ui::GUIController* controller = ui::GUIController::Current())
    controller->HideScreen(*this);
  else
    Hide();
}

void ScreenAchievements::OnShow() {
  // A normalized position of 1 is the top of the list, so each showing starts from the first row.
  if (_scroll) _scroll->SetVerticalNormalizedPosition(1.0f);
}

// Works from its arguments alone, with no screen needed. The checks run in order: earned first,
// then level counts, then the plain statistic, and the first that fits decides the row.
ScreenAchievements::Shown ScreenAchievements::ShownProgress(
    const services::AchievementData& row, int completedLevels,
    const std::vector<services::ServiceAchievement>& fromService) {
  Shown shown;
  const std::string serviceId = row.Info.ServiceId();
  // Either source is enough. A service entry counts only if its id matches and it is unlocked, so
  // an empty list leaves the decision to the local flag.
  shown.earned = row.Earned || std::any_of(fromService.begin(), fromService.end(),
                                           [&](const auto& a) { return a.id == serviceId && a.unlocked; });
  if (shown.earned) {
    shown.fill = 1.0f;
    // The count stays empty for an earned row; Render writes the earned caption in its place.
    shown.count.clear();
    return shown;
  }
  // The level counts only start at their level, so their own value says nothing until then; the
  // levels completed say how far away it is.
  if (IsLevelCount(row.Info.StatValue) && row.Info.HelperValue > 1) {
    const int target = row.Info.HelperValue;
    // With a target of 5, 3 completed levels give a fill of 0.6 and "3/5". With 12 completed and a
    // target of 10 the row stops at "10/10" and doesn't run past the end.
    const int done = std::clamp(completedLevels, 0, target);
    shown.fill = static_cast<float>(done) / static_cast<float>(target);
    shown.count = std::to_string(done) + "/" + std::to_string(target);
    return shown;
  }
  const int limit = row.Info.EffectiveLimit();
  shown.fill = row.Percent;
  // Only the text is clamped here: a value of 7 with a limit of 5 reads "5/5", while the bar takes
  // Percent as it is. The limit must not be negative, because std::clamp needs its low bound at or
  // below its high one.
  shown.count = std::to_string(std::clamp(row.Value, 0, limit)) + "/" + std::to_string(limit);
  return shown;
}

void ScreenAchievements::Refresh() {
  _table = services::AchievementsController::Instance().GetAchievementsTable();
  // Draws the local progress straight away, so the list is filled while the service is still
  // answering and stays usable if it never does.
  Render({});
  // The answer may come after the screen is gone. The callback holds a handle and checks it, where
  // a plain `this` could dangle.
  engine::Handle<ScreenAchievements> self(this);
  services::GameServiceManager::Instance().GetListAchievements(
      [self](std::vector<services::ServiceAchievement> held) {
        if (ScreenAchievements* screen = self.Get()) screen->Render(held);
      });
}

// Returns the row at `index`, first building as many as are missing. `_content` must be set, which
// Render checks. The reference is good only until the next call that adds a row, as growing the
// vector can move its elements.
ScreenAchievements::Row& ScreenAchievements::RowAt(std::size_t index) {
  while (_rows.size() <= index) {
    Transform& content = _content->GetTransform();
    const std::string n = std::to_string(_rows.size());
    Row row;
    Image& back = UiFactory::CreateImage("Achievement" + n, content, SpriteLibrary::Get("panel"));
    back.SetBorderScale(0.7f);
    back.SetRaycastTarget(false);
    Transform& at = back.GetTransform();
    row.back.Reset(&back);
    // The row is laid out in columns around its centre: the icon spans x -288 to -188, the texts
    // -150 to 190 and the earned mark 206 to 282. Widening one of them eats into these gaps.
    Image& icon =
        UiFactory::CreatePlacedImage("Icon", at, nullptr, {0.5f, 0.5f}, {-238.0f, 0.0f}, {100.0f, 100.0f});
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(true);
    row.icon.Reset(&icon);
    row.title.Reset(&LeftText(at, "Title", {20.0f, 34.0f}, {340.0f, 42.0f}, 34, palette::kCocoa));
    row.description.Reset(
        &LeftText(at, "Description", {20.0f, -2.0f}, {340.0f, 34.0f}, 26, palette::kCocoaSoft));
    Image& track = UiFactory::CreatePlacedImage("Bar", at, SpriteLibrary::Get("bar_back"), {0.5f, 0.5f},
                                                {-30.0f, -38.0f}, {240.0f, 26.0f});
    track.SetBorderScale(0.6f);
    track.SetRaycastTarget(false);
    Image& fill =
        UiFactory::CreateImage("Fill", track.GetTransform(), SpriteLibrary::Get("bar_fill"), kGreen);
    UiFactory::Rect(fill).Stretch(3.0f);
    fill.SetBorderScale(0.5f);
    // A filled image is cut off at the fill amount, so the bar grows without squeezing its sprite.
    // The inset of 3 leaves the track visible as a rim.
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(Image::FillMethod::Horizontal);
    fill.SetRaycastTarget(false);
    row.fill.Reset(&fill);
    row.count.Reset(&LeftText(at, "Count", {150.0f, -38.0f}, {90.0f, 30.0f}, 26, palette::kCocoaSoft));
    Image& mark = UiFactory::CreatePlacedImage("Earned", at, SpriteLibrary::Get("circle"), {0.5f, 0.5f},
                                               {244.0f, 0.0f}, {76.0f, 76.0f}, kGreen);
    mark.SetRaycastTarget(false);
    // The check is a child of the mark, so switching the mark off hides both.
    Image& check = UiFactory::CreatePlacedImage("Check", mark.GetTransform(), SpriteLibrary::Get("check"),
                                                {0.5f, 0.5f}, {0.0f, 0.0f}, {50.0f, 50.0f}, palette::kCream);
    check.SetRaycastTarget(false);
    row.mark.Reset(&mark);
    _rows.push_back(row);
  }
  return _rows[index];
}

// Can run several times over the same rows, so it sets every property that depends on the earned
// state both ways and leaves nothing over from the previous pass.
void ScreenAchievements::Render(const std::vector<services::ServiceAchievement>& fromService) {
  if (!_content) return;
  // Before the DataManager is awake the level counts are shown from 0.
  const int levels = profile::DataManager::IsAwake() ? profile::DataManager::Instance().LastLevel() : 0;
  int earned = 0;
  for (std::size_t i = 0; i < _table.size(); ++i) {
    const services::AchievementData& data = _table[i];
    const Shown shown = ShownProgress(data, levels, fromService);
    earned += shown.earned;
    Row& row = RowAt(i);
    // The row may have been hidden by an earlier pass with a shorter table.
    row.back->GetGameObject().SetActive(true);
    row.back->SetSprite(SpriteLibrary::Get(shown.earned ? "frame" : "panel"));
    row.icon->SetSprite(_pictures.Get(data.Info.iconSprite));
    row.icon->SetColor(shown.earned ? glm::vec4(1.0f) : kLockedIcon);
    row.title->SetText("<b>" + LocalText(data.Info.TitleKey) + "</b>");
    row.description->SetText(LocalText(data.Info.DescriptionKey));
    row.fill->SetFillAmount(shown.fill);
    row.count->SetText(shown.earned ? LocalText("achievement_earned") : shown.count);
    row.count->SetColor(shown.earned ? glm::vec4(0.22f, 0.52f, 0.18f, 1.0f) : palette::kCocoaSoft);
    row.mark->GetGameObject().SetActive(shown.earned);
  }
  // Hides the rows beyond the table: with 12 rows built and 10 entries, rows 10 and 11 go dark and
  // wait for reuse.
  for (std::size_t i = _table.size(); i < _rows.size(); ++i) _rows[i].back->GetGameObject().SetActive(false);
  if (_progressText) {
    _progressText->SetLanguage(localization::ZLocalizationManager::Instance().CurrentLanguage());
    _progressText->SetText(LocalText("achievements_progress", earned, static_cast<int>(_table.size())));
  }
}

}  // namespace hc::app::screens
