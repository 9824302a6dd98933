/*
 * Assembles the sticker mode's scene: camera with its zoom, light, table, screens, effect pool,
 * carving controllers and the orchestrator that receives them. One zoom component is shared by the
 * input and camera controllers, so both act on the same view. The list of points it keeps in view
 * is filled in two steps, first the cookie's rim and later the tool holder. The loading screen
 * comes last, since it joins the list of a screen controller made earlier.
 */
#include "app/scenes/GameStickerScene.h"

#include "app/scenes/FakeLoadingScreen.h"
#include "app/scenes/SpineScenes.h"
#include "app/screens/ScreenTemplates.h"
#include "app/screens/ServiceScreens.h"
#include "app/screens/StickerScreenTemplates.h"
#include "app/templates/Celebration.h"
#include "app/templates/CookieTemplates.h"
#include "app/templates/EffectTemplates.h"
#include "app/templates/TableTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/carving/camera/CameraController.h"
#include "game/carving/camera/DynamicCamera.h"
#include "game/carving/camera/ViewFit.h"
#include "game/carving/pool/PoolManager.h"
#include "game/carving/tools/CarvingLayers.h"
#include "game/carving/tools/InputsController.h"
#include "game/carving/tools/ToolController.h"
#include "game/modes/sticker/StickerLevelController.h"
#include "game/modes/sticker/StickerModeGame.h"

namespace hc::app {

void BuildGameStickerScene(hc::engine::Scene&) {
  using namespace hc::engine;
  AddManagersCreator();

  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  // The same pose and field of view as the main scene's camera, written out again here; a change
  // to one doesn't reach the other.
  cameraObject.GetTransform().SetPosition({0.0f, 7.6f, -5.2f});
  cameraObject.GetTransform().LookAt({0.0f, 0.0f, 0.55f});
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.fieldOfView = 58.0f;
  camera.nearClipPlane = 0.5f;
  camera.farClipPlane = 60.0f;
  camera.backgroundColor = {0.36f, 0.22f, 0.16f, 1.0f};
  auto& zoom = cameraObject.AddComponent<carving::DynamicCamera>();
  // This assignment replaces the whole list, so it has to come before the tool holder's point is
  // appended below.
  zoom._keepInView = carving::DiscRim({0.0f, 0.0f, 0.0f}, 2.5f, 0.1f);
  // The clock and the progress bar sit above the cookie.
  zoom._keepInViewArea = {0.02f, 0.03f, 0.96f, 0.70f};

  GameObject& light = GameObject::Create("Directional Light");
  light.GetTransform().SetEulerAngles({58.0f, -25.0f, 0.0f});
  light.AddComponent<Light>().intensity = 0.9f;

  BuildTable(nullptr);

  GameObject& world = GameObject::Create("World");
  auto& screenController = screens::AddScreenController(screens::WithServiceScreens(
      {screens::kStickerGameTemplate, screens::kStickerMenuTemplate, screens::kStickerWinTemplate,
       screens::kStickerFailTemplate, screens::kStickerBookTemplate, screens::kQuitPopupTemplate,
       screens::kToastTemplate}));

  GameObject& controllers = GameObject::Create("Controllers");
  auto& pool = GameObject::Create("PoolManager").AddComponent<carving::PoolManager>();
  pool.poolTypes = {{carving::PoolType::Part, 8, {kCrumbsInner, kCrumbsOuter}},
                    {carving::PoolType::Coin, 8, {kCoinEffect}}};
  pool.disabledRealInstantiate = false;

  GameObject& holder = GameObject::Create("Tools");
  holder.GetTransform().SetPosition({1.7f, 0.0f, -2.7f});
  // Stores the holder's position as it is now; moving the holder later wouldn't update the point,
  // so its position has to be set first.
  zoom._keepInView.push_back(holder.GetTransform().Position());
  auto& inputs = controllers.AddComponent<carving::InputsController>();
  inputs._toolsDestroyTransform = &holder.GetTransform();
  inputs._camera.Reset(&camera);
  // The mask holds a single layer's bit, the one for the carving surface.
  inputs._layerMask = Physics::LayerBit(carving::kCarvingSurfaceLayer);
  inputs._offsetVector3 = {0.0f, 90.0f, 0.0f};
  inputs._dynamicCamera = &zoom;
  auto& cameras = controllers.AddComponent<carving::CameraController>();
  cameras._camera = &camera;
  cameras._dynamicCamera = &zoom;
  auto& tools = controllers.AddComponent<carving::ToolController>();

  auto& level = controllers.AddComponent<modes::sticker::StickerLevelController>();
  level._worldTransform = &world.GetTransform();
  level._effectsAudioClip = "win";
  level._effectsWinTransform = {&BuildCelebration(&world.GetTransform())};

  auto& game = GameObject::Create("StickerModeGame").AddComponent<modes::sticker::StickerModeGame>();
  game.pool = &pool;
  game.inputs = &inputs;
  game.tools = &tools;
  game.level = &level;
  // Adds the loading template to the screen controller's list as well as returning the loading
  // controller, so it must run before that list is turned into screens at start.
  game.fakeLoading = &AddFakeLoading(screenController);
}

}  // namespace hc::app
