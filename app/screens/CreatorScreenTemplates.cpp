/*
 * Builds the cookie creator's screens and their list items in code and registers each builder
 * under its template name. A builder makes the object, adds the game's screen or button component,
 * creates the widgets, and puts references to them into that component's fields; behaviour stays
 * in the game classes. Rows, cells and elements are not placed by the builders of the screens that
 * use them: those screens get the item's template name instead. RegisterCreatorScreens therefore
 * has to cover the items as well as the screens, while CreatorSceneScreens names the screens
 * alone.
 */
#include "app/screens/CreatorScreenTemplates.h"

#include "app/screens/GameScreenParts.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScrollList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AdmobBannerOffset.h"
#include "game/modes/creator/screens/CookiePartButton.h"
#include "game/modes/creator/screens/ScreenCompleteCreateCookie.h"
#include "game/modes/creator/screens/ScreenFailCreatorCookieMode.h"
#include "game/modes/creator/screens/ScreenGameCreatorCookieMode.h"
#include "game/modes/creator/screens/ScreenMenuCreatorCookieMode.h"
#include "game/modes/creator/screens/ScreenMessageDeleteCookie.h"
#include "game/modes/creator/screens/ScreenSelectCookiePart.h"
#include "game/modes/creator/screens/ScreenWinCreatorCookieMode.h"
#include "game/modes/creator/screens/SelectCookieButton.h"
#include "game/ui/ButtonSquash.h"

namespace hc::app::screens {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::UiFactory;
namespace creator = hc::modes::creator;

// Two cells and the 40 gap between them take 2 * 250 + 40 = 540, which fits the 560 wide row; a
// larger side needs a wider row and list.
constexpr float kCellSide = 250.0f;
// Four elements and three gaps of 10 take 4 * 146 + 3 * 10 = 614 of the 650 wide list in
// BuildChoice, so a fifth column would not fit.
constexpr float kElementWidth = 146.0f;
constexpr float kElementHeight = 170.0f;

// With a parent the kit sets up the root; without one the result is a bare named object that
// belongs to no canvas yet.
GameObject& RootOf(const char* name, Transform* parent) {
  return parent ? ScreenKit::Root(name, *parent) : GameObject::Create(name);
}

// Adds a new group at every call, so call it once per object. The group's alpha also covers the
// object's children, which is why whole blocks are put under one holder before they are faded.
engine::CanvasGroup& Fading(GameObject& object) {
  return object.AddComponent<engine::CanvasGroup>();
}

// A round little button with a picture or a short label, for the cells and element tiles.
engine::Button& SmallButton(Transform& parent, const std::string& name, const char* sprite, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size) {
  // The empty caption leaves the face free: callers put their own icon, label or price on the
  // button as children.
  engine::Button& button = UiFactory::CreateButton(name, parent, engine::SpriteLibrary::Get(sprite), "");
  UiFactory::Rect(button).Place(anchor, position, size);
  button.GetGameObject().AddComponent<ui::ButtonSquash>();
  return button;
}

// A heading on a plain strip across the top, for the screens that leave the table in sight.
void Banner(Transform& face, const std::string& key, float fromTop) {
  // `fromTop` is a distance down from the top edge and y grows upwards, hence the minus sign: 110
  // becomes -110.
  engine::Image& strip =
      UiFactory::CreatePlacedImage("Banner", face, engine::SpriteLibrary::Get("toast_pill"), {0.5f, 1.0f},
                                   {0.0f, -fromTop}, {560.0f, 100.0f});
  // The strip is decoration over a table that stays in sight, so it must not swallow the pointer.
  strip.SetRaycastTarget(false);
  engine::Text& title = ScreenKit::Label(strip.GetTransform(), "Title", "", {0.0f, 2.0f}, {500.0f, 72.0f},
                                         ScreenKit::kTitleSize - 10, palette::kCream);
  // A long translation shrinks to fit the strip, down to size 26.
  title.SetBestFit(true, 26);
  ScreenKit::Localize(title, key, true);
}

// One line of the design menu: an empty grid of two columns that the cells are put into. It has no
// component of the game's own, as the menu screen works with its transform only. A lone cell in a
// row is centred by the upper centre alignment.
GameObject& BuildRow(Transform* parent) {
  GameObject& row = parent ? UiFactory::CreateObject(kCreatorRowTemplate, *parent, {0.5f, 1.0f}, {0, 0},
                                                     {560.0f, kCellSide})
                           : GameObject::Create(kCreatorRowTemplate);
  auto& grid = row.AddComponent<engine::GridLayoutGroup>();
  grid.SetCellSize({kCellSide, kCellSide});
  grid.SetSpacing({40.0f, 0.0f});
  grid.SetConstraintCount(2);
  grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
  return row;
}

// One saved design, or the place to make a new one. The design's icon and the "new cookie" group
// both lie on the select button in the same spot, and each has its own reference, so the game's
// component can show one and hide the other. The delete button hangs on the cell rather than on
// the select button, which keeps the two targets separate.
GameObject& BuildCell(Transform* parent) {
  GameObject& cell = parent ? UiFactory::CreateObject(kCreatorCellTemplate, *parent, {0.5f, 0.5f}, {0, 0},
                                                      {kCellSide, kCellSide})
                            : GameObject::Create(kCreatorCellTemplate);
  auto& button = cell.AddComponent<creator::SelectCookieButton>();
  engine::Image& tile =
      UiFactory::CreatePlacedImage("Tile", cell.GetTransform(), engine::SpriteLibrary::Get("shop_cell"),
                                   {0.5f, 0.5f}, {0.0f, 0.0f}, {kCellSide, kCellSide});
  tile.SetRaycastTarget(false);
  engine::Button& select = SmallButton(cell.GetTransform(), "Select", "shop_cell", {0.5f, 0.5f}, {0.0f, 0.0f},
                                       {kCellSide, kCellSide});
  button._selectButton.Reset(&select);
  // Created without a sprite, since the picture depends on the design the cell stands for. Its
  // side is 250 - 40 = 210, which leaves a rim of 20 all round, and the aspect is kept so that a
  // picture that isn't square isn't stretched.
  engine::Image& icon = UiFactory::CreatePlacedImage("Icon", select.GetTransform(), nullptr, {0.5f, 0.5f},
                                                     {0.0f, 0.0f}, {kCellSide - 40.0f, kCellSide - 40.0f});
  icon.SetRaycastTarget(false);
  icon.SetPreserveAspect(true);
  button._iconCookieImage.Reset(&icon);
  // A plain holder for the plus sign and its caption, so both are switched through one reference.
  GameObject& create = UiFactory::CreateObject("Create", select.GetTransform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                               {kCellSide, kCellSide});
  engine::Text& plus = ScreenKit::Label(create.GetTransform(), "Plus", "<b>+</b>", {0.0f, 30.0f},
                                        {160.0f, 140.0f}, 130, palette::kCocoaSoft);
  // The sign and the caption lie on top of the select button; if they took the pointer, a press in
  // the middle of the cell would hit them first.
  plus.SetRaycastTarget(false);
  engine::Text& label = ScreenKit::Label(create.GetTransform(), "Label", "", {0.0f, -70.0f}, {220.0f, 56.0f},
                                         34, palette::kCocoa);
  label.SetBestFit(true, 20);
  label.SetRaycastTarget(false);
  ScreenKit::Localize(label, "creator_new_cookie", true);
  button._iconCreateCookieImage.Reset(&create);
  engine::Button& remove = SmallButton(cell.GetTransform(), "Delete", "button_close", {1.0f, 1.0f},
                                       {-14.0f, -14.0f}, {76.0f, 76.0f});
  button._deleteButton.Reset(&remove);
  button._buttonClickAudioClip = "click";
  return cell;
}

// The menu of saved designs: a card with a heading, a scrolling list and a way back. The list
// starts empty; the screen gets its content transform and the names of the row and cell templates
// to fill it with.
GameObject& BuildMenu(Transform* parent) {
  GameObject& root = RootOf(kCreatorMenuTemplate, parent);
  auto& screen = root.AddComponent<creator::ScreenMenuCreatorCookieMode>();
  // A fainter shade than the default backdrop, so the scene behind the menu stays visible.
  ScreenKit::Backdrop(root.GetTransform()).SetColor({0.16f, 0.08f, 0.03f, 0.40f});
  engine::RectTransform& card = ScreenKit::Popup(root.GetTransform(), {640.0f, 1010.0f}, {0.0f, -40.0f});
  Transform& face = card.GetTransform();
  ScreenKit::Title(face, "creator_menu_title");
  ScreenKit::Body(face, "creator_menu_body", {0.0f, 335.0f}, {560.0f, 80.0f});
  // Measured from the card's centre, the list runs from 290 down to -380, between the body text
  // that ends at 295 and the back button that starts at -385. Changing one of the three heights
  // means moving its neighbours. Three rows of 250 already exceed the height of 670, so the third
  // has to be scrolled to.
  ScrollList list = MakeScrollList(face, {0.0f, -45.0f}, {600.0f, 670.0f}, {560.0f, kCellSide}, 26.0f);
  screen._buttonContentTransform.Reset(&list.content->GetTransform());
  // These have to be the names BuildRow and BuildCell are registered under, as nothing else links
  // the menu to its items.
  screen._horizontalPanel = kCreatorRowTemplate;
  screen._cellTemplate = kCreatorCellTemplate;
  screen._backButton.Reset(&ScreenKit::MakeButton(face, "Back", "creator_back", ButtonStyle::Secondary,
                                                  {0.0f, -440.0f}, {300.0f, 110.0f}));
  screen.guiLayer = ui::ScreenLayer::Main;
  screen._buttonClickAudioClip = "click";
  return root;
}

// One part to choose in a choice screen: a tile with the part's icon, a selection mark, and below
// it a price button or a video button. Tile, icon and mark ignore the pointer; presses on the
// picture go to a nearly clear button laid over the same square.
GameObject& BuildElement(Transform* parent) {
  GameObject& item = parent ? UiFactory::CreateObject(kCreatorElementTemplate, *parent, {0.5f, 0.5f}, {0, 0},
                                                      {kElementWidth, kElementHeight})
                            : GameObject::Create(kCreatorElementTemplate);
  auto& button = item.AddComponent<creator::CookiePartButton>();
  Transform& face = item.GetTransform();
  engine::Image& tile = UiFactory::CreatePlacedImage("Tile", face, engine::SpriteLibrary::Get("shop_cell"),
                                                     {0.5f, 1.0f}, {0.0f, -2.0f}, {140.0f, 140.0f});
  tile.SetRaycastTarget(false);
  engine::Image& icon = UiFactory::CreatePlacedImage("Icon", tile.GetTransform(), nullptr, {0.5f, 0.5f},
                                                     {0.0f, 0.0f}, {112.0f, 112.0f});
  icon.SetRaycastTarget(false);
  icon.SetPreserveAspect(true);
  button._iconImage.Reset(&icon);
  // The frame and the tick are one unit: the tick is a child of the frame, and the component gets
  // the frame's object, so showing or hiding that object takes the tick along.
  engine::Image& mark = UiFactory::CreatePlacedImage("Selected", tile.GetTransform(),
                                                     engine::SpriteLibrary::Get("shop_cell_selected"),
                                                     {0.5f, 0.5f}, {0.0f, 0.0f}, {140.0f, 140.0f});
  mark.SetRaycastTarget(false);
  engine::Image& check =
      UiFactory::CreatePlacedImage("Check", mark.GetTransform(), engine::SpriteLibrary::Get("check"),
                                   {1.0f, 0.0f}, {-22.0f, 22.0f}, {44.0f, 44.0f});
  check.SetRaycastTarget(false);
  button._selectTransform.Reset(&mark.GetGameObject());
  // Same anchor, offset and size as the tile. Move or resize both together, or the area that
  // reacts will no longer match the picture.
  engine::Button& select = UiFactory::CreateButton("Select", face, nullptr, "");
  UiFactory::Rect(select).Place({0.5f, 1.0f}, {0.0f, -2.0f}, {140.0f, 140.0f});
  // Clear, but still a target the pointer and the scripts can find.
  if (auto* image = select.GetGameObject().GetComponent<engine::Image>()) image->SetColor({1, 1, 1, 0.02f});
  button._selectButton.Reset(&select);
  // The tile's 140 and this button's 56 add up to 196, more than the element's height of 170, so
  // the button overlaps the lower part of the tile.
  engine::Button& money =
      SmallButton(face, "Money", "pill_orange", {0.5f, 0.0f}, {0.0f, 24.0f}, {140.0f, 56.0f});
  engine::Image& lock =
      UiFactory::CreatePlacedImage("Lock", money.GetTransform(), engine::SpriteLibrary::Get("coin"),
                                   {0.0f, 0.5f}, {26.0f, 3.0f}, {34.0f, 34.0f});
  lock.SetRaycastTarget(false);
  engine::Text& price =
      ScreenKit::Label(money.GetTransform(), "Price", "", {14.0f, 3.0f}, {90.0f, 40.0f}, 30, palette::kCream);
  price.SetRaycastTarget(false);
  button._costMoneyText.Reset(&price);
  button._moneyButton.Reset(&money);
  // Takes exactly the place of the price button. The two are alternatives, so the component may
  // show at most one of them at a time; shown together they would cover each other.
  engine::Button& ads = SmallButton(face, "Ads", "pill_blue", {0.5f, 0.0f}, {0.0f, 24.0f}, {140.0f, 56.0f});
  engine::Text& watch =
      ScreenKit::Label(ads.GetTransform(), "Watch", "", {0.0f, 3.0f}, {120.0f, 40.0f}, 28, palette::kCream);
  // The caption has only 120 units, so it may shrink down to 16 when a translation is long.
  watch.SetBestFit(true, 16);
  watch.SetRaycastTarget(false);
  ScreenKit::Localize(watch, "creator_video", true);
  button._adsButton.Reset(&ads);
  button._buttonClickAudioClip = "click";
  button._successClickAudioClip = "reward";
  button._failButtonClickAudioClip = "click";
  return item;
}

// Shared layout of the three choice screens: a heading at the top and, at the bottom, a panel with
// a scrolling grid of elements between the table and the two buttons. `Screen` must have the
// fields set below, which is checked only when the template is instantiated. The callers differ in
// the screen type, the template name and the text keys.
template <class Screen>
GameObject& BuildChoice(const char* name, const char* titleKey, const char* backKey, const char* nextKey,
                        Transform* parent) {
  GameObject& root = RootOf(name, parent);
  auto& screen = root.AddComponent<Screen>();
  Transform& face = root.GetTransform();
  // The heading hangs on the root and not on the safe root below, so the offset for the
  // advertisement doesn't act on it.
  Banner(face, titleKey, 110.0f);
  // The panel and its buttons lie above the banner at the bottom.
  GameObject& safe = UiFactory::CreateObject("BannerSafeRoot", face);
  UiFactory::Rect(safe).Stretch();
  // With the pivot on the top edge, a change of height moves the bottom edge and leaves the top in
  // place. The panel is anchored to that bottom edge and goes along with it.
  UiFactory::Rect(safe).SetPivot({0.5f, 1.0f});
  safe.AddComponent<ads::AdmobBannerOffset>();
  engine::Image& panel =
      UiFactory::CreatePlacedImage("Panel", safe.GetTransform(), engine::SpriteLibrary::Get("panel"),
                                   {0.5f, 0.0f}, {0.0f, 24.0f}, {700.0f, 500.0f});
  // Unlike the decorations, the panel does take the pointer, so a press in a gap between elements
  // stops here and doesn't reach the table behind.
  panel.SetRaycastTarget(true);
  // The screen gets the panel and not the safe root, so whatever animates it works on a different
  // object from the one the banner offset sits on.
  screen._bottomAnimationObject.Reset(&panel.GetGameObject());
  Transform& bottom = panel.GetTransform();
  ScrollList list =
      MakeScrollList(bottom, {0.0f, 50.0f}, {650.0f, 350.0f}, {kElementWidth, kElementHeight}, 12.0f);
  // The list's own column count is replaced by four, with 10 between columns and 12 between rows.
  // If the content has no grid, it keeps the layout it came with.
  if (auto* grid = list.content->GetGameObject().GetComponent<engine::GridLayoutGroup>()) {
    grid->SetConstraintCount(4);
    grid->SetSpacing({10.0f, 12.0f});
  }
  screen._contentTransform.Reset(&list.content->GetTransform());
  screen._elementTemplate = kCreatorElementTemplate;
  // The buttons are 290 wide with centres at -160 and 160, so their inner edges lie at -15 and 15
  // and leave a gap of 30.
  screen._backButton.Reset(&ScreenKit::MakeButton(bottom, "Back", backKey, ButtonStyle::Secondary,
                                                  {-160.0f, -180.0f}, {290.0f, 104.0f}));
  screen._nextButton.Reset(&ScreenKit::MakeButton(bottom, "Next", nextKey, ButtonStyle::Primary,
                                                  {160.0f, -180.0f}, {290.0f, 104.0f}));
  screen.guiLayer = ui::ScreenLayer::Main;
  screen._buttonClickAudioClip = "click";
  return root;
}

// Asks before a design is deleted. The two answers are 250 wide at -135 and 135, which leaves 20
// between them; deleting has the danger style so it can't be taken for the harmless answer.
GameObject& BuildDelete(Transform* parent) {
  GameObject& root = RootOf(kCreatorDeleteTemplate, parent);
  auto& screen = root.AddComponent<creator::ScreenMessageDeleteCookie>();
  ScreenKit::Backdrop(root.GetTransform());
  engine::RectTransform& card = ScreenKit::Popup(root.GetTransform(), {600.0f, 520.0f});
  Transform& face = card.GetTransform();
  ScreenKit::Title(face, "creator_delete_title");
  ScreenKit::Body(face, "creator_delete_body", {0.0f, 30.0f}, {520.0f, 160.0f});
  screen._deleteButton.Reset(&ScreenKit::MakeButton(face, "Delete", "creator_delete", ButtonStyle::Danger,
                                                    {-135.0f, -165.0f}, {250.0f, 110.0f}));
  screen._closeButton.Reset(&ScreenKit::MakeButton(face, "Keep", "creator_keep", ButtonStyle::Secondary,
                                                   {135.0f, -165.0f}, {250.0f, 110.0f}));
  // The card is passed along with the screen, so it has to exist by now. Screens built as popups
  // go through this call, while the menu, choice and carving screens set their layer directly.
  ScreenKit::AsPopup(screen, card);
  screen._buttonClickAudioClip = "click";
  return root;
}

// Shown for a finished design: a heading, the cookie's picture with a line of text, and buttons to
// play it or go to the menu. Heading and picture block each get a holder, as the parts that appear
// separately need an object of their own to carry a fading group.
GameObject& BuildComplete(Transform* parent) {
  GameObject& root = RootOf(kCreatorCompleteTemplate, parent);
  auto& screen = root.AddComponent<creator::ScreenCompleteCreateCookie>();
  ScreenKit::Backdrop(root.GetTransform()).SetColor({0.16f, 0.08f, 0.03f, 0.45f});
  engine::RectTransform& card = ScreenKit::Popup(root.GetTransform(), {620.0f, 820.0f});
  Transform& face = card.GetTransform();
  GameObject& title =
      UiFactory::CreateObject("TitleGroup", face, {0.5f, 0.5f}, {0.0f, 330.0f}, {600.0f, 100.0f});
  ScreenKit::Title(title.GetTransform(), "creator_complete_title", 50.0f);
  GameObject& second = UiFactory::CreateObject("Second", face, {0.5f, 0.5f}, {0.0f, 40.0f}, {600.0f, 460.0f});
  // No sprite yet; the screen receives the image and sets the finished cookie on it. Keeping the
  // aspect prevents distortion inside the 330 square.
  engine::Image& icon = UiFactory::CreatePlacedImage("Icon", second.GetTransform(), nullptr, {0.5f, 0.5f},
                                                     {0.0f, 50.0f}, {330.0f, 330.0f});
  icon.SetRaycastTarget(false);
  icon.SetPreserveAspect(true);
  screen._iconImage.Reset(&icon);
  ScreenKit::Body(second.GetTransform(), "creator_complete_body", {0.0f, -180.0f}, {540.0f, 90.0f});
  engine::Button& play = ScreenKit::MakeButton(face, "Play", "creator_play", ButtonStyle::Primary,
                                               {-140.0f, -320.0f}, {260.0f, 112.0f});
  engine::Button& menu = ScreenKit::MakeButton(face, "Menu", "creator_to_menu", ButtonStyle::Secondary,
                                               {140.0f, -320.0f}, {260.0f, 112.0f});
  screen._playButton.Reset(&play);
  screen._menuButton.Reset(&menu);
  // Fading adds the groups while this list is put together, so the four objects must be complete
  // before it. The heading and the picture block have equal numbers and go together, as do the two
  // buttons. An object left out of the list gets no group and takes no part in the sequence.
  screen._groups = {{&Fading(title), 0.0f, 0.4f},
                    {&Fading(second), 0.0f, 0.4f},
                    {&Fading(play.GetGameObject()), 0.1f, 0.3f},
                    {&Fading(menu.GetGameObject()), 0.1f, 0.3f}};
  ScreenKit::AsPopup(screen, card);
  screen._buttonClickAudioClip = "click";
  return root;
}

// The display during carving: a progress bar with a percentage and nothing else. There is no
// backdrop and the bar's images ignore the pointer, so they don't get in the way of the carving,
// and the screen lies on the bottom layer.
GameObject& BuildGame(Transform* parent) {
  GameObject& root = RootOf(kCreatorGameTemplate, parent);
  auto& screen = root.AddComponent<creator::ScreenGameCreatorCookieMode>();
  Transform& face = root.GetTransform();
  engine::Image& back =
      UiFactory::CreatePlacedImage("ProgressBack", face, engine::SpriteLibrary::Get("bar_back"), {0.5f, 1.0f},
                                   {0.0f, -200.0f}, {440.0f, 40.0f});
  back.SetRaycastTarget(false);
  engine::Image& fill = UiFactory::CreatePlacedImage("ProgressFill", back.GetTransform(),
                                                     engine::SpriteLibrary::Get("bar_fill"), {0.5f, 0.5f},
                                                     {0.0f, 0.0f}, {440.0f, 40.0f});
  fill.SetRaycastTarget(false);
  // The bar grows by uncovering a fixed image from one side, not by resizing it: at an amount of
  // 0.25 about 110 of the 440 units show. The image therefore has the full size of its background
  // from the start.
  fill.SetType(engine::Image::Type::Filled);
  fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill.SetFillSliced(true);
  // Empty to match the "0%" written below; the screen updates the two through separate references
  // and has to keep them in step.
  fill.SetFillAmount(0.0f);
  screen._progressFill.Reset(&fill);
  screen._progressText.Reset(&ScreenKit::Label(back.GetTransform(), "Percent", "0%", {0.0f, 1.0f},
                                               {200.0f, 36.0f}, 28, palette::kCream));
  screen.guiLayer = ui::ScreenLayer::Bottom;
  return root;
}

// The win page: heading and reward in one block, a bonus block with the multiplier strip and the
// video button, and the button to go on. Each block is a holder with its own fading group. The
// title has no text key here, since the screen receives the label and writes it.
GameObject& BuildWin(Transform* parent) {
  GameObject& root = RootOf(kCreatorWinTemplate, parent);
  auto& screen = root.AddComponent<creator::ScreenWinCreatorCookieMode>();
  ScreenKit::Backdrop(root.GetTransform());
  engine::RectTransform& card = ScreenKit::Popup(root.GetTransform(), {620.0f, 880.0f});
  Transform& face = card.GetTransform();
  GameObject& head = UiFactory::CreateObject("Head", face, {0.5f, 0.5f}, {0.0f, 170.0f}, {600.0f, 500.0f});
  engine::Text& title = ScreenKit::Label(head.GetTransform(), "Title", "", {0.0f, 180.0f}, {560.0f, 80.0f},
                                         ScreenKit::kTitleSize);
  title.SetBestFit(true, 30);
  screen._titleText.Reset(&title);
  ScreenKit::Icon(head.GetTransform(), "coin", {0.0f, 40.0f}, {170.0f, 170.0f});
  // On the card the reward is centred at 170 - 90 = 80 and ends at 40, which is also the top of
  // the bonus panel (-110 + 150). More height for either makes them overlap.
  screen._rewardText.Reset(&ScreenKit::Label(head.GetTransform(), "Reward", "", {0.0f, -90.0f},
                                             {400.0f, 80.0f}, 64, palette::kCocoa));
  // The multiplier strip, what the video would pay on the arrow's zone, and the video button.
  GameObject& bonusPanel =
      UiFactory::CreateObject("BonusPanel", face, {0.5f, 0.5f}, {0.0f, -110.0f}, {600.0f, 300.0f});
  // A second holder inside the panel: the panel carries the fading group, while the screen gets
  // this one as the bonus content and can change it without touching the fade.
  GameObject& bonusContent = UiFactory::CreateObject("BonusContent", bonusPanel.GetTransform());
  UiFactory::Rect(bonusContent).Stretch();
  screen._bonusContent.Reset(&UiFactory::Rect(bonusContent));
  Transform& bonusFace = bonusContent.GetTransform();
  // Besides returning the slider, this call appends the five zones to the screen's list. A second
  // call for the same screen would leave ten entries there.
  screen._bonusSlider.Reset(
      &MultiplierStrip(bonusFace, {0.0f, 100.0f}, {540.0f, 76.0f}, screen._bonusPanelInfos));
  screen._bonusText.Reset(&ScreenKit::Label(bonusFace, "BonusValue", "", {0.0f, 25.0f}, {400.0f, 56.0f}, 44,
                                            {0.20f, 0.52f, 0.16f, 1.0f}));
  engine::Button& bonus = ScreenKit::MakeButton(bonusFace, "Bonus", "creator_bonus", ButtonStyle::Info,
                                                {0.0f, -75.0f}, {420.0f, 112.0f});
  engine::Button& next = ScreenKit::MakeButton(face, "Next", "creator_next_win", ButtonStyle::Primary,
                                               {0.0f, -330.0f}, {320.0f, 104.0f});
  screen._bonusButton.Reset(&bonus);
  screen._nextButton.Reset(&next);
  // The video button has no entry of its own because it lies inside the bonus panel and fades with
  // it. The button to go on has the largest first number, 0.4 against 0.0 and 0.1.
  screen._groups = {{&Fading(head), 0.0f, 0.4f},
                    {&Fading(bonusPanel), 0.1f, 0.3f},
                    {&Fading(next.GetGameObject()), 0.4f, 0.3f}};
  ScreenKit::AsPopup(screen, card);
  screen._showAudioClip = "win";
  screen._buttonClickAudioClip = "click";
  return root;
}

// The loss page follows the win page without the reward: heading and text in one block, then
// restart and menu. Here the two buttons have separate timing entries with different first
// numbers, 0.1 and 0.3, unlike the pair on the completion screen.
GameObject& BuildFail(Transform* parent) {
  GameObject& root = RootOf(kCreatorFailTemplate, parent);
  auto& screen = root.AddComponent<creator::ScreenFailCreatorCookieMode>();
  ScreenKit::Backdrop(root.GetTransform());
  engine::RectTransform& card = ScreenKit::Popup(root.GetTransform(), {620.0f, 600.0f});
  Transform& face = card.GetTransform();
  GameObject& head = UiFactory::CreateObject("Head", face, {0.5f, 0.5f}, {0.0f, 90.0f}, {600.0f, 360.0f});
  ScreenKit::Title(head.GetTransform(), "creator_fail_title", 40.0f);
  ScreenKit::Body(head.GetTransform(), "creator_fail_body", {0.0f, 0.0f}, {540.0f, 130.0f});
  engine::Button& restart = ScreenKit::MakeButton(face, "Restart", "creator_restart", ButtonStyle::Primary,
                                                  {-140.0f, -200.0f}, {260.0f, 112.0f});
  engine::Button& menu = ScreenKit::MakeButton(face, "Menu", "creator_to_menu", ButtonStyle::Secondary,
                                               {140.0f, -200.0f}, {260.0f, 112.0f});
  screen._restartButton.Reset(&restart);
  screen._menuButton.Reset(&menu);
  screen._groups = {{&Fading(head), 0.0f, 0.4f},
                    {&Fading(restart.GetGameObject()), 0.1f, 0.3f},
                    {&Fading(menu.GetGameObject()), 0.3f, 0.3f}};
  ScreenKit::AsPopup(screen, card);
  screen._showAudioClip = "lose";
  screen._buttonClickAudioClip = "click";
  return root;
}

}  // namespace

// Has to run before a creator screen is created by name. The order of the lines doesn't matter as
// long as the names differ; what matters is that each name goes with the builder that uses the
// same constant for its object.
void RegisterCreatorScreens() {
  engine::Templates::Register(kCreatorMenuTemplate, BuildMenu);
  engine::Templates::Register(kCreatorRowTemplate, BuildRow);
  engine::Templates::Register(kCreatorCellTemplate, BuildCell);
  engine::Templates::Register(kCreatorElementTemplate, BuildElement);
  // A registered builder takes only the parent, so the lambda supplies the screen type and the
  // texts that BuildChoice needs in addition. It captures nothing, as the name is a constant at
  // namespace scope.
  engine::Templates::Register(kCreatorBaseTemplate, [](Transform* parent) -> GameObject& {
    return BuildChoice<creator::ScreenSelectBaseCookie>(kCreatorBaseTemplate, "creator_pick_base",
                                                        "creator_back", "creator_next", parent);
  });
  engine::Templates::Register(kCreatorCenterTemplate, [](Transform* parent) -> GameObject& {
    return BuildChoice<creator::ScreenSelectCenterBackCookie>(kCreatorCenterTemplate, "creator_pick_center",
                                                              "creator_back", "creator_next", parent);
  });
  // The last of the three choices, so its second button says save instead of next.
  engine::Templates::Register(kCreatorMainTemplate, [](Transform* parent) -> GameObject& {
    return BuildChoice<creator::ScreenSelectMainBackCookie>(kCreatorMainTemplate, "creator_pick_main",
                                                            "creator_back", "creator_save", parent);
  });
  engine::Templates::Register(kCreatorDeleteTemplate, BuildDelete);
  engine::Templates::Register(kCreatorCompleteTemplate, BuildComplete);
  engine::Templates::Register(kCreatorGameTemplate, BuildGame);
  engine::Templates::Register(kCreatorWinTemplate, BuildWin);
  engine::Templates::Register(kCreatorFailTemplate, BuildFail);
}

// Nine of the twelve registered templates. Row, cell and element are absent because they are items
// for the lists, created from their names as needed, and not screens of the scene.
std::vector<std::string> CreatorSceneScreens() {
  return {kCreatorGameTemplate,     kCreatorMenuTemplate, kCreatorBaseTemplate,
          kCreatorCenterTemplate,   kCreatorMainTemplate, kCreatorDeleteTemplate,
          kCreatorCompleteTemplate, kCreatorWinTemplate,  kCreatorFailTemplate};
}

}  // namespace hc::app::screens
