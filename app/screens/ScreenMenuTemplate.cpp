#include "app/screens/MenuParts.h"
#include "app/screens/MenuScreenTemplates.h"
#include "app/screens/SeasonalScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AdmobBannerOffset.h"

#include "game/ui/menu/ScreenMenu.h"

namespace hc::app::screens {

engine::GameObject& BuildScreenMenu(engine::Transform* parent) {
  using namespace hc::engine;
  GameObject& root = parent ? ScreenKit::Root("ScreenMenu", *parent) : GameObject::Create("ScreenMenu");
  auto& screen = root.AddComponent<ui::ScreenMenu>();
  screen.guiLayer = ui::ScreenLayer::Main;
  Transform& top = root.GetTransform();
  // Everything lies above the banner at the bottom.
  GameObject& safe = UiFactory::CreateObject("BannerSafeRoot", top);
  UiFactory::Rect(safe).Stretch();
  UiFactory::Rect(safe).SetPivot({0.5f, 1.0f});
  safe.AddComponent<ads::AdmobBannerOffset>();
  Transform& face = safe.GetTransform();

  // A soft shade at the bottom keeps the upgrades and play readable over any table.
  Image& shade =
      UiFactory::CreatePlacedImage("BottomShade", face, SpriteLibrary::Get("toast_pill"), {0.5f, 0.0f},
                                   {0.0f, -60.0f}, {900.0f, 560.0f}, {1.0f, 1.0f, 1.0f, 0.35f});
  UiFactory::Rect(shade).SetPivot({0.5f, 0.0f});
  shade.SetRaycastTarget(false);

  // Under the money: the battle rating and the tickets.
  screen._ratingViewer._ratingText.Reset(
      &CounterPill(face, "RatingPill", "icon_cup", {0.0f, 1.0f}, {22.0f, -124.0f}, {200.0f, 72.0f}));
  const glm::vec2 ticketsSize(220.0f, 72.0f);
  Text& tickets =
      CounterPill(face, "TicketsPill", "icon_ticket", {0.0f, 1.0f}, {234.0f, -124.0f}, ticketsSize);
  screen._ticketsViewer._ratingText.Reset(&tickets);
  // Three digits between the icon and the "+".
  UiFactory::Rect(tickets).SetSizeDelta({ticketsSize.x - ticketsSize.y - 8.0f - 64.0f, ticketsSize.y * 0.7f});
  // The tickets pill sells a ticket: the whole pill takes the press, a "+" disc at its end says so.
  if (Transform* pillTransform = tickets.GetTransform().Parent()) {
    GameObject& pill = pillTransform->GetGameObject();
    Image* pillImage = pill.GetComponent<Image>();
    if (pillImage) pillImage->SetRaycastTarget(true);
    Button& buy = pill.AddComponent<Button>();
    if (pillImage) buy.SetTargetGraphic(pillImage);
    Image& plus =
        UiFactory::CreatePlacedImage("TicketsPlus", *pillTransform, SpriteLibrary::Get("round_green"),
                                     {1.0f, 0.5f}, {-8.0f, 0.0f}, {56.0f, 56.0f});
    UiFactory::Rect(plus).SetPivot({1.0f, 0.5f});
    plus.SetRaycastTarget(false);
    GameLabel(plus.GetTransform(), "TicketsPlusText", {0.5f, 0.5f}, {0.0f, 3.0f}, {56.0f, 56.0f}, 44,
              palette::kCream)
        .SetText("+");
    screen._ticketsViewer._openTicketMessageButton.Reset(&buy);
  }

  // The games service under the settings button: the leaderboard and the sign-in.
  screen._ratingButton.Reset(&RoundIconButton(face, "RatingButton", "round_cream", "icon_leaderboard",
                                              {1.0f, 1.0f}, {-66.0f, -186.0f}, 92.0f));
  screen._singInServiceButton.Reset(&RoundIconButton(face, "SignInButton", "round_cream", "icon_gamepad",
                                                     {1.0f, 1.0f}, {-66.0f, -294.0f}, 92.0f));
  // Its caption on a dark tag under it, as wide as the gap right of the name allows, so it reads
  // over the wall and the table alike.
  Image& captionBack = UiFactory::CreateImage("SignInCaptionBack", face, SpriteLibrary::Get("toast_pill"));
  Centre(UiFactory::Rect(captionBack), {1.0f, 1.0f}, {-80.0f, -372.0f}, {152.0f, 38.0f});
  captionBack.SetRaycastTarget(false);
  screen._titleButtonConnect.Reset(&GameLabel(captionBack.GetTransform(), "SignInCaption", {0.5f, 0.5f},
                                              {0.0f, 1.0f}, {138.0f, 28.0f}, 24, palette::kCream));

  // The level to play and the player's name.
  // On a honey ribbon, so it reads over any wall.
  // The label keeps clear of the ribbon's rounded ends, so a long word ("Уровень") stays on it.
  Image& ribbon = UiFactory::CreatePlacedImage("LevelRibbon", face, SpriteLibrary::Get("pill_orange"),
                                               {0.5f, 1.0f}, {0.0f, 0.0f}, {340.0f, 100.0f});
  Centre(UiFactory::Rect(ribbon), {0.5f, 1.0f}, {0.0f, -236.0f}, {340.0f, 100.0f});
  ribbon.SetRaycastTarget(false);
  screen._levelText.Reset(&ShadowedLabel(ribbon.GetTransform(), "Level", {0.5f, 0.5f}, {0.0f, 6.0f},
                                         {280.0f, 70.0f}, 58, palette::kCream));
  screen._nicknameInputField.Reset(
      &NameField(face, "NickName", "menu_nickname_hint", {0.5f, 1.0f}, {0.0f, -332.0f}, {340.0f, 72.0f}));

  // The doors: the shop and the sticker book on the left, the other modes on the right.
  // Doors hang from the top in three rows between the name and the upgrades.
  const float door = 100.0f;
  Door shop = MakeDoor(face, "ShopDoor", "round_orange", "icon_shop", "btn_shop", {0.0f, 1.0f},
                       {90.0f, -480.0f}, 110.0f);
  Door book = MakeDoor(face, "BookDoor", "round_purple", "icon_book", "menu_sticker_book", {0.0f, 1.0f},
                       {90.0f, -620.0f}, door);
  Door battle = MakeDoor(face, "BattleDoor", "round_red", "icon_battle", "mode_battle", {1.0f, 1.0f},
                         {-90.0f, -480.0f}, door);
  Door sticker = MakeDoor(face, "StickerDoor", "round_pink", "icon_sticker", "mode_sticker", {1.0f, 1.0f},
                          {-90.0f, -620.0f}, door);
  Door creator = MakeDoor(face, "CreatorDoor", "round_green", "icon_creator", "mode_creator", {1.0f, 1.0f},
                          {-90.0f, -760.0f}, door);
  Door minigames = MakeDoor(face, "MiniGamesDoor", "round_orange", "icon_minigames", "mode_minigames",
                            {0.0f, 1.0f}, {90.0f, -760.0f}, door);
  // The holiday in season, under the book; hidden out of season.
  BuildSeasonalDoor(face);
  screen._shopToolButton.Reset(shop.button);
  screen._openBookButton.Reset(book.button);
  screen._openBookComing.Reset(book.comingBadge);
  screen._openBattleModeButton.Reset(battle.button);
  screen._openBattleModeComing.Reset(battle.comingBadge);
  screen._openMiniGamesButton.Reset(minigames.button);
  screen._openMiniGamesComing.Reset(minigames.comingBadge);
  screen._openStickerModeButton.Reset(sticker.button);
  screen._openStickerModeComing.Reset(sticker.comingBadge);
  screen._openCreateCookieModeButton.Reset(creator.button);
  screen._openCreateCookieModeComing.Reset(creator.comingBadge);
  if (Transform* mark = sticker.button->GetTransform().Find("Icon"))
    screen._stickerModeImage.Reset(mark->GetGameObject().GetComponent<Image>());
  screen._stickerWaitGameSprite = SpriteLibrary::Get("icon_sticker");
  // The time left, on a dark pill across the disc's lower half, clear of the caption.
  Image& timerBack = UiFactory::CreateImage("StickerTimerBack", sticker.button->GetTransform(),
                                            SpriteLibrary::Get("toast_pill"));
  Centre(UiFactory::Rect(timerBack), {0.5f, 0.32f}, {0.0f, 0.0f}, {door + 24.0f, 40.0f});
  timerBack.SetRaycastTarget(false);
  Text& timer = GameLabel(timerBack.GetTransform(), "StickerTimer", {0.5f, 0.5f}, {0.0f, 1.0f},
                          {door + 6.0f, 30.0f}, 26, palette::kCream);
  screen._timerStickerWaitText.Reset(&timer);
  screen._timerStickerWaitBack.Reset(&timerBack.GetGameObject());
  timerBack.GetGameObject().SetActive(false);

  // The two upgrades side by side, and play under them.
  const glm::vec2 card(290.0f, 172.0f);
  screen._changeErrorUpgradeButton.Reset(&UpgradeCard(face, "ChangeErrorUpgrade", "upgrade_chance_error",
                                                      "icon_target", {0.5f, 0.0f}, {-153.0f, 236.0f}, card));
  screen._moneyUpgradeButton.Reset(&UpgradeCard(face, "MoneyUpgrade", "upgrade_money", "icon_coins",
                                                {0.5f, 0.0f}, {153.0f, 236.0f}, card));
  Button& play = ScreenKit::MakeButton(face, "PlayButton", "btn_play", ButtonStyle::Primary, {0.0f, 0.0f},
                                       {420.0f, 124.0f});
  Centre(UiFactory::Rect(play), {0.5f, 0.0f}, {0.0f, 80.0f}, {420.0f, 124.0f});
  for (const char* part : {"PlayButtonLabel", "PlayButtonShadow"})
    if (Transform* label = play.GetTransform().Find(part))
      if (auto* text = label->GetGameObject().GetComponent<Text>()) text->SetFontSize(60);
  screen._playButton.Reset(&play);

  screen._levelKey = "level_n";
  screen._buttonClickAudioClip = "click";
  return root;
}

}  // namespace hc::app::screens
