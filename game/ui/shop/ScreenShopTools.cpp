/*
 * Drives a shop of four pages, reaching the game's state through callbacks and the DataManager.
 * InitAction must run before Init, because Init asks the lock callbacks while it fills the cells.
 * A tab press goes through SetInformationCategory, which switches the page, stops a running
 * roulette and refreshes the labels. A purchase goes from its buy handler to Unlock, which grants
 * the prize first and then either starts Roulette or goes straight to FinishRoulette.
 * _rouletteRunning is shared by these paths and holds off further purchases and tool choices while
 * the highlight moves.
 */
#include "game/ui/shop/ScreenShopTools.h"

#include <algorithm>

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsService.h"
#include "game/profile/DataManager.h"
#include "game/ui/Pictures.h"
#include "game/ui/ShortNumber.h"
#include "game/ui/menu/MenuText.h"
#include "game/ui/menu/ScreenTop.h"
#include "game/ui/screens/GUIController.h"
#include "game/ui/screens/ToastMessage.h"
#include "game/ui/shop/GridCellSizeController.h"
#include "game/ui/shop/ShopCategoryController.h"
#include "game/ui/shop/ShopItem.h"
#include "game/ui/shop/ShopItemExtension.h"
#include "game/ui/shop/ShopViewEffectsController.h"

namespace hc::ui {
namespace {

using Category = TypeScreenShopCategory;

// Null while the manager isn't awake, so callers test the pointer before they touch the profile.
profile::DataManager* Data() {
  return profile::DataManager::IsAwake() ? &profile::DataManager::Instance() : nullptr;
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
  return name.empty() ? nullptr : Pictures::Sprite(name);
}

}  // namespace

void ScreenShopTools::Awake() {
  const std::pair<engine::Handle<ShopCategoryController>*, Category> tabs[] = {
      {&_toolCategoryController, Category::Tools},
      {&_specialToolCategoryController, Category::SpecialTools},
      {&_skinCategoryController, Category::Skin},
      {&_wallpaperCategoryController, Category::Wallpaper}};
  // The category is copied into each listener, because the table is gone by the time a tab is
  // pressed.
  for (const auto& [controller, category] : tabs)
    if (ShopCategoryController* c = controller->Get())
      c->AddSelectButtonListener([this, picked = category] { SetInformationCategory(picked); });
  const std::pair<engine::Handle<engine::Button>*, void (ScreenShopTools::*)()> buttons[] = {
      {&_closeButton, &ScreenShopTools::CloseScreen},
      {&_buyButton, &ScreenShopTools::UnlockMoney},
      {&_buySpecialButton, &ScreenShopTools::UnlockSpecialMoney},
      {&_buyAdsButton, &ScreenShopTools::UnlockAds},
      {&_buyAdsSpecialButton, &ScreenShopTools::UnlockSpecialAds}};
  for (const auto& [button, handler] : buttons)
    if (engine::Button* b = button->Get()) b->onClick.AddListener([this, h = handler] { (this->*h)(); });
  SetShown(_touchBlockPanel.Get(), false);
  BuildCellNames();
}

// Callbacks may be left empty. A missing lock check makes Init fill the cells as locked and
// LockedToolCount count them as locked, but it doesn't hold back a selection.
void ScreenShopTools::InitAction(Callbacks callbacks) {
  _callbacks = std::move(callbacks);
}

void ScreenShopTools::Init(const ShopCatalogue& catalogue) {
  // Kept as a copy, since the tool counts and the achievement check read it long after this call.
  _catalogue = catalogue;
  const auto page = [](const std::vector<ShopCatalogue::Entry>& entries,
                       const std::function<bool(int)>& isLock, std::function<void(int)> select) {
    std::vector<ShopItemInitData> data;
    for (const ShopCatalogue::Entry& entry : entries)
      data.push_back({.id = entry.id,
                      .unlockSprite = Picture(entry.unlockSprite),
                      .lockSprite = Picture(entry.lockSprite),
                      .isLock = !isLock || isLock(entry.id),
                      .selectItemAction = select});
    return data;
  };
  // One row per page, so the four are filled by the same loop. Both tool pages share a lock check
  // but have their own select handler, as each lights a cell on its own page.
  const struct {
    ShopCategoryController* category;
    const std::vector<ShopCatalogue::Entry>* entries;
    const std::function<bool(int)>* isLock;
    void (ScreenShopTools::*select)(int);
    const char* name;
  } pages[] = {
      {_toolCategoryController.Get(), &catalogue.tools, &_callbacks.onCheckLockToolFunc,
       &ScreenShopTools::SelectTool, "tools"},
      {_specialToolCategoryController.Get(), &catalogue.specialTools, &_callbacks.onCheckLockToolFunc,
       &ScreenShopTools::SelectSpecialTool, "special tools"},
      {_skinCategoryController.Get(), &catalogue.skins, &_callbacks.onCheckLockCookieSkinFunc,
       &ScreenShopTools::SelectSkin, "skins"},
      {_wallpaperCategoryController.Get(), &catalogue.wallpapers, &_callbacks.onCheckLockLocationFunc,
       &ScreenShopTools::SelectWallpaper, "wallpapers"},
  };
  for (const auto& p : pages) {
    if (!p.category) continue;
    // Copied out of the table, which ends with this call while the cells' select actions live on.
    auto select = p.select;
    ShopItemExtension::InitShopItems(
        p.category->ShopItems(), page(*p.entries, *p.isLock, [this, select](int id) { (this->*select)(id); }),
        p.name);
  }
  _costUnlockTool = catalogue.costUnlockTool;
  _costUnlockSpecialTool = catalogue.costUnlockSpecialTool;
  // At least 1, so the videos label can't read "0/0" and a special tool takes at least one video.
  _costUnlockAdsTool = std::max(1, catalogue.costUnlockAdsTool);
  if (!catalogue.hasSkinConfig)
    if (ShopCategoryController* skins = _skinCategoryController.Get()) skins->Remove();
  if (catalogue.wallpapers.empty())
    if (ShopCategoryController* places = _wallpaperCategoryController.Get()) places->Remove();
  if (catalogue.disableAds)
    for (engine::Button* video : {_buyAdsButton.Get(), _buyAdsSpecialButton.Get()})
      if (video) video->GetGameObject().SetActive(false);
  if (GridCellSizeController* sizes = _cellSizeController.Get()) sizes->CalculateSize();
}

void ScreenShopTools::OnShow() {
  SetInformationCategory(Category::SpecialTools);
  UpdateInformation();
  // Measured again on each show: the rectangles may have changed since Init, and a grid that had
  // no area then was given the default cell size.
  if (GridCellSizeController* sizes = _cellSizeController.Get()) sizes->CalculateSize();
  if (GUIController* screens = GUIController::Current())
    if (ScreenTop* top = screens->FoundScreen<ScreenTop>()) top->DisableButton();
  // Counted on opening too, so tools gained elsewhere are reported.
  CheckAchievementsTools();
}

void ScreenShopTools::OnHide() {
  StopRoulette();
  if (_callbacks.onShowAction) _callbacks.onShowAction();
}

// With onCloseAction set, hiding is left to its owner; otherwise the screen puts itself away, and
// only if it is shown.
void ScreenShopTools::CloseScreen() {
  PlayClip(buttonClickAudioClip);
  if (_callbacks.onCloseAction) {
    _callbacks.onCloseAction();
  } else if (IsShowed()) {
    if (GUIController* screens = GUIController::Current())
      screens->HideScreen(*this);
    else
      Hide();
  }
}

ShopCategoryController* ScreenShopTools::CategoryOf(TypeScreenShopCategory category) const {
  switch (category) {
    case Category::Tools:
      return _toolCategoryController.Get();
    case Category::SpecialTools:
      return _specialToolCategoryController.Get();
    case Category::Skin:
      return _skinCategoryController.Get();
    case Category::Wallpaper:
      return _wallpaperCategoryController.Get();
  }
  // Reached only by a value outside the enum. A page that isn't configured gives null as well, so
  // callers test the result.
  return nullptr;
}

// The order matters: StopRoulette clears _rouletteRunning, and only then does UpdateInformation
// move the highlight back from the roulette's cell to the equipped tool.
void ScreenShopTools::SetInformationCategory(TypeScreenShopCategory category) {
  SwitchShopCategory(category);
  StopRoulette();
  UpdateInformation();
}

// The postcard takes precedence; the picture's own object is switched only when there is no
// postcard.
void ScreenShopTools::ShowWallpaper(bool shown) {
  if (engine::GameObject* postcard = _wallpaperPostcard.Get())
    postcard->SetActive(shown);
  else if (engine::Image* picture = _wallpaperImage.Get())
    picture->GetGameObject().SetActive(shown);
}

void ScreenShopTools::SwitchShopCategory(TypeScreenShopCategory category) {
  // The pages are put away before the chosen one is selected, so two are not left open, even when
  // the chosen page isn't configured.
  for (Category c : {Category::Tools, Category::SpecialTools, Category::Skin, Category::Wallpaper})
    if (ShopCategoryController* controller = CategoryOf(c)) controller->SelectCategory(false);
  ShowWallpaper(false);
  _currentCategory = category;
  if (ShopCategoryController* controller = CategoryOf(category)) controller->SelectCategory(true);
  if (category == Category::Wallpaper) ShowWallpaper(true);
  SetShown(_toolBuyPanel.Get(), category == Category::Tools);
  SetShown(_specialBuyPanel.Get(), category == Category::SpecialTools);
  SetShown(_skinHintPanel.Get(), category == Category::Skin);
  SetShown(_wallpaperHintPanel.Get(), category == Category::Wallpaper);
  // Told last, when _currentCategory and the panels already match the new page.
  if (_callbacks.onSetCategory) _callbacks.onSetCategory(category);
}

// The number shown in the drop-chance text: with 9 entries of which 3 are open it returns 6.
// Without a lock check the whole list counts.
int ScreenShopTools::LockedToolCount(bool special) const {
  const auto& entries = special ? _catalogue.specialTools : _catalogue.tools;
  return static_cast<int>(
      std::count_if(entries.begin(), entries.end(), [this](const ShopCatalogue::Entry& e) {
        return !_callbacks.onCheckLockToolFunc || _callbacks.onCheckLockToolFunc(e.id);
      }));
}

// The face is separate from whether the button can be pressed, so a button can look blocked and
// still answer. A null sprite leaves the present face.
void ScreenShopTools::SetBuyFace(engine::Button* button, bool interactable,
                                 const std::shared_ptr<engine::Sprite>& sprite) {
  if (!button) return;
  button->SetInteractable(interactable);
  if (sprite)
    if (auto* face = button->GetGameObject().GetComponent<engine::Image>()) face->SetSprite(sprite);
}

void ScreenShopTools::UpdateToolCategory(bool special) {
  const auto& allOpen = special ? _callbacks.onIsAllSpecialToolOpenFunc : _callbacks.onIsAllToolOpenFunc;
  // Without this check the page's state is unknown, and its buttons and labels stay as they are.
  if (!allOpen) return;
  engine::Button* buy = special ? _buySpecialButton.Get() : _buyButton.Get();
  engine::Button* video = special ? _buyAdsSpecialButton.Get() : _buyAdsButton.Get();
  const int cost = special ? _costUnlockSpecialTool : _costUnlockTool;
  const bool everything = allOpen();
  if (everything) {
    SetBuyFace(buy, false, _blockBuySprite);
    SetBuyFace(video, false, _blockBuySprite);
  } else {
    // Too few coins changes only the face. The button stays pressable so that a press can answer
    // with the "not enough money" toast. A missing check counts as too few.
    const bool affordable = _callbacks.onCheckForSpendMoneyFunc && _callbacks.onCheckForSpendMoneyFunc(cost);
    SetBuyFace(buy, true, affordable ? _defaultBuySprite : _blockBuySprite);
    SetBuyFace(video, true, _defaultBuyAdsSprite);
  }
  if (engine::Text* odds = (special ? _dropChanceSpecialText : _dropChanceText).Get()) {
    // With nothing left to draw there are no odds to show, so the label goes away.
    odds->GetGameObject().SetActive(!everything);
    odds->SetText(MenuText::Format(_dropChanceTextKey, LockedToolCount(special)));
  }
  if (engine::Text* price = (special ? _costSpecialText : _costText).Get()) price->SetText(ShortNumber(cost));
  // Only special tools add videos up to a price; on the tools page a single video pays for a draw.
  if (special)
    if (engine::Text* videos = _costAdsText.Get()) {
      const int watched = Data() ? Data()->PlayerData().UnlockToolAds : 0;
      videos->SetText(std::to_string(watched) + "/" + std::to_string(_costUnlockAdsTool));
    }
}

void ScreenShopTools::UpdateInformation() {
  UpdateToolCategory(false);
  UpdateToolCategory(true);
  profile::DataManager* data = Data();
  // Prices and buy buttons are refreshed without a profile, but the highlights and the picture
  // need one.
  if (!data) return;
  const auto& player = data->PlayerData();
  // Both tool pages compare with the same CurrentTypeTool: one tool is equipped across the two, so
  // the page that doesn't hold it shows no highlight.
  const struct {
    ShopCategoryController* category;
    int current;
    const std::function<bool(int)>* isLock;
  } pages[] = {
      {_toolCategoryController.Get(), static_cast<int>(player.CurrentTypeTool),
       &_callbacks.onCheckLockToolFunc},
      {_specialToolCategoryController.Get(), static_cast<int>(player.CurrentTypeTool),
       &_callbacks.onCheckLockToolFunc},
      {_skinCategoryController.Get(), static_cast<int>(player.CookieSkinData.CurrentTypeCookieSkin),
       &_callbacks.onCheckLockCookieSkinFunc},
      {_wallpaperCategoryController.Get(), static_cast<int>(player.LocationData.CurrentTypeVisual),
       &_callbacks.onCheckLockLocationFunc},
  };
  for (const auto& p : pages) {
    if (!p.category) continue;
    for (const auto& handle : p.category->ShopItems()) {
      ShopItem* item = handle.Get();
      if (!item || item->IsEmpty()) continue;
      // During the roulette the lit cell is the roulette's.
      if (!_rouletteRunning) item->Select(item->Id() == p.current);
      // Works in one direction: a cell is opened here but not locked again. Without a lock check
      // it keeps the look Init gave it.
      if (*p.isLock && !(*p.isLock)(item->Id())) item->Unlock();
    }
  }
  if (engine::Image* picture = _wallpaperImage.Get())
    if (_callbacks.onGetVisualBackgroundShopFunc)
      if (auto sprite = Picture(_callbacks.onGetVisualBackgroundShopFunc(
              static_cast<int>(player.LocationData.CurrentTypeVisual))))
        picture->SetSprite(std::move(sprite));
}

void ScreenShopTools::DeselectAll(ShopCategoryController* category) {
  if (!category) return;
  for (const auto& handle : category->ShopItems())
    if (ShopItem* item = handle.Get()) item->Select(false);
}

// Passing null for chosen clears the whole page, which is what happens when CellOf finds no cell
// for the id.
void ScreenShopTools::SelectOnly(ShopCategoryController* category, const ShopItem* chosen) {
  if (!category) return;
  for (const auto& handle : category->ShopItems())
    if (ShopItem* item = handle.Get()) item->Select(item == chosen);
}

// The first cell with this id, or null. Empty cells are passed over, so a draw that gave kEmpty
// can't land on one.
ShopItem* ScreenShopTools::CellOf(ShopCategoryController* category, int id) const {
  if (!category) return nullptr;
  for (const auto& handle : category->ShopItems())
    if (ShopItem* item = handle.Get(); item && !item->IsEmpty() && item->Id() == id) return item;
  return nullptr;
}

void ScreenShopTools::SelectTool(int id) {
  PlayClip(buttonClickAudioClip);
  // The click is heard even when the press is refused. During the roulette a choice would move the
  // highlight away from the roulette's cell.
  if (_rouletteRunning) return;
  if (_callbacks.onCheckLockToolFunc && _callbacks.onCheckLockToolFunc(id)) return;
  // Both pages are cleared because they share one equipped tool; clearing only this page would
  // leave the old choice lit on the other.
  DeselectAll(_toolCategoryController.Get());
  DeselectAll(_specialToolCategoryController.Get());
  if (ShopItem* cell = CellOf(_toolCategoryController.Get(), id)) cell->Select(true);
  if (_callbacks.onSetToolAction) _callbacks.onSetToolAction(id);
}

// Follows SelectTool but lights the cell on the special page. The same callback equips the tool,
// since ids from both pages go to one setting.
void ScreenShopTools::SelectSpecialTool(int id) {
  PlayClip(buttonClickAudioClip);
  if (_rouletteRunning) return;
  if (_callbacks.onCheckLockToolFunc && _callbacks.onCheckLockToolFunc(id)) return;
  DeselectAll(_toolCategoryController.Get());
  DeselectAll(_specialToolCategoryController.Get());
  if (ShopItem* cell = CellOf(_specialToolCategoryController.Get(), id)) cell->Select(true);
  if (_callbacks.onSetToolAction) _callbacks.onSetToolAction(id);
}

// Not held back by the roulette, which moves the highlight on the tool pages only.
void ScreenShopTools::SelectSkin(int id) {
  PlayClip(buttonClickAudioClip);
  if (_callbacks.onCheckLockCookieSkinFunc && _callbacks.onCheckLockCookieSkinFunc(id)) return;
  SelectOnly(_skinCategoryController.Get(), CellOf(_skinCategoryController.Get(), id));
  if (_callbacks.onSetSkinAction) _callbacks.onSetSkinAction(id);
}

void ScreenShopTools::SelectWallpaper(int id) {
  PlayClip(buttonClickAudioClip);
  if (_callbacks.onCheckLockLocationFunc && _callbacks.onCheckLockLocationFunc(id)) return;
  SelectOnly(_wallpaperCategoryController.Get(), CellOf(_wallpaperCategoryController.Get(), id));
  // The picture is asked for by id rather than read from the profile, because onSetWallpaperAction
  // is told of the choice only afterwards.
  if (engine::Image* picture = _wallpaperImage.Get())
    if (_callbacks.onGetVisualBackgroundShopFunc)
      if (auto sprite = Picture(_callbacks.onGetVisualBackgroundShopFunc(id)))
        picture->SetSprite(std::move(sprite));
  if (_callbacks.onSetWallpaperAction) _callbacks.onSetWallpaperAction(id);
}

void ScreenShopTools::HideFireworks() {
  if (ShopViewEffectsController* effects = _shopViewEffectsController.Get()) effects->HideFireworks();
}

void ScreenShopTools::UnlockMoney() {
  PlayClip(buttonClickAudioClip);
  HideFireworks();
  // One purchase at a time, and none from a page with nothing left to draw.
  if (_rouletteRunning || (_callbacks.onIsAllToolOpenFunc && _callbacks.onIsAllToolOpenFunc())) return;
  // SpendMoney both tests and takes the coins, so it comes after the guard: a refused press costs
  // nothing. A missing profile ends in the same toast as too few coins.
  if (Data() && Data()->SpendMoney(_costUnlockTool))
    Unlock();
  else
    ToastMessage::ShowCustom(MenuText::Get(_keyNotMoney));
}

void ScreenShopTools::UnlockSpecialMoney() {
  PlayClip(buttonClickAudioClip);
  HideFireworks();
  // The same guard as for ordinary tools, asked of the special page; the other page being complete
  // doesn't matter here.
  if (_rouletteRunning || (_callbacks.onIsAllSpecialToolOpenFunc && _callbacks.onIsAllSpecialToolOpenFunc()))
    return;
  if (Data() && Data()->SpendMoney(_costUnlockSpecialTool))
    UnlockSpecial();
  else
    ToastMessage::ShowCustom(MenuText::Get(_keyNotMoney));
}

// Does nothing while the ad service isn't awake. The callers' lambdas hold a bare this, so they
// may run only behind the handle test below.
void ScreenShopTools::ShowVideo(std::function<void()> onSuccess) {
  if (!ads::AdsService::IsAwake()) return;
  // The answer may come after the shop is gone.
  engine::Handle<ScreenShopTools> self(this);
  ads::AdsService::Instance().ShowRewardedVideo({.onSuccess = [self, onSuccess = std::move(onSuccess)] {
    if (self) onSuccess();
  }});
}

void ScreenShopTools::UnlockAds() {
  PlayClip(buttonClickAudioClip);
  HideFireworks();
  if (_rouletteRunning || (_callbacks.onIsAllToolOpenFunc && _callbacks.onIsAllToolOpenFunc())) return;
  // _rouletteRunning is tested again when the video is over, because another draw may have started
  // in the meantime.
  ShowVideo([this] {
    if (!_rouletteRunning) Unlock();
  });
}

void ScreenShopTools::UnlockSpecialAds() {
  PlayClip(buttonClickAudioClip);
  HideFireworks();
  if (_rouletteRunning || (_callbacks.onIsAllSpecialToolOpenFunc && _callbacks.onIsAllSpecialToolOpenFunc()))
    return;
  // The count is kept in the profile, not in the shop, so it outlasts this screen. With a price of
  // 3, the first two videos only move the label to 1/3 and 2/3; the third goes on to
  // UnlockSpecial.
  ShowVideo([this] {
    profile::DataManager* data = Data();
    if (!data) return;
    data->CountAddUnlockToolAds(1);
    const int watched = data->PlayerData().UnlockToolAds;
    if (engine::Text* videos = _costAdsText.Get())
      videos->SetText(std::to_string(watched) + "/" + std::to_string(_costUnlockAdsTool));
    // A roulette in progress leaves the count untouched, so the next video can still claim the
    // draw.
    if (watched < _costUnlockAdsTool || _rouletteRunning) return;
    engine::Log::Error("UnlockSpecial");
    data->CountAddUnlockToolAds(-100);
    UnlockSpecial();
  });
}

void ScreenShopTools::Unlock() {
  Unlock(false);
}

void ScreenShopTools::UnlockSpecial() {
  Unlock(true);
}

// Draws and grants one tool, then shows it. The caller has already taken the payment, so from here
// on there is no way out that skips the grant.
void ScreenShopTools::Unlock(bool special) {
  ShopCategoryController* page =
      special ? _specialToolCategoryController.Get() : _toolCategoryController.Get();
  if (page) {
    // The cells are switched on and cleared, and the first is lit as a starting point until the
    // roulette's first step.
    for (const auto& handle : page->ShopItems())
      if (ShopItem* item = handle.Get()) {
        item->Select(false);
        item->GetGameObject().SetActive(true);
      }
    if (!page->ShopItems().empty())
      if (ShopItem* first = page->ShopItems().front().Get()) first->Select(true);
  }
  // Must come before the flag and the touch block are set below, because it resets both. It also
  // ends an earlier coroutine, which the Valid() test further down would otherwise take for this
  // one.
  StopRoulette();
  // Gathered before the prize is granted. Afterwards the prize would no longer count as locked,
  // and the roulette could not pass over its cell.
  std::vector<ShopItem*> locked;
  if (page)
    for (const auto& handle : page->ShopItems())
      if (ShopItem* item = handle.Get();
          item && !item->IsEmpty() &&
          (!_callbacks.onCheckLockToolFunc || _callbacks.onCheckLockToolFunc(item->Id())))
        locked.push_back(item);
  const auto& draw =
      special ? _callbacks.onGenerateIdUnlockSpecialToolFunc : _callbacks.onGenerateIdUnlockToolFunc;
  const int prize = draw ? draw() : ShopItemInitData::kEmpty;
  // Owned before anything moves, and before the animation may be refused: whatever happens to the
  // roulette, the coins or videos are never spent for nothing.
  if (_callbacks.onUnlockToolAction) _callbacks.onUnlockToolAction(prize);
  _rouletteRunning = true;
  // Outlives the run: HighlightedCell uses it to choose the page of the latest draw.
  _rouletteSpecial = special;
  _rouletteTrail.clear();
  SetShown(_touchBlockPanel.Get(), true);
  if (!_rouleteAudioClip.empty()) _rulSound = engine::Sound::PlayLoop(_rouleteAudioClip);
  // A prize with no cell on the page has nothing to land on, and a shop switched off (a video's
  // answer arriving after it closed) runs no animation: the prize is equipped at once.
  const bool animate = CellOf(page, prize) && locked.size() > 1 && GetGameObject().ActiveInHierarchy();
  // Stored before the coroutine starts, since the coroutine reads it back when it lands.
  _roulettePrize = prize;
  if (animate) _unlockCoroutine = StartRoutine(Roulette(page, std::move(locked)));
  // Catches both a skipped animation and a coroutine that didn't start, so the touch block, the
  // sound and the flag are cleared either way.
  if (!_unlockCoroutine.Valid()) FinishRoulette(special, prize);
  // After the grant, so the new tool is included in the count.
  CheckAchievementsTools();
}

// Needs at least two locked cells. Each step leaves out the cell that is lit, and with a single
// cell there would be nothing left to choose from.
engine::Routine ScreenShopTools::Roulette(ShopCategoryController* page, std::vector<ShopItem*> locked) {
  ShopItem* previous = locked.front();
  // The steps keep to a timeline from the start rather than waiting one after another, so slow
  // frames drop a step instead of drawing the roulette out: it lasts its length on any device.
  const double start = engine::Time::RealtimeSinceStartup();
  for (int step = 0; step < kRouletteSteps;) {
    const double due = start + (step + 1) * static_cast<double>(kRouletteStepSeconds);
    // When a slow frame has already passed the due time, the difference is negative and the wait
    // becomes 0.
    co_await engine::WaitForSecondsRealtime{
        static_cast<float>(std::max(0.0, due - engine::Time::RealtimeSinceStartup()))};
    // With steps of 0.1 s, waking 0.35 s after the start during step 0 jumps to step 3, due at 0.4
    // s. Taking at least step + 1 keeps the loop moving when a wake comes slightly early.
    step = std::max(step + 1, static_cast<int>((engine::Time::RealtimeSinceStartup() - start) /
                                               static_cast<double>(kRouletteStepSeconds)));
    // Leaving out the lit cell makes the highlight visibly move on each step instead of sometimes
    // staying put.
    std::vector<ShopItem*> others;
    for (ShopItem* item : locked)
      if (item != previous) others.push_back(item);
    // The upper bound is the list's size, so the index relies on Range leaving that value out.
    ShopItem* next = others[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
    SelectOnly(page, next);
    _rouletteTrail.push_back(next->Id());
    previous = next;
  }
  // The random steps are only for show: the landing uses the prize drawn before the first of them.
  FinishRoulette(_rouletteSpecial, _roulettePrize);
}

// The common end of a draw, reached from the coroutine or directly from Unlock. It may therefore
// run without any step having been shown.
void ScreenShopTools::FinishRoulette(bool special, int prize) {
  // exchange leaves -1, the mark for no sound, so a later StopRoulette doesn't stop the same
  // handle twice.
  if (_rulSound >= 0) engine::Sound::Stop(std::exchange(_rulSound, -1));
  ShopCategoryController* page =
      special ? _specialToolCategoryController.Get() : _toolCategoryController.Get();
  // Both pages are cleared, since the tool equipped until now may be lit on the other one.
  DeselectAll(_toolCategoryController.Get());
  DeselectAll(_specialToolCategoryController.Get());
  _rouletteRunning = false;
  // The trail holds the ids the highlight visited, in order, and ends with the prize; without an
  // animation the prize is its only entry.
  _rouletteTrail.push_back(prize);
  if (ShopItem* cell = CellOf(page, prize)) {
    cell->Select(true);
    cell->Unlock();
    PlayClip(_buyAudioClip);
    if (ShopViewEffectsController* effects = _shopViewEffectsController.Get())
      if (auto* rect = cell->GetGameObject().GetComponent<engine::RectTransform>())
        effects->ShowFireworks(*rect);
  } else {
    engine::Log::Warning("Shop: the tool won has no cell on its page; equipped without the roulette");
  }
  SetShown(_touchBlockPanel.Get(), false);
  // By now _rouletteRunning is false, so a refresh set off by this callback may place the
  // highlight again.
  if (_callbacks.onSetToolAction) _callbacks.onSetToolAction(prize);
  // The draw changed what is left and perhaps the coins, so the odds and the buy faces of this
  // page are worked out anew.
  UpdateToolCategory(special);
}

// Can be called with no roulette running. One that is cut short keeps its prize, which Unlock
// granted before the first step; the landing in FinishRoulette is skipped.
void ScreenShopTools::StopRoulette() {
  StopRoutine(_unlockCoroutine);
  _rouletteRunning = false;
  SetShown(_touchBlockPanel.Get(), false);
  HideFireworks();
  if (_rulSound >= 0) engine::Sound::Stop(std::exchange(_rulSound, -1));
}

// A tool counts as owned only when a lock check exists and says it is open, so without the check
// the result is 0. That is the counterpart of LockedToolCount, which then counts the whole list.
int ScreenShopTools::OwnedToolCount() const {
  int owned = 0;
  for (const auto* entries : {&_catalogue.tools, &_catalogue.specialTools})
    for (const ShopCatalogue::Entry& e : *entries)
      owned += _callbacks.onCheckLockToolFunc && !_callbacks.onCheckLockToolFunc(e.id) ? 1 : 0;
  return owned;
}

void ScreenShopTools::CheckAchievementsTools() {
  if (!_callbacks.onIncrementStatisticAction) return;
  const int configured = static_cast<int>(_catalogue.tools.size() + _catalogue.specialTools.size());
  const int owned = OwnedToolCount();
  // Two owned tools are the least that report this one.
  if (owned > 1) _callbacks.onIncrementStatisticAction(profile::AchievementNames::UnlockSkin1, 1);
  // An empty catalogue would pass as complete, since 0 >= 0; the first test prevents that.
  if (configured > 0 && owned >= configured)
    _callbacks.onIncrementStatisticAction(profile::AchievementNames::UnlockSkinAll, 1);
}

// Looks at the page of the latest draw, not at the page that is open, and returns the first lit
// cell or null.
const ShopItem* ScreenShopTools::HighlightedCell() const {
  ShopCategoryController* page =
      _rouletteSpecial ? _specialToolCategoryController.Get() : _toolCategoryController.Get();
  if (!page) return nullptr;
  for (const auto& handle : page->ShopItems())
    if (const ShopItem* item = handle.Get(); item && !item->IsEmpty() && item->IsSelected()) return item;
  return nullptr;
}

// Names count from 0 on each page ("toolCell0", "specialCell0") and include empty and missing
// cells. Pages and cells must be walked in the same order as in Buttons(), which matches names to
// cells by position alone.
void ScreenShopTools::BuildCellNames() {
  _cellNames.clear();
  const std::pair<const ShopCategoryController*, const char*> pages[] = {
      {_toolCategoryController.Get(), "toolCell"},
      {_specialToolCategoryController.Get(), "specialCell"},
      {_skinCategoryController.Get(), "skinCell"},
      {_wallpaperCategoryController.Get(), "wallpaperCell"}};
  size_t count = 0;
  for (const auto& [page, prefix] : pages) count += page ? page->ShopItems().size() : 0;
  // Reserved once: Buttons() hands out views of these strings.
  _cellNames.reserve(count);
  for (const auto& [page, prefix] : pages)
    if (page)
      for (size_t i = 0; i < page->ShopItems().size(); ++i) _cellNames.push_back(prefix + std::to_string(i));
}

ScreenButtons ScreenShopTools::Buttons() const {
  ScreenButtons buttons = {{"closeButton", _closeButton.Get()},
                           {"buyButton", _buyButton.Get()},
                           {"buySpecialButton", _buySpecialButton.Get()},
                           {"buyAdsButton", _buyAdsButton.Get()},
                           {"buyAdsSpecialButton", _buyAdsSpecialButton.Get()}};
  const std::pair<const ShopCategoryController*, const char*> tabs[] = {
      {_toolCategoryController.Get(), "toolsTab"},
      {_specialToolCategoryController.Get(), "specialToolsTab"},
      {_skinCategoryController.Get(), "skinsTab"},
      {_wallpaperCategoryController.Get(), "wallpapersTab"}};
  // Runs on across the pages: with 9 tool cells, index 9 is "specialCell0". Pages that aren't
  // configured are skipped here as they were when the names were built.
  size_t name = 0;
  for (const auto& [page, tab] : tabs) {
    if (!page) continue;
    buttons.push_back({tab, page->categoryButton.Get()});
    for (const auto& handle : page->ShopItems()) {
      // Cells added since the names were built have none, so the listing of cells stops there.
      if (name >= _cellNames.size()) break;
      const ShopItem* item = handle.Get();
      // A missing cell is still listed, with a null button, so the names after it stay matched to
      // their cells.
      buttons.push_back({_cellNames[name++], item ? item->_selectButton.Get() : nullptr});
    }
  }
  return buttons;
}

}  // namespace hc::ui
