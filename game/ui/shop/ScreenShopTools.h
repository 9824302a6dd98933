#pragma once
// The shop: four pages of cells (needles, special needles, cookie skins, places) under a 3D view of
// the needle or the cookie. A random locked needle is bought with money or with rewarded videos
// (several, counted across visits, for a special one) and won in a short roulette that lights the
// locked cells one after another and stops on the prize, which is owned before the roulette
// starts and equipped when it stops; fireworks over its cell. Owned needles, skins and places are
// chosen by tapping them; locked ones only click.
//
// The prize may have no cell (a page with fewer cells than items): it is still owned and
// equipped, without the roulette. The odds label and the "every needle" statistic count the
// configured needles, never the empty cells.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/profile/AchievementNames.h"

#include "game/ui/screens/GUIScreen.h"
#include "game/ui/shop/ShopCatalogue.h"
#include "game/ui/shop/TypeScreenShopCategory.h"

namespace hc::engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace hc::engine

namespace hc::ui {

class GridCellSizeController;
class ShopCategoryController;
class ShopItem;
class ShopViewEffectsController;

class ScreenShopTools : public GUIScreen {
 public:
  static constexpr int kRouletteSteps = 10;
  static constexpr float kRouletteStepSeconds = 0.3f;

  struct Callbacks {
    // Run when the shop is hidden.
    std::function<void()> onShowAction = nullptr;
    std::function<void()> onCloseAction = nullptr;
    std::function<void(TypeScreenShopCategory)> onSetCategory = nullptr;
    std::function<void(int)> onSetSkinAction = nullptr;
    std::function<void(int)> onSetToolAction = nullptr;
    std::function<void(int)> onUnlockToolAction = nullptr;
    std::function<void(int)> onSetWallpaperAction = nullptr;
    std::function<bool()> onIsAllSkinOpenFunc = nullptr;
    std::function<bool()> onIsAllToolOpenFunc = nullptr;
    std::function<bool()> onIsAllSpecialToolOpenFunc = nullptr;
    std::function<bool(std::int64_t)> onCheckForSpendMoneyFunc = nullptr;
    std::function<int()> onGenerateIdUnlockToolFunc = nullptr;
    std::function<int()> onGenerateIdUnlockSpecialToolFunc = nullptr;
    std::function<std::string(int)> onGetVisualBackgroundShopFunc = nullptr;
    std::function<bool(int)> onCheckLockCookieSkinFunc = nullptr;
    std::function<bool(int)> onCheckLockToolFunc = nullptr;
    std::function<bool(int)> onCheckLockLocationFunc = nullptr;
    // Counts an achievement statistic up (the tool unlocks).
    std::function<void(profile::AchievementNames, int)> onIncrementStatisticAction = nullptr;
  };

  // Configured by the screen's builder.
  engine::Handle<GridCellSizeController> _cellSizeController;
  engine::Handle<ShopViewEffectsController> _shopViewEffectsController;
  engine::Handle<ShopCategoryController> _toolCategoryController;
  engine::Handle<ShopCategoryController> _specialToolCategoryController;
  engine::Handle<ShopCategoryController> _skinCategoryController;
  engine::Handle<ShopCategoryController> _wallpaperCategoryController;
  engine::Handle<engine::GameObject> _touchBlockPanel;
  engine::Handle<engine::Button> _closeButton;
  engine::Handle<engine::Button> _buyButton;
  engine::Handle<engine::Button> _buySpecialButton;
  engine::Handle<engine::Button> _buyAdsButton;
  engine::Handle<engine::Button> _buyAdsSpecialButton;
  std::shared_ptr<engine::Sprite> _defaultBuySprite;
  std::shared_ptr<engine::Sprite> _defaultBuyAdsSprite;
  std::shared_ptr<engine::Sprite> _blockBuySprite;
  engine::Handle<engine::Text> _costText;
  engine::Handle<engine::Text> _costSpecialText;
  engine::Handle<engine::Text> _costAdsText;
  std::string _keyNotMoney = "message_not_enough_money";
  engine::Handle<engine::Text> _dropChanceText;
  engine::Handle<engine::Text> _dropChanceSpecialText;
  std::string _dropChanceTextKey = "screen_shop_drop_chance";
  engine::Handle<engine::Image> _wallpaperImage;
  // What shows and hides with the places' page (the picture and its frame); the picture's own
  // object when unset.
  engine::Handle<engine::GameObject> _wallpaperPostcard;
  // The window the 3D view shows through.
  engine::Handle<engine::RectTransform> _previewWindow;
  // The bars under the grids: the tool prices on the tool pages, a line of text on the others.
  engine::Handle<engine::GameObject> _toolBuyPanel;
  engine::Handle<engine::GameObject> _specialBuyPanel;
  engine::Handle<engine::GameObject> _skinHintPanel;
  engine::Handle<engine::GameObject> _wallpaperHintPanel;
  std::string buttonClickAudioClip;
  std::string _buyAudioClip;
  std::string _rouleteAudioClip;

  void Awake() override;
  void OnShow() override;
  void OnHide() override;
  void BackButton() override { CloseScreen(); }
  ScreenButtons Buttons() const override;

  void InitAction(Callbacks callbacks);
  void Init(const ShopCatalogue& catalogue);
  void CloseScreen();
  void SetInformationCategory(TypeScreenShopCategory category);
  void SwitchShopCategory(TypeScreenShopCategory category);
  void UpdateInformation();
  void SelectTool(int id);
  void SelectSpecialTool(int id);
  void SelectSkin(int id);
  void SelectWallpaper(int id);
  void UnlockMoney();
  void UnlockSpecialMoney();
  void UnlockAds();
  void UnlockSpecialAds();
  void Unlock();
  void UnlockSpecial();
  void StopRoulette();
  void CheckAchievementsTools();

  TypeScreenShopCategory CurrentCategory() const { return _currentCategory; }
  bool IsRouletteRunning() const { return _rouletteRunning; }
  // The cell the roulette lights now (the prize's once it has stopped); null when none is lit.
  const ShopItem* HighlightedCell() const;
  // Each cell the roulette lit, in order, the last the prize's: what the player saw.
  const std::vector<int>& RouletteTrail() const { return _rouletteTrail; }
  int CostUnlockTool() const { return _costUnlockTool; }
  int CostUnlockSpecialTool() const { return _costUnlockSpecialTool; }
  int CostUnlockAdsTool() const { return _costUnlockAdsTool; }
  // The configured tools of a page not owned yet.
  int LockedToolCount(bool special) const;

 private:
  void Unlock(bool special);
  engine::Routine Roulette(ShopCategoryController* page, std::vector<ShopItem*> locked);
  void FinishRoulette(bool special, int prize);
  void UpdateToolCategory(bool special);
  void DeselectAll(ShopCategoryController* category);
  void SelectOnly(ShopCategoryController* category, const ShopItem* item);
  ShopCategoryController* CategoryOf(TypeScreenShopCategory category) const;
  ShopItem* CellOf(ShopCategoryController* category, int id) const;
  void ShowVideo(std::function<void()> onSuccess);
  void SetBuyFace(engine::Button* button, bool interactable, const std::shared_ptr<engine::Sprite>& sprite);
  void HideFireworks();
  void ShowWallpaper(bool shown);
  int OwnedToolCount() const;
  void BuildCellNames();

  Callbacks _callbacks;
  ShopCatalogue _catalogue;
  TypeScreenShopCategory _currentCategory = TypeScreenShopCategory::SpecialTools;
  int _costUnlockTool = 0;
  int _costUnlockSpecialTool = 0;
  int _costUnlockAdsTool = 1;
  engine::RoutineHandle _unlockCoroutine;
  bool _rouletteRunning = false;
  bool _rouletteSpecial = false;
  int _rulSound = -1;
  std::vector<int> _rouletteTrail;
  int _roulettePrize = -1;
  // Names scripts press the cells by ("toolCell0"), kept for the views Buttons() hands out.
  std::vector<std::string> _cellNames;
};

}  // namespace hc::ui
