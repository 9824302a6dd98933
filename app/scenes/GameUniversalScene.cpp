/*
 * Assembles the main scene, which serves both the normal cookie game and a holiday visit. The
 * first part is common to both: camera and zoom, light, screens, banner strip, effect pool, tool
 * holder, input and tools. The value read from HolidayOfVisit then decides twice, first which
 * screens are listed and later whether the function hands over to AddHolidayGame and returns.
 * Otherwise it goes on to add the level, upgrade, location, skin and card controllers and passes
 * them to the CookieGame orchestrator. Whatever both kinds of visit need must therefore be created
 * before the branch.
 */
#include "app/scenes/GameUniversalScene.h"

#include "app/scenes/FakeLoadingScreen.h"
#include "app/scenes/SeasonalVisit.h"
#include "app/scenes/SpineScenes.h"
#include "app/screens/BattleScreenTemplates.h"
#include "app/screens/GameScreenTemplates.h"
#include "app/screens/MenuScreenTemplates.h"
#include "app/screens/SceneryScreens.h"
#include "app/screens/ScreenTemplates.h"
#include "app/screens/SeasonalScreenTemplates.h"
#include "app/screens/ServiceScreens.h"
#include "app/screens/StickerScreenTemplates.h"

#include "app/templates/Celebration.h"
#include "app/templates/CookieTemplates.h"
#include "app/templates/EffectTemplates.h"
#include "app/templates/ShopPreview.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AdmobBannerBack.h"
#include "game/carving/camera/CameraController.h"
#include "game/carving/camera/DynamicCamera.h"
#include "game/carving/camera/ViewFit.h"
#include "game/carving/cards/CardBonusController.h"
#include "game/carving/level/LevelController.h"
#include "game/carving/locations/VisualController.h"
#include "game/carving/pool/PoolManager.h"
#include "game/carving/skins/CookieSkinsController.h"
#include "game/carving/tools/CarvingLayers.h"
#include "game/carving/tools/InputsController.h"
#include "game/carving/tools/ToolController.h"
#include "game/carving/upgrades/UpgradeController.h"
#include "game/core/CookieGame.h"
#include "game/core/FakeLoadingController.h"
#include "game/modes/sticker/StickerController.h"

#include "game/modes/battle/BattleController.h"
#include "game/services/daily/DailyRewardsController.h"
#include "game/ui/screens/GUIController.h"
#include "game/ui/shop/ShopViewModelController.h"

namespace hc::app {

void BuildGameUniversalScene(hc::engine::Scene&) {
  using namespace hc::engine;
  AddManagersCreator();

  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  // The camera stands about 9.2 units from the world's centre, well inside the clip distances of
  // 0.5 and 60, and looks about 53 degrees down.
  cameraObject.GetTransform().SetPosition({0.0f, 7.6f, -5.2f});
  cameraObject.GetTransform().LookAt({0.0f, 0.0f, 0.55f});
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.fieldOfView = 58.0f;
  camera.nearClipPlane = 0.5f;
  camera.farClipPlane = 60.0f;
  camera.backgroundColor = {0.36f, 0.22f, 0.16f, 1.0f};
  // Zooms toward the cookie while the player carves. The whole cookie (every one is baked on a
  // plate of radius 2.5 at the world's centre) stays on screen below the top bar.
  auto& zoom = cameraObject.AddComponent<carving::DynamicCamera>();
  zoom._keepInView = carving::DiscRim({0.0f, 0.0f, 0.0f}, 2.5f, 0.1f);
  // Taken as left, bottom, width and height in fractions of the view, this spans 0.02 to 0.98
  // across and 0.03 to 0.78 up, leaving the top 0.22 free.
  zoom._keepInViewArea = {0.02f, 0.03f, 0.96f, 0.75f};

  GameObject& light = GameObject::Create("Directional Light");
  light.GetTransform().SetEulerAngles({58.0f, -25.0f, 0.0f});
  light.AddComponent<Light>().intensity = 0.9f;

  // The table, the wall and the sky come from the level's location.
  GameObject& scenery = GameObject::Create("Scenery");

  // World and scenery are separate roots: the level controller gets this one and the location
  // controller gets the other.
  GameObject& world = GameObject::Create("World");
  std::vector<std::string> templates = {screens::kScreenGameTemplate,
                                        screens::kScreenWinTemplate,
                                        screens::kScreenFailTemplate,
                                        screens::kScreenTopTemplate,
                                        screens::kScreenMenuTemplate,
                                        screens::kScreenSettingTemplate,
                                        screens::kScreenDailyRewardsTemplate,
                                        screens::kScreenShopToolsTemplate,
                                        screens::kScreenUnlockWallpaperTemplate,
                                        screens::kScreenUnlockCookieSkinsTemplate,
                                        screens::kScreenCardBonusTemplate,
                                        screens::kQuitPopupTemplate,
                                        screens::kStickerBookTemplate,
                                        screens::kToastTemplate};
  // The battle door's opponent search and ticket purchase.
  for (const std::string& battle : screens::BattleEntryScreens()) templates.push_back(battle);
  // The holidays' announcements for the menu in season.
  for (const std::string& message : screens::SeasonalAnnouncementTemplates()) templates.push_back(message);
  // A holiday visit plays that mode with its own screens.
  const std::optional<base::TypeGameEnum> holiday = HolidayOfVisit();
  // On a holiday visit the list comes from HolidayVisitTemplates alone, and the one gathered above
  // isn't passed on. Otherwise that list is moved into WithServiceScreens, so templates mustn't be
  // read after this call.
  ui::GUIController& screenController = screens::AddScreenController(
      holiday ? HolidayVisitTemplates(*holiday) : screens::WithServiceScreens(std::move(templates)));
  // The banner takes the bottom of the screen; a strip behind it (the play screen lays itself out
  // above it).
  Image& bannerBack =
      UiFactory::CreateImage("BannerBack", UiFactory::CreateCanvas("BannerCanvas", 15).GetTransform(),
                             nullptr, {0.23f, 0.13f, 0.06f, 1.0f});
  // Both anchors sit on the bottom edge, so the strip spans the full width whatever the screen's
  // size, and its height doesn't come from the anchors. The pivot on that edge makes it grow
  // upward: a height of 100 would cover 0 to 100.
  UiFactory::Rect(bannerBack).SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  UiFactory::Rect(bannerBack).SetPivot({0.5f, 0.0f});
  // Keeps the strip from catching touches meant for something else.
  bannerBack.SetRaycastTarget(false);
  bannerBack.GetGameObject().AddComponent<ads::AdmobBannerBack>();

  GameObject& controllers = GameObject::Create("Controllers");
  auto& pool = GameObject::Create("PoolManager").AddComponent<carving::PoolManager>();
  pool.poolTypes = {{carving::PoolType::Part, 8, {kCrumbsInner, kCrumbsOuter}},
                    {carving::PoolType::Coin, 8, {kCoinEffect}}};
  // Past the pre-made instances a burst reuses a free one instead of growing the pool forever.
  pool.disabledRealInstantiate = false;

  GameObject& holder = GameObject::Create("Tools");
  holder.GetTransform().SetPosition({0.95f, 0.0f, -2.8f});       // resting below the cookie, in sight
  // Appended after the rim was assigned and after the holder was placed, because the position is
  // copied here.
  zoom._keepInView.push_back(holder.GetTransform().Position());  // its tip stays on screen too
  auto& inputs = controllers.AddComponent<carving::InputsController>();
  inputs._toolsDestroyTransform = &holder.GetTransform();
  inputs._camera.Reset(&camera);
  inputs._layerMask = Physics::LayerBit(carving::kCarvingSurfaceLayer);
  inputs._offsetVector3 = {0.0f, 90.0f, 0.0f};
  // The zoom follows the player's strokes; a lost level glides it home with a shake.
  inputs._dynamicCamera = &zoom;
  auto& cameras = controllers.AddComponent<carving::CameraController>();
  // Input and camera controllers get the same camera and zoom, so the glide home starts from
  // wherever the strokes have left the view.
  cameras._camera = &camera;
  cameras._dynamicCamera = &zoom;
  auto& tools = controllers.AddComponent<carving::ToolController>();
  // Tests the value read before the screens were made rather than asking again, so the screens and
  // the game built here belong to the same visit.
  if (holiday) {
    AddHolidayGame(*holiday, {.world = &world.GetTransform(),
                              .scenery = &scenery.GetTransform(),
                              .controllers = &controllers.GetTransform(),
                              .camera = &camera,
                              .inputs = &inputs,
                              .pool = &pool,
                              .tools = &tools,
                              .screens = &screenController});
    // Leaves out the rest: a holiday visit gets no CookieGame and none of the controllers below
    // from this function, nor its AddFakeLoading call.
    return;
  }

  auto& level = controllers.AddComponent<carving::LevelController>();
  level._worldTransform = &world.GetTransform();
  level._effectsAudioClip = "win";
  level._effectsWinTransform = {&BuildCelebration(&world.GetTransform())};

  auto& upgrades = controllers.AddComponent<carving::UpgradeController>();
  auto& visuals = controllers.AddComponent<carving::VisualController>();
  // The location's content goes under the scenery root, which is still empty at this point.
  visuals._wallpaperContent = &scenery.GetTransform();
  visuals._camera.Reset(&camera);
  auto& skins = controllers.AddComponent<carving::CookieSkinsController>();
  auto& cards = controllers.AddComponent<carving::CardBonusController>();

  auto& game = GameObject::Create("CookieGame").AddComponent<core::CookieGame>();
  game._levelController.Reset(&level);
  game._inputsController.Reset(&inputs);
  game._poolManager.Reset(&pool);
  game._upgradeController.Reset(&upgrades);
  game._toolController.Reset(&tools);
  game._cookieSkinsController.Reset(&skins);
  game._visualController.Reset(&visuals);
  game._cardBonusController.Reset(&cards);
  // Puts the loading template in the screen controller's list, so it has to happen before that
  // controller makes its screens at start.
  game._fakeLoadingController.Reset(&AddFakeLoading(screenController));
  game._dailyRewardsController.Reset(&controllers.AddComponent<services::DailyRewardsController>());
  game._shopViewModelController.Reset(&BuildShopPreview(nullptr));
  game._keyTitleWin = "maingame_win_title";
  // This and the sticker controller are added in place because nothing else in this function
  // refers to them. Both modes have orchestrators and scenes of their own; here the controllers
  // are handed to the main game.
  game._battleController.Reset(&controllers.AddComponent<modes::battle::BattleController>());
  game._stickerController.Reset(&controllers.AddComponent<modes::sticker::StickerController>());
}

}  // namespace hc::app
