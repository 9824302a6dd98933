/*
 * Hands the scene's menu screens the callbacks and data through which they reach the controllers,
 * the profile and the game manager. InitialScreens does the wiring in a fixed order, because the
 * menu reads the shop's presence and the sticker state while it is being filled. Callbacks that
 * use a controller hold an engine handle and look the object up at each call, so a null result
 * becomes a skipped action or a default answer. ShowMenu and HideMenu then switch the wired menu
 * on and off, through the GUI controller when there is one and directly on the screen otherwise.
 */
#include "game/core/MainMenuWiring.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/ads/AdsService.h"
#include "game/carving/locations/VisualController.h"
#include "game/carving/skins/CookieSkinsController.h"
#include "game/carving/tools/ToolController.h"
#include "game/carving/upgrades/UpgradeController.h"
#include "game/core/CookieGame.h"
#include "game/core/FakeLoadingController.h"
#include "game/core/GameManager.h"
#include "game/core/GameModes.h"
#include "game/core/StickerMenuLink.h"

#include "game/modes/battle/BattleConfig.h"
#include "game/modes/battle/BattleController.h"
#include "game/modes/seasonal/SeasonalEntry.h"
#include "game/modes/sticker/ScreenBookSticker.h"
#include "game/modes/sticker/StickerConfig.h"
#include "game/modes/sticker/StickerController.h"

#include "game/profile/DataManager.h"
#include "game/services/AchievementsController.h"
#include "game/services/GameServiceManager.h"
#include "game/services/daily/DailyRewardsController.h"
#include "game/ui/Pictures.h"
#include "game/ui/daily/ScreenDailyRewards.h"

#include "game/ui/menu/ScreenMenu.h"
#include "game/ui/menu/ScreenSetting.h"
#include "game/ui/menu/ScreenTop.h"
#include "game/ui/screens/GUIController.h"
#include "game/ui/shop/ScreenShopTools.h"
#include "game/ui/shop/ShopViewModelController.h"

namespace hc::core {
namespace {

profile::DataManager& Data() {
  return profile::DataManager::Instance();
}

using ui::Screen;

// Accepts null, so callers can pass the result of a screen lookup straight in and a scene without
// that screen simply shows nothing.
void Show(ui::GUIScreen* screen) {
  if (!screen) return;
  if (ui::GUIController* screens = ui::GUIController::Current())
    screens->ShowScreen(*screen, false);
  else
    screen->Show();
}

// False both for a value that has no row and for a mode that is not built. Unlike
// GameModes::Playable it offers no fallback and logs nothing, which suits deciding whether a door
// gets an action at all.
bool Built(base::TypeGameEnum type) {
  const GameModeInfo* mode = GameModes::Find(type);
  return mode && mode->built;
}

// The two enums are matched by number alone. Each AchievementNames value passed here must equal
// the StatisticValues entry it counts towards; reordering either enum would count the wrong
// statistic.
void CountStatistic(profile::AchievementNames name, int count) {
  services::AchievementsController::Instance().Increment(static_cast<services::StatisticValues>(name), count);
}

// The name the player gave, else the games service's, else none (the field shows its hint).
std::string NickName() {
  const std::string& own = Data().GetNickName();
  // The IsAwake test comes before Instance() is used, so while the games service is not up the
  // empty name is returned as it is.
  if (!own.empty() || !services::GameServiceManager::IsAwake()) return own;
  return services::GameServiceManager::Instance().GetNickName();
}

void Hide(ui::GUIScreen* screen) {
  // Ignores a null or already hidden screen, so a close callback that runs twice hides the screen
  // once.
  if (!screen || !screen->IsShowed()) return;
  if (ui::GUIController* screens = ui::GUIController::Current())
    screens->HideScreen(*screen);
  else
    screen->Hide();
}

// Shared by the menu and the settings. The false is the silent argument of SingInService, as both
// of these sign-ins are asked for by the player.
void SignIn(std::function<void(bool)> done) {
  GameManager::Instance().SingInService(std::move(done), false);
}

void ShowStickerBook() {
  auto* book = Screen<modes::sticker::ScreenBookSticker>();
  if (!book) return;
  // The book is given its stickers again at every opening, and the unlock check asks the profile
  // at the moment it is called. If the configuration cannot be loaded the book is still shown,
  // with the content it already has.
  if (auto config =
          engine::Resources::Load<modes::sticker::StickerConfig>(modes::sticker::StickerConfig::kResource))
    book->Init(config->_stickerInformationDataset,
               [](int sticker) { return Data().CheckIsUnlockSticker(sticker); });
  Show(book);
}

void InitialStickerBook(CookieGame& game) {
  auto* book = Screen<modes::sticker::ScreenBookSticker>();
  if (!book) return;
  // A handle and not the raw pointer, because the callback that uses it is stored in the book and
  // runs later.
  engine::Handle<FakeLoadingController> loading(game.GetFakeLoadingController());
  book->InitAction(
      [] {
        if (ui::ScreenTop* top = Screen<ui::ScreenTop>()) top->DisableButton();
      },
      [] {
        if (ui::ScreenTop* top = Screen<ui::ScreenTop>()) top->EnableSetting();
      },
      [loading] {
        // The book is hidden before the interstitial is asked for. With no loading controller the
        // book still closes, just without the interstitial.
        Hide(Screen<modes::sticker::ScreenBookSticker>());
        if (FakeLoadingController* l = loading.Get()) l->ShowInterstitial();
      });
}

void InitialMenu(CookieGame& game, ui::ScreenMenu& menu) {
  // The sticker door opens while the schedule has a sticker to win; the album shows the collection.
  engine::Handle<modes::sticker::StickerController> stickers(game._stickerController);
  std::function<void()> openStickers;
  std::function<void(ui::ScreenMenu&, bool)> listenStickers;
  // Without a sticker controller, or with the mode not built, both functions stay empty and are
  // handed to the menu that way.
  if (modes::sticker::StickerController* s = stickers.Get(); s && Built(base::TypeGameEnum::StickerMode)) {
    openStickers = [stickers] {
      modes::sticker::StickerController* live = stickers.Get();
      // The schedule can change between wiring the menu and pressing the door, so the condition is
      // asked again here instead of relying on the value given to menu.Init.
      if (live && live->IsCanPlayMode()) live->LoadStickerMode();
    };
    // The link sits on the menu's own game object, so it shares the menu's lifetime. The menu's
    // later calls only pass the add flag on to it, and the screen argument is dropped because Link
    // has already received the menu.
    auto& link = menu.GetGameObject().AddComponent<StickerMenuLink>();
    link.Link(menu, *s);
    engine::Handle<StickerMenuLink> linkHandle(&link);
    listenStickers = [linkHandle](ui::ScreenMenu&, bool add) {
      if (StickerMenuLink* l = linkHandle.Get()) l->Listen(add);
    };
  }
  // Looked up again outside the block above, because the values below do not depend on the mode
  // being built: the menu can be given a sticker to show and still have no door action.
  modes::sticker::StickerController* s = stickers.Get();
  const std::string sticker = s ? s->GetUnlockSticker() : std::string();
  // A stored last level of 4 reaches the menu as 5. Without a sticker controller both flags are
  // false and the picture is null; the picture is also null when the controller returns an empty
  // sticker name.
  menu.Init(Data().LastLevel() + 1, s && s->IsCanPlayMode(), s && s->IsAllStickerUnlock(), NickName(),
            sticker.empty() ? nullptr : ui::Pictures::Sprite(sticker));
  engine::Handle<ui::ScreenMenu> menuHandle(&menu);
  // The battle door and the ticket counter go through the scene's battle rules; a scene without
  // them shows the door as coming.
  engine::Handle<modes::battle::BattleController> battle(game._battleController);
  std::function<void()> openBattle;
  std::function<void(int)> openTickets;
  // One condition covers both functions, so the ticket counter is wired exactly when the battle
  // door is.
  if (battle && Built(base::TypeGameEnum::BattleMode)) {
    openBattle = [battle] {
      if (modes::battle::BattleController* live = battle.Get()) live->EnterBattle();
    };
    // The number passed by the menu is dropped, since OpenTicketPurchase takes no amount.
    openTickets = [battle](int) {
      if (modes::battle::BattleController* live = battle.Get()) live->OpenTicketPurchase();
    };
  }
  // The actions that start play or open the creator mode capture the game by reference and not
  // through a handle, so the game has to outlive the menu's use of them. Doors the scene cannot
  // serve get a null action, and this is decided once, at wiring time.
  menu.InitAction(
      {.onStartPlayAction = [&game] { game.Play(); },
       // The shop takes the menu's place (its 3D view shows through a window the menu would cover).
       .onOpenShopAction = Screen<ui::ScreenShopTools>() ? std::function<void()>([] {
         Show(Screen<ui::ScreenShopTools>());
         MainMenuWiring::HideMenu();
       })
                                                         : nullptr,

       .onOpenBookStickersAction =
           Screen<modes::sticker::ScreenBookSticker>() ? std::function<void()>(ShowStickerBook) : nullptr,
       .onOpenCreateCookieModeAction = Built(base::TypeGameEnum::CreatorCookieMode)
                                           ? std::function<void()>([&game] { game.OnLoadCreateMode(); })
                                           : nullptr,
       .onOpenBattleModeAction = openBattle,
       .onOpenStickerModeAction = openStickers,
       .onOpenMiniGamesAction = [] { GameManager::Instance().LoadMiniGames(); },
       .onUpdateNickName =
           [menuHandle] {
             // Goes through NickName again, so a name that comes from the games service after
             // sign-in can fill an empty field, while a name the player gave still wins.
             if (ui::ScreenMenu* live = menuHandle.Get()) live->UpdateNickName(NickName());
           },
       .onChangeMoneyListenerAction =
           [](profile::IMoneyListener* listener, bool isAdd) {
             // A menu that is torn down after the data manager may still ask to remove its
             // listener. This check keeps that late call from reaching Instance().
             if (!profile::DataManager::IsAwake()) return;
             if (isAdd)
               Data().AddMoneyListener(listener);
             else
               Data().RemoveMoneyListener(listener);
           },
       .onChangeStickerModeListenerAction = listenStickers,
       .onSetNickNameAction =
           [](const std::string& typed) {
             // Returns what the profile holds after the write and not the typed text, so if the
             // stored name differs from the typed one, the menu receives the stored one.
             Data().SetNickName(typed);
             return Data().GetNickName();
           },
       .onOpenTicketMessageAction = openTickets,
       .onSignInAction = SignIn,
       .onGetCountCompleteLevelFunc = [] { return GameManager::Instance().CountCompleteLevel(); },
       .onResetCountCompleteLevelAction = [] { GameManager::Instance().SetCountCompleteLevel(0); }});
  engine::Handle<carving::UpgradeController> upgrades(game.UpgradeController());
  menu.InitActionUpgrade(
      {.onUpgradeAction =
           [upgrades](profile::TypeUpgradeEnum type, std::function<void(bool)> done) {
             // The caller gets its answer in both cases: the controller takes over the callback,
             // or it is called here with false. Testing it first matters because calling an empty
             // std::function throws.
             if (carving::UpgradeController* u = upgrades.Get())
               u->LevelUpUpgrade(type, std::move(done));
             else if (done)
               done(false);
           },
       .onCheckForSpendMoneyFunc = [](std::int64_t cost) { return Data().CheckForSpend(cost); },
       .onGetLevelUpgradeFunc =
           [upgrades](profile::TypeUpgradeEnum type) {
             carving::UpgradeController* u = upgrades.Get();
             return u ? u->OnGetLevelUpgrade(type) : 1;
           },
       .onCheckIsMaxLevelUpgradeFunc =
           [upgrades](profile::TypeUpgradeEnum type) {
             carving::UpgradeController* u = upgrades.Get();
             // Answers true when there is no controller. This pairs with the default cost of 0
             // below, so the upgrade is reported as finished and not as free.
             return !u || u->IsMaxLevel(type);
           },
       .onGetCostUpgradeFunc =
           [upgrades](profile::TypeUpgradeEnum type) {
             carving::UpgradeController* u = upgrades.Get();
             return u ? u->GetCostUpgrade(type) : 0;
           },
       .onIncrementStatisticAction = CountStatistic});
  // Comes after both sets of callbacks are in place, so the upgrade setup can already ask for
  // levels, costs and the maximum.
  menu.InitUpgrade();
}

void InitialSettings(CookieGame& game, ui::ScreenSetting& settings) {
  // Showing and hiding are reported to the game, while the application state is read and written
  // on the game manager directly. The game is captured by reference and must outlive these
  // callbacks.
  settings.InitActions(
      {.onShowAction = [&game] { game.OnShowSettings(); },
       .onHideAction = [&game] { game.OnHideSettings(); },
       .onGetStateGameFunc = [] { return GameManager::Instance().CurrentStateGame(); },
       .onSetStateGameAction = [](base::StateGameEnum state) { GameManager::Instance().SetStateGame(state); },
       .onSignInAction = SignIn,
       // The consent platform's privacy form where it has one, else the policy page in the browser.
       .onPolicyAction = [](const std::string& url) { ads::AdsService::Instance().PrivacyPolicy(url); }});
}

// Copies what the shop displays into one plain value, with the enum ids as ints; the callbacks in
// InitialShop cast them back. A part that is null leaves its lists empty. Lock states are left out
// on purpose of freshness: they change during play, so the shop asks for them through callbacks.
ui::ShopCatalogue Catalogue(const ShopParts& parts) {
  ui::ShopCatalogue catalogue;
  if (carving::ToolController* tools = parts.tools) {
    const carving::ToolInformationConfig& config = tools->ToolConfig();
    // One loop fills both lists. The address of the list being walked picks the target, so rows of
    // ToolInfos go to tools and rows of SpecialToolInfos to specialTools.
    for (const auto* list : {&config.ToolInfos, &config.SpecialToolInfos})
      for (const carving::ToolInfo& info : *list)
        (list == &config.ToolInfos ? catalogue.tools : catalogue.specialTools)
            .push_back({static_cast<int>(info.ToolType()), info.ToolSprite(), info.ToolLockSprite()});
    catalogue.costUnlockTool = config.CostUnlock();
    catalogue.costUnlockSpecialTool = config.CostSpecialUnlock();
    catalogue.costUnlockAdsTool = config.AdsSpecialUnlock();
  }
  carving::CookieSkinsController* skins = parts.skins;
  // A skin configuration with no rows counts as having none.
  catalogue.hasSkinConfig = skins && !skins->CookieSkinConfig().CookieSkinsInfo().empty();
  if (skins)
    for (const carving::CookieSkinInfo& info : skins->CookieSkinConfig().CookieSkinsInfo())
      catalogue.skins.push_back(
          {static_cast<int>(info.TypeCookieSkin()), info.SkinBigSprite(), info.SkinLockSprite()});
  if (carving::VisualController* visuals = parts.visuals)
    for (const carving::LocationUnlockData& place : visuals->LocationUnlockDataset())
      catalogue.wallpapers.push_back(
          {static_cast<int>(place.TypeVisual()), place.WallpaperUnlockIcon(), place.WallpaperLockIcon()});
  const auto& runtime = GameManager::Instance().RuntimeConfig();
  // Stays false while the runtime configuration is missing, so ads are disabled only by a switch
  // that was actually loaded.
  catalogue.disableAds = runtime && runtime->DisableAds;
  return catalogue;
}

void InitialShop(const ShopParts& parts, ui::ScreenShopTools& shop) {
  // The callbacks below outlive the parts struct, which is a temporary when InitialScreens calls
  // in. Each pointer is therefore turned into a handle, and the back action is copied, before
  // anything is captured.
  engine::Handle<carving::ToolController> tools(parts.tools);
  engine::Handle<carving::CookieSkinsController> skins(parts.skins);
  engine::Handle<carving::VisualController> visuals(parts.visuals);
  engine::Handle<ui::ShopViewModelController> preview(parts.preview);
  engine::Handle<FakeLoadingController> loading(parts.loading);
  std::function<void()> backToMenu = parts.onBackToMenuAction;
  using Type = profile::TypeToolEnum;
  // Serves as the shop's category callback and is also called after a skin, tool or wallpaper is
  // set, so the preview is asked to show that category again with the new choice.
  const auto view = [preview](ui::TypeScreenShopCategory category) {
    if (ui::ShopViewModelController* p = preview.Get()) p->SetModelView(category);
  };
  if (ui::ShopViewModelController* p = preview.Get()) {
    p->SetViewport(shop._previewWindow.Get());
    // The picture is worked out at each call, so it follows the skin chosen at that moment. An
    // empty string means there is no skin controller or no row for the current skin.
    p->OnGetCookieSkinPictureFunc = [skins] {
      carving::CookieSkinsController* s = skins.Get();
      const carving::CookieSkinInfo* info = s ? s->CookieSkinConfig().Find(s->GetCurrentSkin()) : nullptr;
      return info ? info->SkinBigSprite() : std::string();
    };
  }
  shop.InitAction(
      {.onShowAction =
           [] {
             if (ui::ScreenTop* top = Screen<ui::ScreenTop>()) top->EnableSetting();
           },
       .onCloseAction =
           [preview, loading, backToMenu] {
             // The order matters to what the player sees: the shop goes, its preview models are
             // switched off, the screen it was opened from returns, and only then is the
             // interstitial asked for. The back action may be empty, in which case no other screen
             // is brought up.
             Hide(Screen<ui::ScreenShopTools>());
             if (ui::ShopViewModelController* p = preview.Get()) p->DisableAll();
             if (backToMenu) backToMenu();
             if (FakeLoadingController* l = loading.Get()) l->ShowInterstitial();
           },
       .onSetCategory = view,
       .onSetSkinAction =
           [skins, view](int id) {
             // The skin is set before the preview is refreshed, because the picture callback above
             // reads the current skin from the controller.
             if (carving::CookieSkinsController* s = skins.Get())
               s->SetSkin(static_cast<profile::TypeCookieSkinEnum>(id));
             view(ui::TypeScreenShopCategory::Skin);
           },
       .onSetToolAction =
           [tools, view](int id) {
             if (carving::ToolController* t = tools.Get()) t->SetTool(static_cast<Type>(id));
             view(ui::TypeScreenShopCategory::Tools);
           },
       .onUnlockToolAction =
           [tools](int id) {
             // Unlocking does not refresh the preview; that happens when the tool is set.
             if (carving::ToolController* t = tools.Get()) t->UnlockTool(static_cast<Type>(id));
           },
       .onSetWallpaperAction =
           [visuals, view](int id) {
             if (carving::VisualController* v = visuals.Get())
               v->SetVisual(static_cast<profile::TypeVisualEnum>(id));
             view(ui::TypeScreenShopCategory::Wallpaper);
           },
       .onIsAllSkinOpenFunc =
           [skins] {
             carving::CookieSkinsController* s = skins.Get();
             // With no controller everything counts as open, which tells the shop there is nothing
             // left to unlock. The two tool checks below answer the same way.
             return !s || s->IsAllSkinOpen();
           },
       .onIsAllToolOpenFunc =
           [tools] {
             carving::ToolController* t = tools.Get();
             return !t || t->IsAllToolOpen();
           },
       .onIsAllSpecialToolOpenFunc =
           [tools] {
             carving::ToolController* t = tools.Get();
             return !t || t->IsAllSpecialToolOpen();
           },
       .onCheckForSpendMoneyFunc = [](std::int64_t cost) { return Data().CheckForSpend(cost); },
       .onGenerateIdUnlockToolFunc =
           [tools] {
             carving::ToolController* t = tools.Get();
             // Tool1 is only a placeholder answer for a null controller. The all-open checks
             // return true in that same case, so a caller that asks them first does not need this
             // value.
             return static_cast<int>(t ? t->GenerateIdUnlockTool() : Type::Tool1);
           },
       .onGenerateIdUnlockSpecialToolFunc =
           [tools] {
             carving::ToolController* t = tools.Get();
             return static_cast<int>(t ? t->GenerateIdUnlockSpecialTool() : Type::Tool1);
           },
       .onGetVisualBackgroundShopFunc =
           [visuals](int id) {
             carving::VisualController* v = visuals.Get();
             // An empty name is returned when there is no visual controller.
             return v ? v->GetVisualBackgroundShop(static_cast<profile::TypeVisualEnum>(id)) : std::string();
           },
       .onCheckLockCookieSkinFunc =
           [](int id) { return Data().CheckLockCookieSkin(static_cast<profile::TypeCookieSkinEnum>(id)); },
       .onCheckLockToolFunc = [](int id) { return Data().CheckLockTool(static_cast<Type>(id)); },
       .onCheckLockLocationFunc =
           [](int id) { return Data().CheckLockLocation(static_cast<profile::TypeVisualEnum>(id)); },
       .onIncrementStatisticAction = CountStatistic});
  // Init follows InitAction, so the callbacks are in place if the shop asks for lock states while
  // it builds its lists.
  shop.Init(Catalogue(parts));
}

}  // namespace

void MainMenuWiring::InitialScreens(CookieGame& game) {
  // The shop first: the menu's door to it is open only when it is there.
  InitialShop({.tools = game.ToolController(),
               .skins = game.CookieSkinsController(),
               .visuals = game.VisualController(),
               .preview = game._shopViewModelController.Get(),
               .loading = game.GetFakeLoadingController(),
               .onBackToMenuAction = [] { Show(Screen<ui::ScreenMenu>()); }});
  // A new opponent is drawn at every visit of the menu and announced when the battle is entered.
  if (modes::battle::BattleController* battle = game._battleController.Get()) {
    if (auto config =
            engine::Resources::Load<modes::battle::BattleConfig>(modes::battle::BattleConfig::kResource))
      battle->Init(*config, true);
    else
      engine::Log::Error("Battle configuration missing: " +
                         std::string(modes::battle::BattleConfig::kResource));
  }
  // Has to come before InitialMenu, which reads from this controller whether the mode can be
  // played and which sticker to show.
  if (modes::sticker::StickerController* stickers = game._stickerController.Get())
    stickers->InitFromContent();
  InitialStickerBook(game);
  if (ui::ScreenMenu* menu = Screen<ui::ScreenMenu>()) InitialMenu(game, *menu);
  if (ui::ScreenSetting* settings = Screen<ui::ScreenSetting>()) InitialSettings(game, *settings);
  // The holiday in season: its door on the menu and its announcement.
  modes::seasonal::SeasonalEntry::InitialMenu();
  if (services::DailyRewardsController* daily = game._dailyRewardsController.Get()) {
    // The resource name is read from the game object and not from a constant, so the scene decides
    // which calendar is loaded. The configuration is stored in the controller before Init is
    // called, so Init can already use it.
    if (auto config = engine::Resources::Load<services::DailyRewardsConfig>(game._dailyRewardsConfig))
      daily->config = std::move(*config);
    else
      engine::Log::Error("Daily rewards missing: " + game._dailyRewardsConfig);
    ui::ScreenDailyRewards* screen = Screen<ui::ScreenDailyRewards>();
    if (!screen) engine::Log::Error("SCREEN IS NULL");
    daily->Init(screen);
  }
}

void MainMenuWiring::InitialShop(const ShopParts& parts) {
  // The core:: qualifier is needed: inside this member the plain name InitialShop would find the
  // member itself, which hides the free function that takes the screen.
  if (ui::ScreenShopTools* shop = Screen<ui::ScreenShopTools>()) core::InitialShop(parts, *shop);
}

void MainMenuWiring::ShowMenu(CookieGame& game) {
  // The holiday's announcement first, so the day's reward opens above it.
  modes::seasonal::SeasonalEntry::OnMenuShown();
  // The check decides only about the rewards screen. The menu is shown below in either case.
  if (services::DailyRewardsController* daily = game._dailyRewardsController.Get())
    if (daily->CheckAvailableReward()) Show(Screen<ui::ScreenDailyRewards>());
  Show(Screen<ui::ScreenMenu>());
}

void MainMenuWiring::HideMenu() {
  ui::ScreenMenu* menu = Screen<ui::ScreenMenu>();
  // A missing or hidden menu is left alone, so callers such as the shop's open action need no
  // check of their own.
  if (!menu || !menu->IsShowed()) return;
  if (ui::GUIController* screens = ui::GUIController::Current())
    screens->HideScreen(*menu);
  else
    menu->Hide();
}

void MainMenuWiring::ShowSettings() {
  Show(Screen<ui::ScreenSetting>());
}

bool MainMenuWiring::HasMenu() {
  // Tells whether the scene has a menu screen, not whether it is showing at the moment.
  return Screen<ui::ScreenMenu>() != nullptr;
}

}  // namespace hc::core
