/*
 * Builds the sticker mode's pages and the sticker book as object trees, and registers the builders
 * under their template names. A page builder makes a root, adds the screen component, lays out the
 * widgets and stores references to them in the component's fields. Pictures and timers are handed
 * over empty, for the running screen to fill. The book starts without rows and gets the names of
 * its row and item templates instead. Every builder accepts a null parent and then creates an
 * object without one.
 */
#include "app/screens/StickerScreenTemplates.h"

#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/sticker/ScreenBookSticker.h"
#include "game/modes/sticker/ScreenFailStickerMode.h"
#include "game/modes/sticker/ScreenGameStickerMode.h"
#include "game/modes/sticker/ScreenMenuStickerMode.h"
#include "game/modes/sticker/ScreenWinStickerMode.h"
#include "game/modes/sticker/StickerBookItem.h"

namespace hc::app::screens {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::UiFactory;
namespace sticker = hc::modes::sticker;

// The parent decides the path: with one, ScreenKit sets the root up under it; without one, a bare
// object carrying just the name is made.
GameObject& RootOf(const char* name, Transform* parent) {
  return parent ? ScreenKit::Root(name, *parent) : GameObject::Create(name);
}

// A place for a sticker's picture, filled when the screen is.
engine::Image& StickerSlot(Transform& parent, glm::vec2 position, float side) {
  // Created with no sprite, since which sticker to show is not known while the template is built.
  engine::Image& image =
      UiFactory::CreatePlacedImage("Sticker", parent, nullptr, {0.5f, 0.5f}, position, {side, side});
  // The picture is decoration and must not catch taps meant for what lies under it.
  image.SetRaycastTarget(false);
  // The slot is square but a picture need not be: one of 300 by 150 in a slot of 250 is drawn 250
  // by 125 instead of being stretched.
  image.SetPreserveAspect(true);
  return image;
}

// A button whose group fades it in; hidden groups take no taps.
engine::CanvasGroup& Fading(engine::Button& button) {
  // Adds a new group on each call, so call it once per button and keep the returned reference.
  return button.GetGameObject().AddComponent<engine::CanvasGroup>();
}

// The way into the mode: a card with the sticker on offer, a timer, and buttons for playing and
// for the book. The timer label starts empty and is reached through _timerText.
GameObject& BuildMenu(Transform* parent) {
  GameObject& root = RootOf(kStickerMenuTemplate, parent);
  auto& screen = root.AddComponent<sticker::ScreenMenuStickerMode>();
  ScreenKit::Backdrop(root.GetTransform());
  engine::RectTransform& card = ScreenKit::Popup(root.GetTransform(), {620.0f, 820.0f});
  Transform& face = card.GetTransform();
  ScreenKit::Title(face, "sticker_menu_title");
  screen._iconImage.Reset(&StickerSlot(face, {0.0f, 125.0f}, 250.0f));
  ScreenKit::Body(face, "sticker_menu_body", {0.0f, -60.0f}, {540.0f, 130.0f});
  engine::Image& pill =
      UiFactory::CreatePlacedImage("TimerPill", face, engine::SpriteLibrary::Get("toast_pill"), {0.5f, 0.5f},
                                   {0.0f, -180.0f}, {300.0f, 86.0f});
  pill.SetRaycastTarget(false);
  screen._timerText.Reset(&ScreenKit::Label(pill.GetTransform(), "Timer", "", {0.0f, 2.0f}, {260.0f, 64.0f},
                                            44, palette::kCream));
  // The two buttons share a line: their centres are 280 apart and each is 260 wide, which leaves
  // 20 between them. Widening one means moving both.
  screen._playButton.Reset(&ScreenKit::MakeButton(face, "Play", "sticker_play", ButtonStyle::Primary,
                                                  {-140.0f, -310.0f}, {260.0f, 118.0f}));
  screen._bookButton.Reset(&ScreenKit::MakeButton(face, "Book", "sticker_book", ButtonStyle::Info,
                                                  {140.0f, -310.0f}, {260.0f, 118.0f}));
  screen.guiLayer = ui::ScreenLayer::Main;
  screen._buttonClickAudioClip = "click";
  return root;
}

// Has no backdrop or card, unlike the other pages, so the play area stays in view. The timer and
// the progress bar are anchored to the top edge, with negative offsets going down from it, and so
// keep their distance from that edge at any screen height.
GameObject& BuildGame(Transform* parent) {
  GameObject& root = RootOf(kStickerGameTemplate, parent);
  auto& screen = root.AddComponent<sticker::ScreenGameStickerMode>();
  Transform& face = root.GetTransform();
  engine::Image& pill =
      UiFactory::CreatePlacedImage("TimerPill", face, engine::SpriteLibrary::Get("toast_pill"), {0.5f, 1.0f},
                                   {0.0f, -190.0f}, {280.0f, 96.0f});
  pill.SetRaycastTarget(false);
  screen._timerText.Reset(&ScreenKit::Label(pill.GetTransform(), "Timer", "", {0.0f, 2.0f}, {240.0f, 70.0f},
                                            52, palette::kCream));
  engine::Image& back =
      UiFactory::CreatePlacedImage("ProgressBack", face, engine::SpriteLibrary::Get("bar_back"), {0.5f, 1.0f},
                                   {0.0f, -268.0f}, {440.0f, 40.0f});
  back.SetRaycastTarget(false);
  // A centred child of the bar's back with the same 440 by 40 size, so a full bar covers the back
  // exactly. Change both sizes together.
  engine::Image& fill = UiFactory::CreatePlacedImage("ProgressFill", back.GetTransform(),
                                                     engine::SpriteLibrary::Get("bar_fill"), {0.5f, 0.5f},
                                                     {0.0f, 0.0f}, {440.0f, 40.0f});
  fill.SetRaycastTarget(false);
  // Progress is shown by the filled share of the image, not by resizing it: at 30 percent, 132 of
  // the 440 units are drawn. The screen sets that share through _progressFill.
  fill.SetType(engine::Image::Type::Filled);
  fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill.SetFillSliced(true);
  screen._progressFill.Reset(&fill);
  screen._progressText.Reset(&ScreenKit::Label(back.GetTransform(), "Percent", "0%", {0.0f, 1.0f},
                                               {200.0f, 36.0f}, 28, palette::kCream));
  screen.guiLayer = ui::ScreenLayer::Bottom;
  return root;
}

// Shows the sticker that was won, with one way on: back to the menu. The card is passed to AsPopup
// along with the screen, so that call has to come after both exist.
GameObject& BuildWin(Transform* parent) {
  GameObject& root = RootOf(kStickerWinTemplate, parent);
  auto& screen = root.AddComponent<sticker::ScreenWinStickerMode>();
  ScreenKit::Backdrop(root.GetTransform());
  engine::RectTransform& card = ScreenKit::Popup(root.GetTransform(), {620.0f, 780.0f});
  Transform& face = card.GetTransform();
  ScreenKit::Title(face, "sticker_win_title");
  screen._iconImage.Reset(&StickerSlot(face, {0.0f, 80.0f}, 290.0f));
  ScreenKit::Body(face, "sticker_win_body", {0.0f, -140.0f}, {540.0f, 90.0f});
  engine::Button& menu = ScreenKit::MakeButton(face, "Menu", "sticker_menu", ButtonStyle::Primary,
                                               {0.0f, -280.0f}, {320.0f, 118.0f});
  screen._menuButton.Reset(&menu);
  // The same button is handed over twice: as a button for its clicks and as a group for its
  // fading.
  screen._menuCanvasGroup.Reset(&Fading(menu));
  ScreenKit::AsPopup(screen, card);
  screen._showAudioClip = "win";
  screen._buttonClickAudioClip = "click";
  return root;
}

// Follows the win page's layout, but dims the sticker and offers a restart as the primary choice
// beside the menu.
GameObject& BuildFail(Transform* parent) {
  GameObject& root = RootOf(kStickerFailTemplate, parent);
  auto& screen = root.AddComponent<sticker::ScreenFailStickerMode>();
  ScreenKit::Backdrop(root.GetTransform());
  engine::RectTransform& card = ScreenKit::Popup(root.GetTransform(), {620.0f, 780.0f});
  Transform& face = card.GetTransform();
  ScreenKit::Title(face, "sticker_fail_title");
  engine::Image& icon = StickerSlot(face, {0.0f, 80.0f}, 280.0f);
  icon.SetColor({0.55f, 0.50f, 0.50f, 0.85f});  // the sticker not won yet
  screen._iconImage.Reset(&icon);
  ScreenKit::Body(face, "sticker_fail_body", {0.0f, -140.0f}, {540.0f, 90.0f});
  engine::Button& restart = ScreenKit::MakeButton(face, "Restart", "sticker_restart", ButtonStyle::Primary,
                                                  {-140.0f, -280.0f}, {260.0f, 112.0f});
  engine::Button& menu = ScreenKit::MakeButton(face, "Menu", "sticker_menu", ButtonStyle::Secondary,
                                               {140.0f, -280.0f}, {260.0f, 112.0f});
  screen._restartButton.Reset(&restart);
  screen._menuButton.Reset(&menu);
  // Each button has a group of its own, so one can be faded without the other.
  screen._restartCanvasGroup.Reset(&Fading(restart));
  screen._menuCanvasGroup.Reset(&Fading(menu));
  ScreenKit::AsPopup(screen, card);
  screen._showAudioClip = "lose";
  screen._buttonClickAudioClip = "click";
  return root;
}

// Five items of 108 with four gaps of 6 take 564 of a row's 600 units; a sixth would need 678. The
// row's grid and the book screen both read this count, so they cannot disagree on where a line
// ends.
constexpr int kItemsInLine = 5;
constexpr float kItemSide = 108.0f;

// One line of the book, created empty. Its height equals the item side, which is also the cell
// height in the book's column of rows.
GameObject& BuildBookRow(Transform* parent) {
  GameObject& row = parent ? UiFactory::CreateObject(kStickerBookRowTemplate, *parent, {0.5f, 1.0f}, {0, 0},
                                                     {600.0f, kItemSide})
                           : GameObject::Create(kStickerBookRowTemplate);
  auto& grid = row.AddComponent<engine::GridLayoutGroup>();
  grid.SetCellSize({kItemSide, kItemSide});
  grid.SetSpacing({6.0f, 0.0f});
  grid.SetConstraintCount(kItemsInLine);
  grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
  return row;
}

GameObject& BuildBookItem(Transform* parent) {
  GameObject& item = parent ? UiFactory::CreateObject(kStickerBookItemTemplate, *parent, {0.5f, 0.5f}, {0, 0},
                                                      {kItemSide, kItemSide})
                            : GameObject::Create(kStickerBookItemTemplate);
  auto& sticker = item.AddComponent<sticker::StickerBookItem>();
  // As large as the item itself, so the picture fills its cell and the gaps come from the row's
  // grid alone.
  engine::Image& picture = StickerSlot(item.GetTransform(), {0.0f, 0.0f}, kItemSide);
  sticker._iconImage.Reset(&picture);
  return item;
}

// Sets up the card, the empty column for the rows and the close button. The rows and items are
// left to the screen, which gets all it needs for them below.
GameObject& BuildBook(Transform* parent) {
  GameObject& root = RootOf(kStickerBookTemplate, parent);
  auto& screen = root.AddComponent<sticker::ScreenBookSticker>();
  ScreenKit::Backdrop(root.GetTransform());
  engine::RectTransform& card = ScreenKit::Popup(root.GetTransform(), {660.0f, 940.0f});
  Transform& face = card.GetTransform();
  // Narrower than a plain popup's title: "Альбом наклеек" would run under the close button.
  engine::Text& title = ScreenKit::Title(face, "sticker_book_title");
  UiFactory::Rect(title.GetGameObject()).SetSizeDelta({440.0f, 80.0f});
  // Hangs from the top of the card, 150 down to clear the title. Five rows of 108 with four gaps
  // of 36 take 684 of its 740 units; a sixth would need 828 and run over.
  GameObject& content =
      UiFactory::CreateObject("Content", face, {0.5f, 1.0f}, {0.0f, -150.0f}, {600.0f, 740.0f});
  auto& rows = content.AddComponent<engine::GridLayoutGroup>();
  rows.SetCellSize({600.0f, kItemSide});
  rows.SetSpacing({0.0f, 36.0f});
  // One cell per line turns the grid into a plain column; the five across come from the grid
  // inside each row.
  rows.SetConstraintCount(1);
  rows.SetChildAlignment(engine::TextAnchor::UpperCenter);
  screen._content.Reset(&content.GetTransform());
  // The line length and the two template names go together: the names must be ones registered
  // below, and the length must match what a row's grid holds.
  screen._countItemInLine = kItemsInLine;
  screen._horizontalPanel = kStickerBookRowTemplate;
  screen._stickerBookItem = kStickerBookItemTemplate;
  screen._closeButton.Reset(&ScreenKit::CloseButton(face));
  ScreenKit::AsPopup(screen, card);
  screen._buttonClickAudioClip = "click";
  return root;
}

}  // namespace

// The row and item are registered beside the pages because the book knows them by name alone.
void RegisterStickerScreens() {
  engine::Templates::Register(kStickerMenuTemplate, BuildMenu);
  engine::Templates::Register(kStickerGameTemplate, BuildGame);
  engine::Templates::Register(kStickerWinTemplate, BuildWin);
  engine::Templates::Register(kStickerFailTemplate, BuildFail);
  engine::Templates::Register(kStickerBookTemplate, BuildBook);
  engine::Templates::Register(kStickerBookRowTemplate, BuildBookRow);
  engine::Templates::Register(kStickerBookItemTemplate, BuildBookItem);
}

}  // namespace hc::app::screens
