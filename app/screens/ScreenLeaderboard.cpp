/*
 * Shows the leaderboard as a scrolling list with a footer for the player's own result. Refresh
 * asks the game service for scores; the answer goes to Render, which stores it, fills a pool of
 * reusable rows, hides the spare ones and writes the footer. ScrollToPlayer then centres the
 * player's row, and runs again on each show because scores can arrive before the screen is
 * visible. The close button and the back button both end in Close.
 */
#include "app/screens/ScreenLeaderboard.h"

#include <algorithm>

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
#include "game/services/GameServiceManager.h"
#include "game/services/LeaderboardNames.h"
#include "game/ui/screens/GUIController.h"

namespace hc::app::screens {
namespace {
using namespace hc::engine;

// ScrollToPlayer computes with these sizes instead of measuring, so they must match the real view
// and the layout that places the rows under _content.
constexpr float kRowHeight = 96.0f;
constexpr float kRowSpacing = 10.0f;
constexpr float kViewHeight = 796.0f;
constexpr glm::vec4 kPlayerTint{0.80f, 1.0f, 0.72f, 1.0f};
constexpr glm::vec4 kGreenText{0.20f, 0.50f, 0.16f, 1.0f};

// Zero alpha means no medal: Render hides the disc for such ranks.
glm::vec4 MedalColour(int rank) {
  switch (rank) {
    case 1:
      return {1.0f, 0.80f, 0.20f, 1.0f};
    case 2:
      return {0.78f, 0.80f, 0.86f, 1.0f};
    case 3:
      return {0.86f, 0.54f, 0.30f, 1.0f};
    default:
      return {0.0f, 0.0f, 0.0f, 0.0f};
  }
}

// Rows are filled with SetText rather than ScreenKit::Localize, so the language is set here.
Text& RowText(Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size, int fontSize,
              glm::vec4 color, TextAnchor alignment) {
  Text& text =
      UiFactory::CreatePlacedText(name, parent, {0.5f, 0.5f}, position, size, "", fontSize, color, alignment);
  text.SetBestFit(true, fontSize * 2 / 3);
  text.SetLanguage(localization::ZLocalizationManager::Instance().CurrentLanguage());
  return text;
}

}  // namespace

void ScreenLeaderboard::Awake() {
  // The listener is attached only if _closeButton is already set when Awake runs.
  if (_closeButton) _closeButton->onClick.AddListener([this] { Close(); });
}

ui::ScreenButtons ScreenLeaderboard::Buttons() const {
  return {{"closeButton", _closeButton.Get()}};
}

void ScreenLeaderboard::BackButton() {
  Close();
}

void ScreenLeaderboard::Close() {
  PlayClip("click");
  // The controller does the hiding when there is one; without it the screen hides itself.
  if (ui::GUIController* controller = ui::GUIController::Current())
    controller->HideScreen(*this);
  else
    Hide();
}

void ScreenLeaderboard::OnShow() {
  ScrollToPlayer();
}

void ScreenLeaderboard::Refresh() {
  // The answer may come after the screen is gone. The callback holds a handle instead of this, and
  // drops the scores when the handle is empty.
  engine::Handle<ScreenLeaderboard> self(this);
  services::GameServiceManager::Instance().LoadLeaderboard(
      std::string(services::ToString(services::LeaderboardNames::Main)), kRows, false,
      services::LeaderboardTimeScope::AllTime, [self](std::optional<services::LeaderboardScores> scores) {
        if (ScreenLeaderboard* screen = self.Get()) screen->Render(std::move(scores));
      });
}

// Grows the pool up to index: with two rows, index 4 creates Rank3, Rank4 and Rank5. Needs
// _content, which Render checks first. Use the returned reference before asking for another row,
// since growth may move the rows.
ScreenLeaderboard::Row& ScreenLeaderboard::RowAt(std::size_t index) {
  while (_rows.size() <= index) {
    const std::string n = std::to_string(_rows.size() + 1);
    Row row;
    Image& back = UiFactory::CreateImage("Rank" + n, _content->GetTransform(), SpriteLibrary::Get("panel"));
    back.SetBorderScale(0.6f);
    back.SetRaycastTarget(false);
    Transform& at = back.GetTransform();
    row.back.Reset(&back);
    Image& medal = UiFactory::CreatePlacedImage("Medal", at, SpriteLibrary::Get("circle"), {0.5f, 0.5f},
                                                {-246.0f, 0.0f}, {70.0f, 70.0f});
    medal.SetRaycastTarget(false);
    row.medal.Reset(&medal);
    row.rank.Reset(&RowText(at, "Number", {-246.0f, 2.0f}, {80.0f, 50.0f}, 36, palette::kCocoa,
                            TextAnchor::MiddleCenter));
    row.name.Reset(
        &RowText(at, "Name", {-20.0f, 14.0f}, {320.0f, 44.0f}, 34, palette::kCocoa, TextAnchor::MiddleLeft));
    row.tag.Reset(&RowText(at, "Tag", {-20.0f, -24.0f}, {320.0f, 30.0f}, 24, palette::kCocoaSoft,
                           TextAnchor::MiddleLeft));
    row.score.Reset(
        &RowText(at, "Score", {214.0f, 0.0f}, {150.0f, 50.0f}, 38, palette::kCocoa, TextAnchor::MiddleRight));
    _rows.push_back(row);
  }
  return _rows[index];
}

// An empty scores means the load gave nothing: all rows are hidden and the footer says so. Without
// _content the scores are still kept, but nothing is drawn.
void ScreenLeaderboard::Render(std::optional<services::LeaderboardScores> scores) {
  _scores = std::move(scores);
  if (!_content) return;
  // A named empty list lets entries be a reference in both cases; a temporary here would make the
  // expression copy the whole list.
  const std::vector<services::LeaderboardEntry> none;
  const auto& entries = _scores ? _scores->entries : none;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const services::LeaderboardEntry& entry = entries[i];
    Row& row = RowAt(i);
    // A reused row still shows its previous entry, so each property is set in both cases, never
    // only for the player or a medal.
    row.back->GetGameObject().SetActive(true);
    row.back->SetSprite(SpriteLibrary::Get(entry.isPlayer ? "frame" : "panel"));
    row.back->SetColor(entry.isPlayer ? kPlayerTint : glm::vec4(1.0f));
    const glm::vec4 medal = MedalColour(entry.rank);
    row.medal->GetGameObject().SetActive(medal.a > 0.0f);
    row.medal->SetColor(medal);
    row.rank->SetText("<b>" + std::to_string(entry.rank) + "</b>");
    // Battle opponents carry a text key for their name; other entries carry the name itself.
    const std::string name = entry.isBattleOpponent ? LocalText(entry.nameKey) : entry.name;
    row.name->SetText("<b>" + name + "</b>");
    row.tag->SetText(LocalText(entry.isPlayer ? "leaderboard_you" : "leaderboard_opponent"));
    row.tag->SetColor(entry.isPlayer ? kGreenText : palette::kCocoaSoft);
    row.score->SetText("<b>" + std::to_string(entry.score) + "</b>");
  }
  // Rows left over from a longer list are hidden and kept for the next one.
  for (std::size_t i = entries.size(); i < _rows.size(); ++i) _rows[i].back->GetGameObject().SetActive(false);
  if (_footerText) {
    _footerText->SetLanguage(localization::ZLocalizationManager::Instance().CurrentLanguage());
    const bool onBoard = _scores && _scores->player;
    // Three cases: no scores, a player with a result, and a board without one. A score of 1250 at
    // rank 7 ends in "1250   #7", with the score in bold.
    _footerText->SetText(!_scores  ? LocalText("leaderboard_unavailable")
                         : onBoard ? LocalText("leaderboard_rating") + ": <b>" +
                                         std::to_string(_scores->player->score) + "</b>   #" +
                                         std::to_string(_scores->player->rank)
                                   : LocalText("leaderboard_no_score"));
  }
  ScrollToPlayer();
}

// Takes the rank as the row's position, so entries must be sorted from rank 1 without gaps. Rank
// 12 of 20: range is 20 * 106 + 8 - 796 = 1332, top is 1166, and taking off 350 to centre the row
// gives 816, so the position is about 0.39, where 1 is the top of the list.
void ScreenLeaderboard::ScrollToPlayer() {
  if (!_scroll || !_scores || !_scores->player) return;
  const float rows = static_cast<float>(_scores->entries.size());
  const float range = rows * (kRowHeight + kRowSpacing) + 8.0f - kViewHeight;
  // Up to seven rows fit the view, so there is nothing to scroll; this also keeps the division
  // below from dividing by zero.
  if (range <= 0.0f) return;
  const float top = static_cast<float>(_scores->player->rank - 1) * (kRowHeight + kRowSpacing);
  // The clamp holds the first and last rows at the list's ends: rank 2 would give -244 and becomes
  // 0.
  const float offset = std::clamp(top - (kViewHeight - kRowHeight) * 0.5f, 0.0f, range);
  _scroll->SetVerticalNormalizedPosition(1.0f - offset / range);
}

}  // namespace hc::app::screens
