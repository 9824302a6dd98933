/*
 * Builds the daily rewards popup: a card with seven day cells and one claim button, wired into
 * ScreenDailyRewards. DayCard makes a cell and fills in its DailyRewardUiItem, and the builder
 * adds the cells to the screen's list in day order, so an index in the list is the day counted
 * from zero. The texts and states of the days are not set here; the handles are there for that.
 */
#include "app/screens/MenuParts.h"
#include "app/screens/MenuScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/daily/DailyRewardUiItem.h"
#include "game/ui/daily/ScreenDailyRewards.h"

namespace hc::app::screens {
namespace {
using namespace hc::engine;

// `day` counts from zero while the object's name counts from one, so day 0 becomes "Day1". One
// function makes both the small cells and the wide last one, choosing the layout from the
// proportions of `size`.
ui::DailyRewardUiItem& DayCard(Transform& card, int day, glm::vec2 position, glm::vec2 size) {
  GameObject& holder = UiFactory::CreateObject("Day" + std::to_string(day + 1), card);
  Centre(UiFactory::Rect(holder), {0.5f, 0.5f}, position, size);
  auto& item = holder.AddComponent<ui::DailyRewardUiItem>();
  item.canvasGroup.Reset(&holder.AddComponent<CanvasGroup>());
  Image& glow = UiFactory::CreateImage("Glow", holder.GetTransform(), SpriteLibrary::Get("day_glow"));
  // Created before the back and 22 units larger on each side, so only a halo shows around the
  // cell.
  UiFactory::Rect(glow).Stretch(-22.0f);
  glow.SetRaycastTarget(false);
  item.availableBack.Reset(&glow.GetGameObject());
  Image& back = UiFactory::CreateImage("Back", holder.GetTransform(), SpriteLibrary::Get("day_card"));
  UiFactory::Rect(back).Stretch();
  back.SetBorderScale(0.7f);
  back.SetRaycastTarget(false);
  // The seventh cell is wide, as 544 is more than 170 * 1.5 = 255; the others are not, as 172 is
  // less than 309. A wide cell has its icon left of the amount, a small one above it.
  const bool wide = size.x > size.y * 1.5f;
  Text& dayText = GameLabel(holder.GetTransform(), "DayText", {0.5f, 1.0f}, {0.0f, -30.0f},
                            {size.x - 30.0f, 40.0f}, 30, palette::kCocoa);
  item.textDay.Reset(&dayText);
  // On a 172 by 206 cell this comes to about 79 units, close to the fixed 84 of the wide one.
  const float iconSize = wide ? 84.0f : std::min(size.x, size.y) * 0.46f;
  Image& icon = ScreenKit::Icon(holder.GetTransform(), "coin", {wide ? -100.0f : 0.0f, wide ? -22.0f : 4.0f},
                                {iconSize, iconSize});
  item.icon.Reset(&icon);
  Text& amount =
      GameLabel(holder.GetTransform(), "Amount", wide ? glm::vec2(0.5f, 0.5f) : glm::vec2(0.5f, 0.0f),
                wide ? glm::vec2(50.0f, -22.0f) : glm::vec2(0.0f, 32.0f),
                {wide ? size.x * 0.5f : size.x - 24.0f, wide ? 70.0f : 44.0f}, wide ? 56 : 36,
                {0.20f, 0.52f, 0.16f, 1.0f});
  item.textRewardName.Reset(&amount);
  // Centred 26 units in from the top right corner but 60 wide, so it sticks out 4 units past both
  // edges.
  Image& check = ScreenKit::Icon(holder.GetTransform(), "badge_check",
                                 {size.x * 0.5f - 26.0f, size.y * 0.5f - 26.0f}, {60.0f, 60.0f});
  item.claimedMark.Reset(&check.GetGameObject());
  // Hidden at first, so a new cell doesn't look claimed.
  check.GetGameObject().SetActive(false);
  return item;
}

}  // namespace

GameObject& BuildScreenDailyRewards(Transform* parent) {
  GameObject& root =
      parent ? ScreenKit::Root("ScreenDailyRewards", *parent) : GameObject::Create("ScreenDailyRewards");
  auto& screen = root.AddComponent<ui::ScreenDailyRewards>();
  ScreenKit::Backdrop(root.GetTransform());
  const glm::vec2 size(620.0f, 940.0f);
  RectTransform& cardRect = ScreenKit::Popup(root.GetTransform(), size, {0.0f, -20.0f});
  Transform& card = cardRect.GetTransform();
  // Centred 6 units above the card's top edge, so the star stands half out of it.
  ScreenKit::Icon(card, "icon_star", {0.0f, size.y * 0.5f + 6.0f}, {150.0f, 150.0f});
  ScreenKit::Title(card, "daily_rewards_title", 76.0f);

  // Days one to six in two rows of three, the seventh across the card under them.
  const glm::vec2 cell(172.0f, 206.0f);
  for (int day = 0; day < 6; ++day) {
    // Whole-number arithmetic gives the column and the row: day 4 has 4 % 3 - 1 = 0 and 4 / 3 = 1,
    // which puts it at (0, -26). The steps of 186 and 222 leave gaps of 14 and 16 between cells.
    const glm::vec2 at((day % 3 - 1) * 186.0f, 196.0f - (day / 3) * 222.0f);
    screen.dailyRewardsUI.emplace_back(&DayCard(card, day, at, cell));
  }
  // Added last to keep index 6 for the seventh day. Its width of 544 equals the three columns
  // above it, 2 * 186 + 172, so the edges line up.
  screen.dailyRewardsUI.emplace_back(&DayCard(card, 6, {0.0f, -248.0f}, {544.0f, 170.0f}));

  Button& claim = ScreenKit::MakeButton(card, "ClaimButton", "btn_claim", ButtonStyle::Primary,
                                        {0.0f, -380.0f}, {340.0f, 118.0f});
  screen._claimButton.Reset(&claim);

  ScreenKit::AsPopup(screen, cardRect);
  screen._buttonClickAudioClip = "click";
  screen._claimAudioClip = "reward";
  return root;
}

}  // namespace hc::app::screens
