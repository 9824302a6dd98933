/*
 * Builds the object trees of three popups and of the game screen's location strip in code, and
 * stores handles to the parts in the components that drive them. A popup builder makes the root,
 * adds its screen component, lays the children down from the lowest layer to the highest, then
 * sets the clip names and popup settings. The order of creation matters, because later siblings
 * draw over earlier ones and take presses first. No listener is attached here, so what a button
 * does is up to the component holding its handle. The small helpers place everything by its offset
 * from the parent's centre.
 */
#include "app/screens/SceneryScreens.h"

#include <string>

#include "app/screens/GameScreenParts.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/carving/cards/CardItem.h"
#include "game/carving/cards/ScreenCardBonus.h"
#include "game/carving/skins/ScreenUnlockCookieSkins.h"
#include "game/ui/Pictures.h"
#include "game/ui/RotateTween.h"
#include "game/ui/game/BarItem.h"
#include "game/ui/game/ItemBarController.h"
#include "game/ui/game/ScreenGame.h"
#include "game/ui/game/ScreenUnlockWallpaper.h"
#include "game/ui/game/WallpaperProgressBar.h"

namespace hc::app::screens {
namespace {
using namespace hc::engine;

// The strip holds more steps than any location needs, so its count never runs past its end.
constexpr int kStripSteps = 8;
// Both sizes keep nearly the same proportions (273/200 and 341/250 are about 1.36), so the
// fractions used in Card give the same layout at either size.
constexpr glm::vec2 kCardSize{200.0f, 273.0f};
constexpr glm::vec2 kSummaryCardSize{250.0f, 341.0f};

// An empty holder whose CanvasGroup lets a screen fade a whole panel, or stop it taking presses,
// through one handle. The children placed in it are offset from the panel's centre, not the
// card's.
CanvasGroup& Group(Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
  GameObject& object = UiFactory::CreateObject(name, parent, {0.5f, 0.5f}, position, size);
  return object.AddComponent<CanvasGroup>();
}

// A content picture (not in the interface atlas) centred at `position`.
Image& Picture(Transform& parent, const std::string& name, const std::string& picture, glm::vec2 position,
               glm::vec2 size) {
  Image& image =
      UiFactory::CreatePlacedImage(name, parent, ui::Pictures::Sprite(picture), {0.5f, 0.5f}, position, size);
  // Pictures are decoration. Left as raycast targets, they would take presses meant for a button
  // beneath them.
  image.SetRaycastTarget(false);
  return image;
}

// Rays turning slowly behind a prize.
void Sunburst(Transform& parent, glm::vec2 position, float size, float seconds) {
  Image& rays = Picture(parent, "Sunburst", "locations/sunburst", position, {size, size});
  // The turn is around the pivot, so it has to sit in the middle or the rays would swing around a
  // corner.
  UiFactory::Rect(rays).SetPivot({0.5f, 0.5f});
  auto& spin = rays.GetGameObject().AddComponent<ui::RotateTween>();
  spin.dimension = ui::RotateTween::Dimension::Z;
  spin.duration = seconds;
}

Text& Caption(Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size, int fontSize,
              glm::vec4 colour) {
  Text& text = GameLabel(parent, name, {0.5f, 0.5f}, position, size, fontSize, colour);
  // Longer translations shrink to fit the box, down to half the asked size. The division is in
  // whole numbers, so a size of 42 may go down to 21.
  text.SetBestFit(true, fontSize / 2);
  return text;
}

// Builds one card as a root with a "Body" that holds the back and both faces, all stretched over
// the same area. None of the three is hidden here, so the choice of what shows belongs to
// CardItem. Measures inside the card are fractions of `size`, which lets the draw and the summary
// share this builder.
carving::CardItem& Card(Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
  GameObject& root = UiFactory::CreateObject(name, parent, {0.5f, 0.5f}, position, size);
  UiFactory::Rect(root).SetPivot({0.5f, 0.5f});
  auto& card = root.AddComponent<carving::CardItem>();
  GameObject& body = UiFactory::CreateObject("Body", root.GetTransform());
  UiFactory::Rect(body).Stretch();
  // The handle goes to the body and not the root, so turning the body leaves the root's place in
  // its row alone.
  card._backTransform.Reset(&body.GetTransform());
  // The face-down side takes the press; once turned, the card takes no more.
  Image& back = UiFactory::CreateImage("Back", body.GetTransform(), ui::Pictures::Sprite("cards/card_back"));
  UiFactory::Rect(back).Stretch();
  Button& button = back.GetGameObject().AddComponent<Button>();
  button.SetTargetGraphic(&back);
  ColorBlock colors;
  // Hovered, selected and disabled all stay white, so a card whose button is switched off doesn't
  // look greyed out. Only a press darkens it, by 8 percent.
  colors.highlighted = colors.selected = glm::vec4(1.0f);
  colors.pressed = {0.92f, 0.92f, 0.92f, 1.0f};
  colors.disabled = glm::vec4(1.0f);
  button.SetColors(colors);
  card._selectButton.Reset(&button);
  card._backFace.Reset(&back.GetGameObject());

  Image& face =
      UiFactory::CreateImage("PrizeFace", body.GetTransform(), ui::Pictures::Sprite("cards/card_skin"));
  UiFactory::Rect(face).Stretch();
  // Both faces are later siblings of the back and cover it completely. They have to let presses
  // through, or the button on the back would never get one.
  face.SetRaycastTarget(false);
  card._defaultTransform.Reset(&face.GetGameObject());
  card._defaultFaceImage.Reset(&face);
  Image& icon =
      Picture(face.GetTransform(), "PrizeIcon", "", {0.0f, size.y * 0.1f}, glm::vec2(size.x * 0.56f));
  // The icon's box is a square of 0.56 of the card's width, 112 units on a 200 wide card. Keeping
  // the aspect lets prizes of other proportions fit in it without being stretched.
  icon.SetPreserveAspect(true);
  card._defaultImage.Reset(&icon);
  // The font size is cut to a whole number: 273 * 0.09 = 24.57 gives 24, and the taller summary
  // card gives 30.
  card._defaultLabel.Reset(&Caption(face.GetTransform(), "PrizeLabel", {0.0f, -size.y * 0.3f},
                                    {size.x * 0.74f, size.y * 0.12f}, static_cast<int>(size.y * 0.09f),
                                    palette::kCream));

  Image& money =
      UiFactory::CreateImage("MoneyFace", body.GetTransform(), ui::Pictures::Sprite("cards/card_money"));
  UiFactory::Rect(money).Stretch();
  money.SetRaycastTarget(false);
  card._moneyTransform.Reset(&money.GetGameObject());
  // Both sides are taken from the width, so the coins keep their 8 to 7 shape whatever the card's
  // height: 120 by 105 on a 200 wide card.
  Picture(money.GetTransform(), "Coins", "cards/coins", {0.0f, size.y * 0.1f},
          {size.x * 0.6f, size.x * 0.525f});
  card._moneyText.Reset(&Caption(money.GetTransform(), "MoneyText", {0.0f, -size.y * 0.3f},
                                 {size.x * 0.74f, size.y * 0.13f}, static_cast<int>(size.y * 0.11f),
                                 palette::kCream));

  // The mark hangs on the root, beside the body, so it doesn't turn with the card. It overlaps the
  // top right corner on purpose of its numbers: at 200 by 273 its centre is at x 72 and its width
  // 68, so it reaches 106, 6 units past the card's edge at 100.
  Image& mark = Picture(root.GetTransform(), "AdsMark", "cards/ads_mark", {size.x * 0.36f, size.y * 0.43f},
                        {size.x * 0.34f, size.x * 0.26f});
  card._adsIconTransform.Reset(&mark.GetGameObject());
  // Skins and tools share the one prize face. These names give CardItem the background and the
  // label for each kind, and the face is built with the skin background.
  card._skinFaceSprite = "cards/card_skin";
  card._toolFaceSprite = "cards/card_tool";
  card._skinLabelKey = "cards_prize_skin";
  card._toolLabelKey = "cards_prize_tool";
  return card;
}

}  // namespace

// With a parent the root comes from ScreenKit::Root under it; with null it is created as an object
// of its own. The other popup builders follow the same rule.
GameObject& BuildScreenUnlockCookieSkins(Transform* parent) {
  GameObject& root = parent ? ScreenKit::Root("ScreenUnlockCookieSkins", *parent)
                            : GameObject::Create("ScreenUnlockCookieSkins");
  auto& screen = root.AddComponent<carving::ScreenUnlockCookieSkins>();
  // The backdrop goes in before the popup card so that it lies behind it.
  ScreenKit::Backdrop(root.GetTransform());
  RectTransform& cardRect = ScreenKit::Popup(root.GetTransform(), {620.0f, 940.0f}, {0.0f, -20.0f});
  Transform& card = cardRect.GetTransform();
  ScreenKit::Title(card, "new_skin_title", 60.0f);

  CanvasGroup& unlock = Group(card, "UnlockPanel", {0.0f, 90.0f}, {580.0f, 560.0f});
  Sunburst(unlock.GetTransform(), {0.0f, 60.0f}, 560.0f, 12.0f);
  // The locked and the filled picture share one place and size. The filled one is created second
  // and covers the locked one as far as its fill reaches, so moving or resizing one means doing
  // the same to the other.
  Image& locked = Picture(unlock.GetTransform(), "LockedPicture", "", {0.0f, 60.0f}, {360.0f, 360.0f});
  screen._lockNextProgressImage.Reset(&locked);
  // The cookie bakes from the bottom up as the progress fills.
  Image& filled = Picture(unlock.GetTransform(), "FilledPicture", "", {0.0f, 60.0f}, {360.0f, 360.0f});
  filled.SetType(Image::Type::Filled);
  filled.SetFillMethod(Image::FillMethod::Vertical);
  // Starts empty, so only the locked picture shows until the screen sets the progress.
  filled.SetFillAmount(0.0f);
  screen._unlockNextProgressImage.Reset(&filled);
  screen._skinNameText.Reset(
      &Caption(unlock.GetTransform(), "SkinName", {0.0f, -165.0f}, {520.0f, 60.0f}, 42, palette::kCocoaSoft));
  screen._percentText.Reset(
      &Caption(unlock.GetTransform(), "Percent", {0.0f, -235.0f}, {300.0f, 80.0f}, 64, palette::kCocoa));
  screen._unlockCanvasGroup.Reset(&unlock);

  // The button panels below overlap: NextPanel spans -360 to -240 in height, while VideoPanel and
  // FreePanel both span -345 to -215. Each has its own CanvasGroup for that reason, and only one
  // of these three should be visible and taking presses at a time. SkipPanel sits lower, from -440
  // to -350, clear of the video and free panels' buttons.
  CanvasGroup& next = Group(card, "NextPanel", {0.0f, -300.0f}, {300.0f, 120.0f});
  screen._nextButton.Reset(&ScreenKit::MakeButton(next.GetTransform(), "NextButton", "btn_next",
                                                  ButtonStyle::Primary, {0.0f, 0.0f}));
  screen._nextCanvasGroup.Reset(&next);
  CanvasGroup& video = Group(card, "VideoPanel", {0.0f, -280.0f}, {440.0f, 130.0f});
  screen._openUnlockSkinAdsButton.Reset(&VideoButton(video.GetTransform(), "UnlockVideoButton",
                                                     "skins_unlock_video", {0.0f, 0.0f}, {420.0f, 124.0f}));
  screen._openUnlockSkinAdsCanvasGroup.Reset(&video);
  CanvasGroup& free = Group(card, "FreePanel", {0.0f, -280.0f}, {440.0f, 130.0f});
  screen._openUnlockSkinFreeButton.Reset(&ScreenKit::MakeButton(free.GetTransform(), "UnlockFreeButton",
                                                                "skins_unlock_free", ButtonStyle::Primary,
                                                                {0.0f, 0.0f}, {360.0f, 124.0f}));
  screen._openUnlockSkinFreeCanvasGroup.Reset(&free);
  CanvasGroup& skip = Group(card, "SkipPanel", {0.0f, -395.0f}, {300.0f, 90.0f});
  screen._skipButton.Reset(&ScreenKit::MakeButton(skip.GetTransform(), "SkipButton", "btn_no_thanks",
                                                  ButtonStyle::Secondary, {0.0f, 0.0f}, {280.0f, 84.0f}));
  screen._skipCanvasGroup.Reset(&skip);

  screen._lockCookieSpriteDefault = "skins/default_locked";
  ScreenKit::AsPopup(screen, cardRect);
  screen._buttonClickAudioClip = "click";
  screen._rewardAudioClip = "reward";
  screen._showScreenAudioClip = "popup";
  return root;
}

// Layers the rays, the frame and the wallpaper in that order around the same centre, with the
// continue button in a group of its own below them so it can be revealed separately.
GameObject& BuildScreenUnlockWallpaper(Transform* parent) {
  GameObject& root = parent ? ScreenKit::Root("ScreenUnlockWallpaper", *parent)
                            : GameObject::Create("ScreenUnlockWallpaper");
  auto& screen = root.AddComponent<ui::ScreenUnlockWallpaper>();
  ScreenKit::Backdrop(root.GetTransform());
  RectTransform& cardRect = ScreenKit::Popup(root.GetTransform(), {620.0f, 1010.0f}, {0.0f, -10.0f});
  Transform& card = cardRect.GetTransform();
  screen._titleText.Reset(&ScreenKit::Title(card, "screen_unlock_wallpaper_title", 60.0f));
  Sunburst(card, {0.0f, 20.0f}, 620.0f, 14.0f);
  Image& frame = UiFactory::CreatePlacedImage("PictureFrame", card, SpriteLibrary::Get("frame"), {0.5f, 0.5f},
                                              {0.0f, 20.0f}, {340.0f, 584.0f});
  frame.SetRaycastTarget(false);
  // Created after the frame and smaller than it, 306 by 544 inside 340 by 584, which leaves a
  // border of 17 units at the sides and 20 at the top and bottom.
  screen._unlockedWallpaperImage.Reset(&Picture(card, "Wallpaper", "", {0.0f, 20.0f}, {306.0f, 544.0f}));
  CanvasGroup& next = Group(card, "ContinuePanel", {0.0f, -395.0f}, {320.0f, 124.0f});
  screen._continueButton.Reset(&ScreenKit::MakeButton(
      next.GetTransform(), "ContinueButton", "wallpaper_continue", ButtonStyle::Primary, {0.0f, 0.0f}));
  screen._continueButtonCanvasGroup.Reset(&next);
  ScreenKit::AsPopup(screen, cardRect);
  screen._buttonClickAudioClip = "click";
  screen._showAudioClip = "reward";
  return root;
}

// Unlike the other two popups this one has no card panel: its content lies straight on the
// darkened backdrop, in a panel stretched over the whole root. The draw and the summary take the
// same spot in separate groups, so the screen can swap one for the other.
GameObject& BuildScreenCardBonus(Transform* parent) {
  GameObject& root =
      parent ? ScreenKit::Root("ScreenCardBonus", *parent) : GameObject::Create("ScreenCardBonus");
  auto& screen = root.AddComponent<carving::ScreenCardBonus>();
  Image& veil = ScreenKit::Backdrop(root.GetTransform());
  // A darker veil stands in for the missing card panel and keeps the cream title readable.
  veil.SetColor({0.16f, 0.08f, 0.03f, 0.78f});
  GameObject& panel = UiFactory::CreateObject("Panel", root.GetTransform());
  UiFactory::Rect(panel).Stretch();
  Transform& face = panel.GetTransform();

  Picture(face, "Glow", "cards/glow", {0.0f, 60.0f}, {760.0f, 620.0f}).SetColor({1.0f, 1.0f, 1.0f, 0.45f});
  screen._titleText.Reset(
      &ShadowedLabel(face, "Title", {0.5f, 0.5f}, {0.0f, 400.0f}, {640.0f, 110.0f}, 56, palette::kCream));
  screen._titleText->SetBestFit(true, 30);

  CanvasGroup& cards = Group(face, "Cards", {0.0f, 60.0f}, {700.0f, 320.0f});
  // Centres the three cards at x -225, 0 and 225. At 200 wide they leave gaps of 25 and end at 325
  // on either side, inside the 700 wide group. List order is left to right.
  for (int i = 0; i < 3; ++i)
    screen._cardsList.emplace_back(&Card(cards.GetTransform(), "Card" + std::to_string(i),
                                         {(static_cast<float>(i) - 1.0f) * 225.0f, 0.0f}, kCardSize));
  screen._cardsCanvasGroup.Reset(&cards);
  CanvasGroup& summary = Group(face, "Summary", {0.0f, 60.0f}, {700.0f, 380.0f});
  // The two larger cards sit at x -145 and 145, which leaves a gap of 40 between them.
  for (int i = 0; i < 2; ++i)
    screen._cardsEndList.emplace_back(&Card(summary.GetTransform(), "Prize" + std::to_string(i),
                                            {(static_cast<float>(i) - 0.5f) * 290.0f, 0.0f},
                                            kSummaryCardSize));
  screen._cardsEndCanvasGroup.Reset(&summary);

  // Over the cards while one turns, under the buttons (the end button must stay in reach).
  CanvasGroup& block = Group(face, "Block", {0.0f, 0.0f}, {0.0f, 0.0f});
  // The negative inset pushes the blocker 40 units beyond each edge of the panel.
  UiFactory::Rect(block.GetGameObject()).Stretch(-40.0f);
  // Fully transparent, yet still a raycast target, so it catches presses without showing.
  Image& blockVeil =
      UiFactory::CreateImage("BlockVeil", block.GetTransform(), nullptr, {0.0f, 0.0f, 0.0f, 0.0f});
  UiFactory::Rect(blockVeil).Stretch();
  // A button with no listener here: it swallows the press, which would otherwise land on a card
  // below.
  Button& catcher = blockVeil.GetGameObject().AddComponent<Button>();
  catcher.SetTargetGraphic(&blockVeil);
  screen._blockCanvasGroup.Reset(&block);

  // NextPanel and EndPanel overlap (-325 to -215 and -365 to -235), so they are not meant to be up
  // together. Both must be created after the block to stay above it.
  CanvasGroup& next = Group(face, "NextPanel", {0.0f, -270.0f}, {320.0f, 110.0f});
  screen._nextButton.Reset(&ScreenKit::MakeButton(next.GetTransform(), "NextButton", "btn_no_thanks",
                                                  ButtonStyle::Secondary, {0.0f, 0.0f}, {300.0f, 100.0f}));
  screen._nextButtonGroup.Reset(&next);
  CanvasGroup& end = Group(face, "EndPanel", {0.0f, -300.0f}, {320.0f, 130.0f});
  screen._endButton.Reset(&ScreenKit::MakeButton(end.GetTransform(), "EndButton", "btn_claim",
                                                 ButtonStyle::Primary, {0.0f, 0.0f}));
  screen._endButtonGroup.Reset(&end);

  // The popup settings are written out here because the thing to scale is the full-size panel and
  // not a card. The veil is a child of the root outside that panel, so it isn't scaled along with
  // it.
  screen.guiLayer = ui::ScreenLayer::Popup;
  screen.appearEffect = screen.fadeEffect = ui::GUIScreen::EffectType::Scale;
  screen.panelScreenTransform.Reset(&UiFactory::Rect(panel));
  screen._buttonClickAudioClip = "click";
  screen._skipClickAudioClip = "click";
  screen._cardClickAudioClip = "popup";
  screen._showScreenAudioClip = "reward";
  screen._musicScreenAudioClip = "music_main";
  return root;
}

// Builds the strip inside `panel` and hands it to `screen`. It draws the backing first, then the
// two place pictures at the ends, then the row of steps between them.
void BuildWallpaperStrip(Transform& panel, ui::ScreenGame& screen) {
  GameObject& root = UiFactory::CreateObject("WallpaperProgressBar", panel);
  UiFactory::Rect(root).Stretch();
  auto& strip = root.AddComponent<ui::WallpaperProgressBar>();
  Image& back = UiFactory::CreateImage("StripBack", root.GetTransform(), SpriteLibrary::Get("panel_dark"));
  UiFactory::Rect(back).Stretch(6.0f);
  back.SetRaycastTarget(false);
  // Puts a ring down, then a picture 10 units smaller over it, so a rim of 5 shows all round. Only
  // the picture is returned, as the ring never changes.
  const auto place = [&](const std::string& name, float x) -> Image& {
    Image& ring = UiFactory::CreatePlacedImage(name + "Ring", root.GetTransform(),
                                               ui::Pictures::Sprite("locations/strip_frame"), {0.5f, 0.5f},
                                               {x, 0.0f}, {84.0f, 84.0f});
    ring.SetRaycastTarget(false);
    Image& picture = Picture(root.GetTransform(), name, "", {x, 0.0f}, {74.0f, 74.0f});
    picture.SetPreserveAspect(true);
    return picture;
  };
  strip._currentStep.Reset(&place("CurrentPlace", -218.0f));
  strip._nextStep.Reset(&place("NextPlace", 218.0f));
  GameObject& row =
      UiFactory::CreateObject("Steps", root.GetTransform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {360.0f, 60.0f});
  auto& bar = row.AddComponent<ui::ItemBarController>();
  for (int i = 0; i < kStripSteps; ++i) {
    // Centres the steps around 0 at 44 units apart: with 8 of them, step 0 is at -154 and step 7
    // at 154. The row then ends at 176, just where the inner edge of each ring begins (218 - 42).
    // More steps or a wider spacing would run under the rings.
    const float x = (static_cast<float>(i) - (kStripSteps - 1) * 0.5f) * 44.0f;
    GameObject& item = UiFactory::CreateObject("Step" + std::to_string(i), row.GetTransform(), {0.5f, 0.5f},
                                               {x, 0.0f}, {44.0f, 44.0f});
    auto& view = item.AddComponent<ui::BarItem>();
    // The three looks of a step are separate objects stacked on the same point, so changing state
    // means switching between them and not swapping a sprite.
    const auto viewOf = [&](const char* name, const char* picture, float size) {
      Image& image = Picture(item.GetTransform(), name, picture, {0.0f, 0.0f}, {size, size});
      return &image.GetGameObject();
    };
    view.disabledView.Reset(viewOf("Off", "locations/strip_off", 34.0f));
    view.enabledView.Reset(viewOf("On", "locations/strip_on", 38.0f));
    view.activeView.Reset(viewOf("Now", "locations/strip_active", 46.0f));
    // Comes after all three handles are set, since the view is chosen among them.
    view.SetView(ui::BarItemType::Disabled);
    // Items are added from left to right, so an index in the bar matches the position on the
    // strip.
    bar.barItems.emplace_back(&view);
  }
  strip._itemBarController.Reset(&bar);
  screen._wallpaperProgressBar.Reset(&strip);
}

// Makes the three popups available by template name, so it has to run before one is requested that
// way. The strip isn't registered because it needs a panel and a screen to build into.
void RegisterSceneryScreenTemplates() {
  engine::Templates::Register(kScreenUnlockCookieSkinsTemplate, BuildScreenUnlockCookieSkins);
  engine::Templates::Register(kScreenUnlockWallpaperTemplate, BuildScreenUnlockWallpaper);
  engine::Templates::Register(kScreenCardBonusTemplate, BuildScreenCardBonus);
}

}  // namespace hc::app::screens
