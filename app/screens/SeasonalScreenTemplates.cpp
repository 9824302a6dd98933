/*
 * Builds the screens of the Halloween and Christmas modes and registers them by name, and also
 * makes the door button that leads to a seasonal mode. Registration stores one small function per
 * name; when a template is made, that function calls a builder shared by both holidays, passing
 * the holiday's texts and picture and the component class to attach. The two list functions return
 * the same names for a scene's screen controller, so RegisterSeasonalScreens has to run before
 * those names are looked up.
 */
#include "app/screens/SeasonalScreenTemplates.h"

#include "app/screens/GameScreenTemplates.h"
#include "app/screens/MenuParts.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AdmobBannerOffset.h"
#include "game/modes/seasonal/ScreenMenuSeasonal.h"
#include "game/modes/seasonal/ScreenMessageSeasonal.h"
#include "game/modes/seasonal/SeasonalDoor.h"
#include "game/modes/seasonal/SeasonalScreens.h"
#include "game/ui/Pictures.h"

namespace hc::app::screens {
namespace {

using engine::GameObject;
using engine::Image;
using engine::Transform;
using engine::UiFactory;
namespace seasonal = hc::modes::seasonal;

// What sets one holiday's screens apart.
struct Holiday {
  // A localization key, not the text itself; the menu's heading is made from it.
  const char* titleKey;
  const char* picture;  // the holiday's round picture
  // This key and the next one are used by the announcement popup only, not by the menu.
  const char* messageTitleKey;
  const char* messageBodyKey;
};

// The strings fill the fields in the order of their declaration. All are of one type, so two
// swapped entries would still compile and show up only on screen.
constexpr Holiday kHalloween{"seasonal_door_halloween", "locations/halloween/icon",
                             "seasonal_message_halloween_title", "seasonal_message_halloween_body"};
constexpr Holiday kChristmas{"seasonal_door_christmas", "locations/christmas/icon",
                             "seasonal_message_christmas_title", "seasonal_message_christmas_body"};

// Lets the same builder work under a parent, through ScreenKit::Root, and without one, as a bare
// object.
GameObject& RootOf(const char* name, Transform* parent) {
  return parent ? ScreenKit::Root(name, *parent) : GameObject::Create(name);
}

// Puts a content picture (not one of the interface sprites) on a round button's face.
void SetDoorPicture(engine::Button& button, const std::string& picture) {
  // Any step may find nothing: no child named "Icon", no image on it, no such picture. The button
  // then keeps the icon it was made with.
  if (Transform* mark = button.GetTransform().Find("Icon"))
    if (auto* image = mark->GetGameObject().GetComponent<Image>())
      if (auto sprite = ui::Pictures::Sprite(picture)) {
        image->SetSprite(sprite);
        image->SetPreserveAspect(true);
      }
}

// `Menu` is the screen component to attach and must have every field assigned below. The choice on
// `creatorDoor` is an ordinary if, so both branches are compiled for each class, and a class needs
// both door fields even though just one is ever set.
template <class Menu>
GameObject& BuildMenu(Transform* parent, const char* name, const Holiday& holiday, bool creatorDoor) {
  GameObject& root = RootOf(name, parent);
  auto& screen = root.AddComponent<Menu>();
  screen.guiLayer = ui::ScreenLayer::Main;
  // The rest of the menu goes under this object and not under the root, so the banner offset
  // component on it can act on all the controls at once. With the pivot on the top edge, a change
  // of height leaves the top in place.
  GameObject& safe = UiFactory::CreateObject("BannerSafeRoot", root.GetTransform());
  UiFactory::Rect(safe).Stretch();
  UiFactory::Rect(safe).SetPivot({0.5f, 1.0f});
  safe.AddComponent<ads::AdmobBannerOffset>();
  Transform& face = safe.GetTransform();

  Image& shade =
      UiFactory::CreatePlacedImage("BottomShade", face, engine::SpriteLibrary::Get("toast_pill"),
                                   {0.5f, 0.0f}, {0.0f, -60.0f}, {900.0f, 560.0f}, {1.0f, 1.0f, 1.0f, 0.35f});
  // Pivoted on its lower edge and placed at -60, the 560 high shade reaches from 60 units below
  // the area's bottom to 500 above it.
  UiFactory::Rect(shade).SetPivot({0.5f, 0.0f});
  // The shade spreads behind the upgrade cards and the play button, so it must not take touches
  // itself.
  shade.SetRaycastTarget(false);

  // The holiday's name over the level, on the honey ribbon of the main menu.
  engine::Text& title = ShadowedLabel(face, "HolidayTitle", {0.5f, 1.0f}, {0.0f, -128.0f}, {440.0f, 70.0f},
                                      54, palette::kCream);
  ScreenKit::Localize(title, holiday.titleKey, true);
  Image& ribbon = UiFactory::CreatePlacedImage("LevelRibbon", face, engine::SpriteLibrary::Get("pill_orange"),
                                               {0.5f, 1.0f}, {0.0f, 0.0f}, {320.0f, 100.0f});
  // This sets the ribbon's real place; the zero offset given when the image was made does not
  // last.
  Centre(UiFactory::Rect(ribbon), {0.5f, 1.0f}, {0.0f, -292.0f}, {320.0f, 100.0f});
  ribbon.SetRaycastTarget(false);
  screen._levelText.Reset(&ShadowedLabel(ribbon.GetTransform(), "Level", {0.5f, 0.5f}, {0.0f, 6.0f},
                                         {320.0f, 70.0f}, 58, palette::kCream));

  screen._singInServiceButton.Reset(&RoundIconButton(face, "SignInButton", "round_cream", "icon_gamepad",
                                                     {1.0f, 1.0f}, {-66.0f, -186.0f}, 92.0f));
  screen._titleButtonConnect.Reset(&ShadowedLabel(face, "SignInCaption", {1.0f, 1.0f}, {-64.0f, -248.0f},
                                                  {120.0f, 34.0f}, 24, palette::kCream));

  Door shop = MakeDoor(face, "ShopDoor", "round_orange", "icon_shop", "btn_shop", {0.0f, 1.0f},
                       {90.0f, -480.0f}, 110.0f);
  Door home = MakeDoor(face, "MainModeDoor", "round_cream", "icon_home", "seasonal_main_mode", {0.0f, 1.0f},
                       {90.0f, -630.0f}, 100.0f);
  screen._shopToolButton.Reset(shop.button);
  screen._openMainModeButton.Reset(home.button);
  // The two doors share one spot on the right, and a menu gets exactly one of them: Halloween the
  // creator door, Christmas the door to Halloween. The field of the other door stays unset, so
  // code using either must allow for an empty reference.
  if (creatorDoor) {
    Door creator = MakeDoor(face, "CreatorDoor", "round_green", "icon_creator", "mode_creator", {1.0f, 1.0f},
                            {-90.0f, -480.0f}, 100.0f);
    screen._openCreateCookieModeButton.Reset(creator.button);
  } else {
    Door halloween = MakeDoor(face, "HalloweenDoor", "round_purple", "icon_star", "seasonal_door_halloween",
                              {1.0f, 1.0f}, {-90.0f, -480.0f}, 100.0f);
    // Swaps the star for the holiday's own picture; the star stays if that picture cannot be
    // found.
    SetDoorPicture(*halloween.button, kHalloween.picture);
    screen._openHalloweenModeButton.Reset(halloween.button);
  }

  // One size for both cards. Their centres are 306 units apart and each is 290 wide, which leaves
  // a gap of 16 between them.
  const glm::vec2 card(290.0f, 172.0f);
  screen._changeErrorUpgradeButton.Reset(&UpgradeCard(face, "ChangeErrorUpgrade", "upgrade_chance_error",
                                                      "icon_target", {0.5f, 0.0f}, {-153.0f, 236.0f}, card));
  screen._moneyUpgradeButton.Reset(&UpgradeCard(face, "MoneyUpgrade", "upgrade_money", "icon_coins",
                                                {0.5f, 0.0f}, {153.0f, 236.0f}, card));
  engine::Button& play = ScreenKit::MakeButton(face, "PlayButton", "btn_play", ButtonStyle::Primary,
                                               {0.0f, 0.0f}, {420.0f, 124.0f});
  Centre(UiFactory::Rect(play), {0.5f, 0.0f}, {0.0f, 80.0f}, {420.0f, 124.0f});
  // Label and shadow are resized together, or the shadow would no longer match the text. They are
  // found by child names that begin with the button's own name, so renaming the button means
  // checking these strings; a part that is not found is skipped and keeps its size.
  for (const char* part : {"PlayButtonLabel", "PlayButtonShadow"})
    if (Transform* label = play.GetTransform().Find(part))
      if (auto* text = label->GetGameObject().GetComponent<engine::Text>()) text->SetFontSize(60);
  screen._playButton.Reset(&play);
  screen._levelKey = "level_n";
  screen._buttonClickAudioClip = "click";
  return root;
}

// `Message` is the popup component to attach. It must have the start and close button fields set
// below and be acceptable to ScreenKit::AsPopup.
template <class Message>
GameObject& BuildMessage(Transform* parent, const char* name, const char* picture, const char* titleKey,
                         const char* bodyKey) {
  GameObject& root = RootOf(name, parent);
  auto& screen = root.AddComponent<Message>();
  ScreenKit::Backdrop(root.GetTransform());
  engine::RectTransform& card = ScreenKit::Popup(root.GetTransform(), {620.0f, 780.0f});
  Transform& face = card.GetTransform();
  // Narrower than the card, clear of the close button on its corner (best fit shrinks long titles).
  engine::Text& title = ScreenKit::Title(face, titleKey);
  UiFactory::Rect(title).SetSizeDelta({440.0f, 80.0f});
  // A content picture ("locations/...") or one of the interface's own sprites.
  const std::string path = picture;
  // The slash decides the source: "locations/halloween/icon" is looked up among the pictures,
  // "icon_creator" in the sprite library. An interface sprite with a slash in its name would
  // therefore be searched for in the wrong place.
  auto sprite =
      path.find('/') != std::string::npos ? ui::Pictures::Sprite(path) : engine::SpriteLibrary::Get(path);
  Image& art =
      UiFactory::CreatePlacedImage("Picture", face, sprite, {0.5f, 0.5f}, {0.0f, 120.0f}, {280.0f, 280.0f});
  art.SetPreserveAspect(true);
  art.SetRaycastTarget(false);
  ScreenKit::Body(face, bodyKey, {0.0f, -110.0f}, {540.0f, 150.0f});
  screen._startModeButton.Reset(&ScreenKit::MakeButton(
      face, "StartButton", "seasonal_start", ButtonStyle::Primary, {0.0f, -290.0f}, {360.0f, 118.0f}));
  screen._closeButton.Reset(&ScreenKit::CloseButton(face));
  // Comes before the offset is assigned, so the -1 below holds whatever AsPopup sets.
  ScreenKit::AsPopup(screen, card);
  // Under the other popups (the day's reward, the settings): it waits until they are done.
  screen.offsetZ = -1;
  screen._buttonClickAudioClip = "click";
  return root;
}

// Takes the common game screen and adapts it to a holiday. `add` attaches the mode's component and
// returns it as a ui::ScreenGame, which is how the shared builder can fill in the fields of a
// class it does not know. It is a plain function pointer, so a lambda passed here cannot capture
// anything.
GameObject& BuildGame(Transform* parent, const char* name, ui::ScreenGame& (*add)(GameObject&)) {
  GameObject& root = BuildScreenGameAs(parent, name, add);
  Transform* face = root.GetTransform().Find("BannerSafeRoot");
  // Without this child there is nothing to adapt, and the screen is returned as the shared builder
  // made it.
  if (!face) return root;
  // No tutorial and no location to earn in a holiday mode.
  if (Transform* panel = face->Find("WallpaperPanel")) panel->GetGameObject().SetActive(false);
  // The holiday walls are busy (a snowy window, a full moon): the level number sits on a dark pill.
  if (Transform* level = face->Find("Level")) {
    Image& pill = UiFactory::CreatePlacedImage("LevelPill", *face, engine::SpriteLibrary::Get("toast_pill"),
                                               {0.5f, 1.0f}, {0.0f, -170.0f}, {300.0f, 78.0f});
    pill.SetRaycastTarget(false);
    // A new image is the last child and would cover the number. Taking the label's index moves the
    // pill to just before it: with the label at 4, the pill becomes 4 and the label 5.
    pill.GetTransform().SetSiblingIndex(level->GetSiblingIndex());
  }
  return root;
}

// Each name serves as the registration key, as the name of the root object and as an entry in the
// lists returned below. Using the constants in all three places keeps them in step.
constexpr const char* kMenuHalloween = "ScreenMenuHalloweenMode";
constexpr const char* kMenuChristmas = "ScreenMenuChristmasMode";
constexpr const char* kGameHalloween = "ScreenGameHalloweenMode";
constexpr const char* kGameChristmas = "ScreenGameChristmasMode";
constexpr const char* kFailHalloween = "ScreenFailHalloweenMode";
constexpr const char* kFailChristmas = "ScreenFailChristmasMode";
constexpr const char* kMessageHalloween = "ScreenMessageHalloweenMode";
constexpr const char* kMessageChristmas = "ScreenMessageChristmasMode";
constexpr const char* kMessageCreator = "ScreenMessageCreatorCookieModeSeasonal";

}  // namespace

// Nothing is built during this call; each function runs when its template is made. They need no
// captures, because the names and holiday data they use are constants that last for the whole
// program.
void RegisterSeasonalScreens() {
  engine::Templates::Register(kMenuHalloween, [](Transform* parent) -> GameObject& {
    return BuildMenu<seasonal::ScreenMenuHalloweenMode>(parent, kMenuHalloween, kHalloween, true);
  });
  engine::Templates::Register(kMenuChristmas, [](Transform* parent) -> GameObject& {
    return BuildMenu<seasonal::ScreenMenuChristmasMode>(parent, kMenuChristmas, kChristmas, false);
  });
  engine::Templates::Register(kGameHalloween, [](Transform* parent) -> GameObject& {
    // The written return type matters: without it the lambda would return a screen by value and
    // would not convert to the pointer BuildGame expects.
    return BuildGame(parent, kGameHalloween, [](GameObject& o) -> ui::ScreenGame& {
      return o.AddComponent<seasonal::ScreenGameHalloweenMode>();
    });
  });
  engine::Templates::Register(kGameChristmas, [](Transform* parent) -> GameObject& {
    return BuildGame(parent, kGameChristmas, [](GameObject& o) -> ui::ScreenGame& {
      return o.AddComponent<seasonal::ScreenGameChristmasMode>();
    });
  });
  // The fail screens use the shared layout unchanged; just the attached component differs between
  // the holidays.
  engine::Templates::Register(kFailHalloween, [](Transform* parent) -> GameObject& {
    return BuildScreenFailAs(parent, kFailHalloween, [](GameObject& o) -> ui::ScreenFail& {
      return o.AddComponent<seasonal::ScreenFailHalloweenMode>();
    });
  });
  engine::Templates::Register(kFailChristmas, [](Transform* parent) -> GameObject& {
    return BuildScreenFailAs(parent, kFailChristmas, [](GameObject& o) -> ui::ScreenFail& {
      return o.AddComponent<seasonal::ScreenFailChristmasMode>();
    });
  });
  engine::Templates::Register(kMessageHalloween, [](Transform* parent) -> GameObject& {
    return BuildMessage<seasonal::ScreenMessageHalloweenMode>(
        parent, kMessageHalloween, kHalloween.picture, kHalloween.messageTitleKey, kHalloween.messageBodyKey);
  });
  engine::Templates::Register(kMessageChristmas, [](Transform* parent) -> GameObject& {
    GameObject& root = BuildMessage<seasonal::ScreenMessageChristmasMode>(
        parent, kMessageChristmas, kChristmas.picture, kChristmas.messageTitleKey, kChristmas.messageBodyKey);
    // BuildMessage has just attached this component, so the lookup is used without a null check.
    // The type here must stay the same as the template argument above.
    auto* screen = root.GetComponent<seasonal::ScreenMessageChristmasMode>();
    screen->_showAudioClip = "bells";
    screen->_stopSoundsOnClick = true;
    return root;
  });
  // Belongs to no Holiday constant, so its picture and text keys are given directly. The picture
  // has no slash and thus comes from the interface sprites.
  engine::Templates::Register(kMessageCreator, [](Transform* parent) -> GameObject& {
    return BuildMessage<seasonal::ScreenMessageCreatorCookieMode>(
        parent, kMessageCreator, "icon_creator", "seasonal_creator_title", "seasonal_creator_body");
  });
}

// Every value other than HalloweenMode gets the Christmas set, so callers should pass one of the
// two holiday modes. The creator message is listed for Halloween alone, matching the menu that has
// the creator door.
std::vector<std::string> SeasonalScreenTemplates(base::TypeGameEnum mode) {
  if (mode == base::TypeGameEnum::HalloweenMode)
    return {kMenuHalloween, kGameHalloween, kFailHalloween, kMessageHalloween, kMessageCreator};
  return {kMenuChristmas, kGameChristmas, kFailChristmas, kMessageChristmas};
}

// Just the two holiday popups, without the menu, game and fail screens or the creator message.
std::vector<std::string> SeasonalAnnouncementTemplates() {
  return {kMessageHalloween, kMessageChristmas};
}

// The star and the Christmas caption are a starting look. SeasonalDoor is given the icon and the
// caption as well as the button, so it can change them at run time.
void BuildSeasonalDoor(Transform& face) {
  Door door = MakeDoor(face, "SeasonalDoor", "round_purple", "icon_star", "seasonal_door_christmas",
                       {0.0f, 1.0f}, {90.0f, -340.0f}, 100.0f);
  // The component goes on the button's parent, or on the button itself if it has none.
  GameObject* holder = door.button->GetTransform().Parent()
                           ? &door.button->GetTransform().Parent()->GetGameObject()
                           : &door.button->GetGameObject();
  auto& seasonal = holder->AddComponent<seasonal::SeasonalDoor>();
  seasonal._button.Reset(door.button);
  // If the button has no "Icon" child, the image reference stays unset while the button and
  // caption are still connected.
  if (Transform* mark = door.button->GetTransform().Find("Icon"))
    seasonal._iconImage.Reset(mark->GetGameObject().GetComponent<Image>());
  seasonal._captionText.Reset(door.caption);
  seasonal._buttonClickAudioClip = "click";
}

}  // namespace hc::app::screens
