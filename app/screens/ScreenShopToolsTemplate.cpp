/*
 * Builds the tool shop: a framed window onto the 3D view, four tabs with their grids of cells, and
 * the bars for buying. The background is laid first, in pieces that leave the window open, and
 * later widgets go over it. A table then drives one loop that makes the category controller, page
 * and tab of each section and hands them to the screen and to the cell size controller. Pages,
 * bars and fireworks hang under a root that moves with the advertising banner, while the window
 * and the tabs stay fixed to the screen. The layout constants at the top tie these parts together,
 * so they have to be changed as a set.
 */
#include <string>

#include "app/screens/MenuParts.h"
#include "app/screens/MenuScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AdmobBannerOffset.h"

#include "game/ui/ButtonSquash.h"
#include "game/ui/shop/GridCellSizeController.h"
#include "game/ui/shop/ScreenShopTools.h"
#include "game/ui/shop/ShopCategoryController.h"
#include "game/ui/shop/ShopFireworks.h"
#include "game/ui/shop/ShopItem.h"
#include "game/ui/shop/ShopViewEffectsController.h"

namespace hc::app::screens {
namespace {
using namespace hc::engine;

// The 3D view's window, hung from the top; the background leaves it open.
constexpr glm::vec2 kWindowCentre{0.0f, -285.0f};
// Centred 285 below the top and 300 high, the window spans 135 to 435 from the top edge.
constexpr glm::vec2 kWindowSize{600.0f, 300.0f};
// How far the background reaches in under the frame on each side, so no gap shows between the two.
constexpr float kWindowRim = 14.0f;
// The pages' area runs from under the tabs to above the buy bar.
constexpr float kPagesTop = 532.0f;
// Both limits leave 8 units free. The tabs are centred at 474 and 100 high, so they end at 524 and
// the pages start at 532; the buy bar ends at 214 from the bottom and the pages at 222.
constexpr float kPagesBottom = 222.0f;

Image& Piece(Transform& root, const std::string& name) {
  Image& piece = UiFactory::CreateImage(name, root, SpriteLibrary::Get("background"));
  return piece;
}

// The warm background everywhere but the window, in four pieces round it.
void Background(Transform& root) {
  // The opening is the window less its rim on both sides: 600 x 300 becomes 572 x 272.
  const glm::vec2 hole = kWindowSize - 2.0f * kWindowRim;
  // Distances here are positive downwards from the top: 285 - 150 + 14 = 149 for the upper edge,
  // and 149 + 272 = 421 for the lower one. They are negated again when used as positions.
  const float holeTop = -kWindowCentre.y - kWindowSize.y * 0.5f + kWindowRim;
  const float holeBottom = holeTop + hole.y;
  RectTransform& top = UiFactory::Rect(Piece(root, "BackTop"));
  top.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  top.SetPivot({0.5f, 1.0f});
  // The piece starts 40 above the screen and is 149 + 40 = 189 high, so it ends exactly at the
  // opening. The extra 80 in width gives the same overhang of 40 at the left and right.
  top.SetSizeDelta({80.0f, holeTop + 40.0f});
  top.SetAnchoredPosition({0.0f, 40.0f});
  RectTransform& bottom = UiFactory::Rect(Piece(root, "BackBottom"));
  bottom.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  bottom.SetPivot({0.5f, 1.0f});
  // The anchors span the full height, so this is a difference from the parent's height: less 421
  // for what lies above, plus 40 to run past the bottom edge.
  bottom.SetSizeDelta({80.0f, -holeBottom + 40.0f});
  bottom.SetAnchoredPosition({0.0f, -holeBottom});
  for (const auto& [name, anchor] : {std::pair{"BackLeft", 0.0f}, std::pair{"BackRight", 1.0f}}) {
    RectTransform& side = UiFactory::Rect(Piece(root, name));
    // Each side piece is anchored to its own half of the width. Half the width less 286 for half
    // the opening, plus 40 of overhang, makes its inner edge meet the opening whatever the
    // screen's width.
    side.SetAnchors({anchor == 0.0f ? 0.0f : 0.5f, 1.0f}, {anchor == 0.0f ? 0.5f : 1.0f, 1.0f});
    side.SetPivot({anchor, 1.0f});
    side.SetSizeDelta({-hole.x * 0.5f + 40.0f, hole.y});
    side.SetAnchoredPosition({anchor == 0.0f ? -40.0f : 40.0f, -holeTop});
  }
  // The window takes taps too (a tap there meant nothing for the menu under it) but draws nothing.
  Image& catcher = UiFactory::CreateImage("WindowCatcher", root, nullptr, {1.0f, 1.0f, 1.0f, 0.0f});
  Centre(UiFactory::Rect(catcher), {0.5f, 1.0f}, kWindowCentre, hole);
}

// Makes one shop cell: a button with a ShopItem on it, and the icon, selection frame and lock as
// its children. The children take no raycasts, so a press anywhere on the cell reaches the button.
ui::ShopItem& Cell(Transform& grid, const std::string& name) {
  Button& button = UiFactory::CreateButton(name, grid, SpriteLibrary::Get("shop_cell"), "");
  ColorBlock colors;
  colors.highlighted = colors.selected = glm::vec4(1.0f);
  colors.pressed = {0.92f, 0.92f, 0.92f, 1.0f};
  colors.disabled = {0.85f, 0.82f, 0.78f, 0.9f};
  button.SetColors(colors);
  button.GetGameObject().AddComponent<ui::ButtonSquash>();
  if (auto* face = button.GetGameObject().GetComponent<Image>()) face->SetBorderScale(0.6f);
  auto& item = button.GetGameObject().AddComponent<ui::ShopItem>();
  item._selectButton.Reset(&button);
  // No sprite yet: the cell is built empty, and the ShopItem holds the handle through which the
  // picture can be set.
  Image& icon = UiFactory::CreateImage(name + "Icon", button.GetTransform(), nullptr);
  UiFactory::Rect(icon).Stretch(16.0f);
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  item._iconImage.Reset(&icon);
  Image& frame = UiFactory::CreateImage(name + "Selected", button.GetTransform(),
                                        SpriteLibrary::Get("shop_cell_selected"));
  // The negative inset makes the frame reach 12 beyond the cell on each side, so it surrounds the
  // cell instead of covering its rim.
  UiFactory::Rect(frame).Stretch(-12.0f);
  frame.SetBorderScale(0.6f);
  frame.SetRaycastTarget(false);
  frame.GetGameObject().SetActive(false);
  item._selectedBackImage.Reset(&frame.GetGameObject());
  Image& lock = UiFactory::CreateImage(name + "Lock", button.GetTransform(), SpriteLibrary::Get("icon_lock"));
  RectTransform& lockRect = UiFactory::Rect(lock);
  lockRect.Place({1.0f, 0.0f}, {-6.0f, 6.0f}, {46.0f, 46.0f});
  lock.SetRaycastTarget(false);
  item._lockBadge.Reset(&lock.GetGameObject());
  return item;
}

// Plain pointers to components owned by their game objects; MakePage returns them just for wiring.
struct Page {
  ui::ShopCategoryController* controller = nullptr;
  GridLayoutGroup* grid = nullptr;
};

// Makes the grid object for one category and fills it with cells. The handles are added in
// creation order, so an index in _shopItems is also the cell's place in the grid.
Page MakePage(Transform& root, ui::ShopCategoryController& controller, const std::string& name, int cells) {
  GameObject& page = UiFactory::CreateObject(name + "Page", root);
  RectTransform& rect = UiFactory::Rect(page);
  rect.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  // The vertical anchors span the parent, so the height is the parent's less 532 and 222. A parent
  // 1280 high leaves 526 for the cells.
  rect.SetSizeDelta({600.0f, -kPagesTop - kPagesBottom});
  rect.SetAnchoredPosition({0.0f, -kPagesTop});
  GridLayoutGroup& grid = page.AddComponent<GridLayoutGroup>();
  grid.SetSpacing({14.0f, 14.0f});
  grid.SetChildAlignment(TextAnchor::UpperCenter);
  for (int i = 0; i < cells; ++i)
    controller._shopItems.emplace_back(&Cell(page.GetTransform(), name + "Cell" + std::to_string(i)));
  controller._toolCategoryGroup.Reset(&page);
  return {&controller, &grid};
}

// Makes a tab whose centre lies x units from the middle of the screen. The callers' positions are
// 152 apart and a tab is 138 wide, which leaves 14 between neighbours.
Button& Tab(Transform& root, const std::string& name, const std::string& icon, const std::string& captionKey,
            float x) {
  Button& tab = UiFactory::CreateButton(name, root, SpriteLibrary::Get("tab_cream"), "");
  Centre(UiFactory::Rect(tab), {0.5f, 1.0f}, {x, -474.0f}, {138.0f, 100.0f});
  ColorBlock colors;
  colors.highlighted = colors.selected = glm::vec4(1.0f);
  colors.pressed = {0.92f, 0.92f, 0.92f, 1.0f};
  tab.SetColors(colors);
  if (auto* face = tab.GetGameObject().GetComponent<Image>()) face->SetBorderScale(0.55f);
  ScreenKit::Icon(tab.GetTransform(), icon, {0.0f, 16.0f}, {56.0f, 56.0f});
  Text& caption = GameLabel(tab.GetTransform(), name + "Caption", {0.5f, 0.0f}, {0.0f, 24.0f},
                            {124.0f, 28.0f}, 24, palette::kCocoa);
  ScreenKit::Localize(caption, captionKey, true);
  return tab;
}

// The price bar of a tool page: what is left to win, the coin price and the video price.
GameObject& BuyBar(Transform& root, const std::string& name, Button** buy, Text** cost, Button** video,
                   Text** videoLabel, Text** odds) {
  // The widgets go back through the pointer arguments and the bar itself is returned, so the
  // caller can store the panel and its parts separately. The output pointers are written without a
  // check and must not be null.
  GameObject& bar = UiFactory::CreateObject(name, root, {0.5f, 0.0f}, {0.0f, 0.0f}, {620.0f, 206.0f});
  // Centred at 111 with a height of 206, the bar covers 8 to 214 above the bottom of its parent.
  Centre(UiFactory::Rect(bar), {0.5f, 0.0f}, {0.0f, 111.0f}, {620.0f, 206.0f});
  *odds = &ShadowedLabel(bar.GetTransform(), name + "Odds", {0.5f, 1.0f}, {0.0f, -34.0f}, {600.0f, 46.0f}, 32,
                         palette::kCream);
  // Two pills of 296 with centres at -154 and 154 leave 12 between them and take 604 of the bar's
  // 620.
  const glm::vec2 size(296.0f, 108.0f);
  Button& money = PlainPill(bar.GetTransform(), name + "Buy", "pill_orange", size);
  Centre(UiFactory::Rect(money), {0.5f, 0.0f}, {-154.0f, 64.0f}, size);
  ScreenKit::Icon(money.GetTransform(), "coin", {-size.x * 0.5f + 50.0f, 6.0f}, {60.0f, 60.0f});
  *cost = &ShadowedLabel(money.GetTransform(), name + "Cost", {0.5f, 0.5f}, {26.0f, 7.0f},
                         {size.x - 120.0f, 58.0f}, 46, palette::kCream);
  *buy = &money;
  Button& ads = VideoButton(bar.GetTransform(), name + "Video", "shop_watch", {0.0f, 0.0f}, size, videoLabel);
  // The position given to VideoButton is only a placeholder; this anchors the button to the bar's
  // bottom edge, level with the coin button.
  Centre(UiFactory::Rect(ads), {0.5f, 0.0f}, {154.0f, 64.0f}, size);
  *video = &ads;
  return bar;
}

// A text pill for the pages that have no buy bar. It sits in the same strip at the bottom as the
// bars, so only one of these panels should be visible at a time.
GameObject& HintBar(Transform& root, const std::string& name, const std::string& key) {
  Image& pill = UiFactory::CreateImage(name, root, SpriteLibrary::Get("toast_pill"));
  Centre(UiFactory::Rect(pill), {0.5f, 0.0f}, {0.0f, 112.0f}, {600.0f, 130.0f});
  pill.SetRaycastTarget(false);
  Text& text = GameLabel(pill.GetTransform(), name + "Text", {0.5f, 0.5f}, {0.0f, 2.0f}, {540.0f, 100.0f}, 34,
                         palette::kCream);
  text.SetLineSpacing(1.05f);
  ScreenKit::Localize(text, key);
  return pill.GetGameObject();
}

// Sparks and rays over the prize's cell.
GameObject& Fireworks(Transform& root) {
  // The holder is just a small origin that the rays and sparks are centred on. Moving it moves the
  // whole effect.
  GameObject& holder = UiFactory::CreateObject("Fireworks", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
  auto& fireworks = holder.AddComponent<ui::ShopFireworks>();
  Image& rays = ScreenKit::Icon(holder.GetTransform(), "rays", {0.0f, 0.0f}, {420.0f, 420.0f});
  fireworks._rays.Reset(&rays);
  const glm::vec4 colours[] = {{1.0f, 0.85f, 0.3f, 1.0f},
                               {1.0f, 0.55f, 0.6f, 1.0f},
                               {0.55f, 0.85f, 1.0f, 1.0f},
                               {0.65f, 0.95f, 0.5f, 1.0f},
                               {1.0f, 1.0f, 1.0f, 1.0f}};
  // Every third spark is larger: indices 0, 3, 6, 9, 12 and 15 measure 58 and the other ten 40.
  // The five colours repeat in turn, so spark 5 has the colour of spark 0 again.
  for (int i = 0; i < 16; ++i) {
    Image& spark = ScreenKit::Icon(holder.GetTransform(), "spark", {0.0f, 0.0f},
                                   {i % 3 == 0 ? 58.0f : 40.0f, i % 3 == 0 ? 58.0f : 40.0f});
    spark.SetColor(colours[i % 5]);
    fireworks._sparks.emplace_back(&spark);
  }
  // Hidden until the effect is wanted; the controller receives this object among its win objects.
  holder.SetActive(false);
  return holder;
}

}  // namespace

GameObject& BuildScreenShopTools(Transform* parent) {
  GameObject& root =
      parent ? ScreenKit::Root("ScreenShopTools", *parent) : GameObject::Create("ScreenShopTools");
  Transform& face = root.GetTransform();
  auto& screen = root.AddComponent<ui::ScreenShopTools>();
  screen.guiLayer = ui::ScreenLayer::Main;
  // Over the menu, under the top bar with the money.
  screen.offsetZ = 20;
  // Laid before the other widgets, because later children are drawn over earlier ones.
  Background(face);
  // The pages and the buy bars lie above the banner at the bottom.
  GameObject& safe = UiFactory::CreateObject("BannerSafeRoot", face);
  // Stretched over the whole screen with its pivot at the top, so a change in its height by the
  // banner offset keeps the top edge where it is.
  UiFactory::Rect(safe).Stretch();
  UiFactory::Rect(safe).SetPivot({0.5f, 1.0f});
  safe.AddComponent<ads::AdmobBannerOffset>();
  Transform& content = safe.GetTransform();

  // The window the 3D view shows through, and the places' picture that fills it on their page.
  Image& window = UiFactory::CreateImage("PreviewWindow", face, SpriteLibrary::Get("preview_frame"));
  Centre(UiFactory::Rect(window), {0.5f, 1.0f}, kWindowCentre, kWindowSize);
  window.SetBorderScale(0.7f);
  window.SetRaycastTarget(false);
  GameObject& view = UiFactory::CreateObject("PreviewView", face);
  // The window without its rim, the same 572 x 272 as the opening in the background. The screen
  // receives this rectangle as its preview window, not the frame's.
  Centre(UiFactory::Rect(view), {0.5f, 1.0f}, kWindowCentre, kWindowSize - 2.0f * kWindowRim);
  // On the places' page the window shows the place itself, live, and its picture as a postcard.
  Image& postcard =
      UiFactory::CreateImage("WallpaperImage", view.GetTransform(), SpriteLibrary::Get("shop_cell"));
  Centre(UiFactory::Rect(postcard), {0.5f, 0.5f}, {170.0f, 0.0f}, {168.0f, 262.0f});
  postcard.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -6.0f});
  postcard.SetBorderScale(0.4f);
  postcard.SetRaycastTarget(false);
  postcard.GetGameObject().SetActive(false);
  Image& picture = UiFactory::CreateImage("WallpaperPicture", postcard.GetTransform(), nullptr);
  UiFactory::Rect(picture).Stretch(12.0f);
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  screen._wallpaperImage.Reset(&picture);
  screen._wallpaperPostcard.Reset(&postcard.GetGameObject());
  screen._previewWindow.Reset(&UiFactory::Rect(view));

  auto& close = UiFactory::CreateButton("CloseButton", face, SpriteLibrary::Get("button_close"), "");
  Centre(UiFactory::Rect(close), {1.0f, 1.0f}, {-72.0f, -68.0f}, {104.0f, 104.0f});
  close.GetGameObject().AddComponent<ui::ButtonSquash>();
  screen._closeButton.Reset(&close);

  // The four tabs, and their pages: four needles a row, three special ones, three cookies, four places.
  const struct {
    // The prefix for the names of the category's holder, page, cells and tab.
    const char* name;
    const char* icon;
    const char* caption;
    float x;
    // Their product is the number of cells made: 12 tools, 6 special tools, 9 skins and 12
    // wallpapers.
    int columns, rows;
    // The screen's handle that this entry's controller is stored in.
    engine::Handle<ui::ShopCategoryController>* slot;
    // A pointer to member, so the loop can fill a different grid entry of the size controller for
    // each category.
    ui::GridCellSizeController::Grid ui::GridCellSizeController::*grid;
  } pages[] = {
      {"Tools", "tab_needle", "shop_tools", -228.0f, 4, 3, &screen._toolCategoryController,
       &ui::GridCellSizeController::_gridToolLayoutGroup},
      {"SpecialTools", "tab_special", "shop_special", -76.0f, 3, 2, &screen._specialToolCategoryController,
       &ui::GridCellSizeController::_gridSpecialToolLayoutGroup},
      {"Skins", "tab_cookie", "shop_skins", 76.0f, 3, 3, &screen._skinCategoryController,
       &ui::GridCellSizeController::_gridSkinLayoutGroup},
      {"Wallpapers", "tab_picture", "shop_locations", 228.0f, 4, 3, &screen._wallpaperCategoryController,
       &ui::GridCellSizeController::_gridWallpaperLayoutGroup},
  };
  auto& sizes = root.AddComponent<ui::GridCellSizeController>();
  screen._cellSizeController.Reset(&sizes);
  for (const auto& p : pages) {
    // The controller sits on a holder directly under the screen, not on its page. The page is a
    // separate object it refers to, so hiding the page leaves the controller active.
    GameObject& holder = UiFactory::CreateObject(std::string(p.name) + "Category", face);
    UiFactory::Rect(holder).Stretch();
    auto& controller = holder.AddComponent<ui::ShopCategoryController>();
    // The page goes under the banner-safe root, while the tab below goes on the screen itself and
    // does not move with the banner.
    const Page page = MakePage(content, controller, p.name, p.columns * p.rows);
    controller.categoryButton.Reset(&Tab(face, std::string(p.name) + "Tab", p.icon, p.caption, p.x));
    controller.buttonClickAudioClip = "click";
    // The selected tab's size, 12 percent larger than the normal size of 1.
    controller.selectedButtonSize = 1.12f;
    controller._tabSprite = SpriteLibrary::Get("tab_cream");
    controller._selectedTabSprite = SpriteLibrary::Get("tab_honey");
    // Completes the wiring: the screen gets the controller, and the size controller gets the grid
    // with the columns and rows it must fit.
    p.slot->Reset(&controller);
    (sizes.*p.grid) = {Handle<GridLayoutGroup>(page.grid), p.columns, p.rows};
  }

  // Shared by both BuyBar calls, and the second overwrites what the first returned. The tool bar's
  // handles therefore have to be stored before the special bar is built.
  Button *buy = nullptr, *video = nullptr;
  Text *cost = nullptr, *videoLabel = nullptr, *odds = nullptr;
  screen._toolBuyPanel.Reset(&BuyBar(content, "ToolBuy", &buy, &cost, &video, &videoLabel, &odds));
  screen._buyButton.Reset(buy);
  screen._costText.Reset(cost);
  screen._buyAdsButton.Reset(video);
  screen._dropChanceText.Reset(odds);
  screen._specialBuyPanel.Reset(&BuyBar(content, "SpecialBuy", &buy, &cost, &video, &videoLabel, &odds));
  screen._buySpecialButton.Reset(buy);
  screen._costSpecialText.Reset(cost);
  screen._buyAdsSpecialButton.Reset(video);
  // The caption of the video button is kept only for the special bar.
  screen._costAdsText.Reset(videoLabel);
  screen._dropChanceSpecialText.Reset(odds);
  screen._skinHintPanel.Reset(&HintBar(content, "SkinHint", "shop_skins_hint"));
  screen._wallpaperHintPanel.Reset(&HintBar(content, "WallpaperHint", "shop_locations_hint"));
  screen._defaultBuySprite = SpriteLibrary::Get("pill_orange");
  screen._defaultBuyAdsSprite = SpriteLibrary::Get("pill_blue");
  screen._blockBuySprite = SpriteLibrary::Get("pill_grey");
  screen._dropChanceTextKey = "shop_tools_left";

  auto& effects = root.AddComponent<ui::ShopViewEffectsController>();
  GameObject& fireworks = Fireworks(content);
  // The same object serves twice: as something to show on a win, and as the root the effect is
  // positioned by.
  effects._winObjects.emplace_back(&fireworks);
  effects._effectRoot.Reset(&UiFactory::Rect(fireworks));
  effects._fireworksAudioClip = "fireworks";
  screen._shopViewEffectsController.Reset(&effects);

  // Over everything while the roulette turns.
  Image& blocker = UiFactory::CreateImage("TouchBlock", face, nullptr, {1.0f, 1.0f, 1.0f, 0.0f});
  // Reaches 40 past each edge, like the background's overhang. It has no colour to show but still
  // catches touches.
  UiFactory::Rect(blocker).Stretch(-40.0f);
  screen._touchBlockPanel.Reset(&blocker.GetGameObject());

  screen.buttonClickAudioClip = "click";
  screen._buyAudioClip = "reward";
  screen._rouleteAudioClip = "roulette";
  return root;
}

}  // namespace hc::app::screens
