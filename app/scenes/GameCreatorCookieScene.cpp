/*
 * Assembles the cookie designer's scene by creating game objects and wiring their components in
 * code. Two camera poses are worked out first, then come the cameras, light, table and screens,
 * then the controllers, and last the orchestrator that receives them. The main camera and the
 * screenshot camera are separate: the first goes to the input and camera controllers, the second
 * to the create controller. The screen controller has to exist before the last step, where
 * AddFakeLoading adds a template to its list.
 */
#include "app/scenes/GameCreatorCookieScene.h"

#include "app/scenes/FakeLoadingScreen.h"
#include "app/scenes/SpineScenes.h"
#include "app/screens/CreatorScreenTemplates.h"
#include "app/screens/GameScreenTemplates.h"
#include "app/screens/ScreenTemplates.h"
#include "app/screens/ServiceScreens.h"
#include "app/templates/Celebration.h"
#include "app/templates/CookieTemplates.h"
#include "app/templates/EffectTemplates.h"
#include "app/templates/TableTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/carving/pool/PoolManager.h"
#include "game/carving/tools/CarvingLayers.h"
#include "game/carving/tools/InputsController.h"
#include "game/carving/tools/ToolController.h"
#include "game/carving/upgrades/UpgradeController.h"
#include "game/core/FakeLoadingController.h"
#include "game/modes/creator/CameraController.h"
#include "game/modes/creator/CreateController.h"
#include "game/modes/creator/CreatorCookieModeGame.h"
#include "game/modes/creator/LevelController.h"

namespace hc::app {
namespace {

using hc::engine::GameObject;

// A pose from where the camera stands and what it looks at.
modes::creator::CameraController::Pose PoseLookingAt(glm::vec3 from, glm::vec3 at, float duration) {
  // LookAt needs a transform to turn, so a throwaway object does the turning. Its Euler angles are
  // copied out before Destroy, and the pose keeps the values, not the object.
  GameObject& probe = GameObject::Create("PoseProbe");
  probe.GetTransform().SetPosition(from);
  probe.GetTransform().LookAt(at);
  const glm::vec3 euler = probe.GetTransform().EulerAngles();
  GameObject::Destroy(&probe);
  return {from, euler, duration};
}

}  // namespace

void BuildGameCreatorCookieScene(hc::engine::Scene&) {
  using namespace hc::engine;
  AddManagersCreator();

  // The play pose looks from 7.6 up and 5.2 back to a point at z 0.55, which is 5.75 ahead, so it
  // tilts about 53 degrees down. The design pose drops 10.6 over 1.25 and tilts about 83, nearly
  // overhead. Its target lies 1.35 on the near side of the origin, which lifts the shape above the
  // middle of the view.
  const auto play = PoseLookingAt({0.0f, 7.6f, -5.2f}, {0.0f, 0.0f, 0.55f}, 1.0f);
  // The choice panel takes the lower part of the screen: the shape is seen from closer above
  // and sits in the upper half.
  const auto design = PoseLookingAt({0.0f, 10.6f, -2.6f}, {0.0f, 0.0f, -1.35f}, 1.0f);

  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  // The camera starts in the play pose, the same one the camera controller gets below for its menu
  // and game views.
  cameraObject.GetTransform().SetPosition(play.offset);
  cameraObject.GetTransform().SetEulerAngles(play.rotation);
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.fieldOfView = 58.0f;
  camera.nearClipPlane = 0.5f;
  camera.farClipPlane = 60.0f;
  camera.backgroundColor = {0.36f, 0.22f, 0.16f, 1.0f};

  GameObject& light = GameObject::Create("Directional Light");
  light.GetTransform().SetEulerAngles({58.0f, -25.0f, 0.0f});
  light.AddComponent<Light>().intensity = 0.9f;

  BuildTable(nullptr);

  GameObject& world = GameObject::Create("World");
  GameObject& content = GameObject::Create("CreateContent");

  // Straight down on the shape, orthographic so every design fills its icon alike; off between
  // icons, and clearing to transparent so the icon has no background.
  GameObject& shot = GameObject::Create("ScreenshotCamera");
  shot.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
  shot.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
  Camera& shotCamera = shot.AddComponent<Camera>();
  shotCamera.orthographic = true;
  shotCamera.orthographicSize = 2.62f;
  // From a height of 10, looking straight down, these distances cover y from 9 down to -10.
  shotCamera.nearClipPlane = 1.0f;
  shotCamera.farClipPlane = 20.0f;
  shotCamera.backgroundColor = {0.0f, 0.0f, 0.0f, 0.0f};
  shotCamera.depth = -10.0f;
  shot.SetActive(false);

  std::vector<std::string> templates = screens::CreatorSceneScreens();
  for (const char* more : {screens::kScreenTopTemplate, screens::kQuitPopupTemplate, screens::kToastTemplate})
    templates.emplace_back(more);
  auto& screenController = screens::AddScreenController(screens::WithServiceScreens(templates));

  GameObject& controllers = GameObject::Create("Controllers");
  auto& pool = GameObject::Create("PoolManager").AddComponent<carving::PoolManager>();
  pool.poolTypes = {{carving::PoolType::Part, 8, {kCrumbsInner, kCrumbsOuter}},
                    {carving::PoolType::Coin, 8, {kCoinEffect}}};
  pool.disabledRealInstantiate = false;

  GameObject& holder = GameObject::Create("Tools");
  holder.GetTransform().SetPosition({1.7f, 0.0f, -2.7f});
  auto& inputs = controllers.AddComponent<carving::InputsController>();
  inputs._toolsDestroyTransform = &holder.GetTransform();
  inputs._camera.Reset(&camera);
  inputs._layerMask = Physics::LayerBit(carving::kCarvingSurfaceLayer);
  inputs._offsetVector3 = {0.0f, 90.0f, 0.0f};
  auto& tools = controllers.AddComponent<carving::ToolController>();
  auto& upgrades = controllers.AddComponent<carving::UpgradeController>();

  GameObject& celebration = BuildCelebration(&world.GetTransform());
  auto& level = controllers.AddComponent<modes::creator::LevelController>();
  level._worldTransform = &world.GetTransform();
  level._effectsAudioClip = "win";
  level._effectsWinTransform = {&celebration};

  auto& create = controllers.AddComponent<modes::creator::CreateController>();
  create._content = &content.GetTransform();
  create._cameraScreenshot.Reset(&shotCamera);
  // This is the object made inactive above, and the screenshot camera component sits on it.
  create._cameraScreenshotTransform.Reset(&shot);

  auto& cameras = controllers.AddComponent<modes::creator::CameraController>();
  cameras._camera.Reset(&camera);
  // Menu and game share one pose, so going from one to the other gives the camera the same target;
  // the creator view differs.
  cameras._menu = play;
  cameras._game = play;
  cameras._creator = design;
  // A second celebration, placed under the design's content; the level controller has its own
  // under the world.
  cameras._fireworksObjects = {&BuildCelebration(&content.GetTransform())};
  cameras._fireworksAudioClip = "fireworks";

  auto& game =
      GameObject::Create("CreatorCookieModeGame").AddComponent<modes::creator::CreatorCookieModeGame>();
  game.pool.Reset(&pool);
  game.inputs.Reset(&inputs);
  game.tools.Reset(&tools);
  game.upgrades.Reset(&upgrades);
  game.level.Reset(&level);
  game.create.Reset(&create);
  game.cameras.Reset(&cameras);
  game.fakeLoading.Reset(&AddFakeLoading(screenController));
}

}  // namespace hc::app
