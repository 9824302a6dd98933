#include "app/scenes/GameBattleModeScene.h"

#include "app/scenes/FakeLoadingScreen.h"
#include "app/scenes/SpineScenes.h"
#include "app/screens/BattleScreenTemplates.h"
#include "app/screens/GameScreenTemplates.h"
#include "app/screens/MenuScreenTemplates.h"
#include "app/screens/ScreenTemplates.h"
#include "app/screens/ServiceScreens.h"
#include "app/templates/Celebration.h"
#include "app/templates/CookieTemplates.h"
#include "app/templates/EffectTemplates.h"
#include "app/templates/ToolTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/carving/locations/SplitController.h"
#include "game/carving/locations/VisualBotController.h"
#include "game/carving/locations/VisualController.h"
#include "game/carving/pool/PoolManager.h"
#include "game/carving/skins/CookieSkinsController.h"
#include "game/carving/tools/CarvingLayers.h"
#include "game/carving/tools/InputsController.h"
#include "game/carving/tools/ToolController.h"
#include "game/carving/upgrades/UpgradeController.h"
#include "game/core/FakeLoadingController.h"
#include "game/modes/battle/BattleController.h"
#include "game/modes/battle/BattleModeGame.h"
#include "game/modes/battle/LevelController.h"
#include "game/modes/battle/NeedleToolBot.h"
#include "game/modes/battle/SplitCameraFraming.h"
#include "game/ui/screens/GUIController.h"

namespace hc::app {
namespace {
using namespace hc::engine;

// The opponent's table stands far enough off to the side that neither camera sees the other's.
constexpr glm::vec3 kBotOrigin{60.0f, 0.0f, 0.0f};
// Its camera looks a little to the left of the cookie, which then stands clear of the opponent's
// card at the left of its band.
constexpr glm::vec3 kBotFrame{-1.25f, 0.0f, 0.0f};
// Its figure pieces go on this layer, which its path check looks for.
constexpr int kBotFigureLayer = 9;
// Thinner than the player's tip: it breaks the piece it visits and not the rows beside its path, so
// its pace is the drawn time.
constexpr float kBotTipRadius = 0.03f;

// Side by side each half is taller than wide: both cameras stand square over their cookie, further
// back, the cookie a little low in its half and clear of the name card over it.
constexpr glm::vec3 kLandscapeOffset{0.0f, 7.4f, -4.6f};
constexpr glm::vec3 kLandscapeLook{0.0f, 0.0f, 0.7f};
constexpr float kLandscapeFov = 56.0f;

void AddFraming(GameObject& holder, carving::SplitController& split, Camera& camera,
                const glm::vec3& origin) {
  auto& framing = holder.AddComponent<modes::battle::SplitCameraFraming>();
  framing._splitController.Reset(&split);
  framing._camera.Reset(&camera);
  Transform& transform = camera.GetGameObject().GetTransform();
  framing._portrait = {.position = transform.Position(),
                       .look = transform.Position() + transform.Forward(),
                       .fieldOfView = camera.fieldOfView};
  framing._landscape = {
      .position = origin + kLandscapeOffset, .look = origin + kLandscapeLook, .fieldOfView = kLandscapeFov};
}

Camera& MakeCamera(const std::string& name, const glm::vec3& origin, const glm::vec3& offset,
                   const glm::vec3& look, float fov) {
  GameObject& object = GameObject::Create(name);
  object.GetTransform().SetPosition(origin + offset);
  object.GetTransform().LookAt(origin + look);
  Camera& camera = object.AddComponent<Camera>();
  camera.fieldOfView = fov;
  camera.nearClipPlane = 0.5f;
  camera.farClipPlane = 60.0f;
  camera.backgroundColor = {0.36f, 0.22f, 0.16f, 1.0f};
  return camera;
}

}  // namespace

void BuildGameBattleModeScene(Scene&) {
  AddManagersCreator();

  // The player's view fills the screen below the opponent's band; the split controller sets both
  // viewports.
  Camera& camera = MakeCamera("Main Camera", glm::vec3(0.0f), {0.0f, 7.0f, -4.4f}, {0.0f, 0.0f, 0.2f}, 56.0f);
  camera.GetGameObject().SetTag("MainCamera");
  Camera& botCamera =
      MakeCamera("Opponent Camera", kBotOrigin + kBotFrame, {0.0f, 6.0f, -4.3f}, {0.0f, 0.0f, 0.75f}, 52.0f);
  botCamera.depth = 1.0f;

  GameObject& light = GameObject::Create("Directional Light");
  light.GetTransform().SetEulerAngles({58.0f, -25.0f, 0.0f});
  light.AddComponent<Light>().intensity = 0.9f;

  GameObject& scenery = GameObject::Create("Scenery");
  GameObject& botScenery = GameObject::Create("OpponentScenery");
  botScenery.GetTransform().SetPosition(kBotOrigin);
  GameObject& world = GameObject::Create("World");
  GameObject& botWorld = GameObject::Create("OpponentWorld");
  botWorld.GetTransform().SetPosition(kBotOrigin);

  std::vector<std::string> templates = screens::BattleSceneScreens();
  for (const char* more : {screens::kScreenTopTemplate, screens::kScreenSettingTemplate,
                           screens::kQuitPopupTemplate, screens::kToastTemplate})
    templates.emplace_back(more);
  ui::GUIController& screenController = screens::AddScreenController(screens::WithServiceScreens(templates));

  GameObject& controllers = GameObject::Create("Controllers");
  auto& pool = GameObject::Create("PoolManager").AddComponent<carving::PoolManager>();
  pool.poolTypes = {{carving::PoolType::Part, 12, {kCrumbsInner, kCrumbsOuter}},
                    {carving::PoolType::Coin, 4, {kCoinEffect}}};
  pool.disabledRealInstantiate = false;

  GameObject& holder = GameObject::Create("Tools");
  holder.GetTransform().SetPosition({0.95f, 0.0f, -2.8f});  // resting below the cookie, in sight
  auto& inputs = controllers.AddComponent<carving::InputsController>();
  inputs._toolsDestroyTransform = &holder.GetTransform();
  inputs._camera.Reset(&camera);
  inputs._layerMask = Physics::LayerBit(carving::kCarvingSurfaceLayer);
  inputs._offsetVector3 = {0.0f, 90.0f, 0.0f};
  auto& tools = controllers.AddComponent<carving::ToolController>();
  auto& upgrades = controllers.AddComponent<carving::UpgradeController>();
  auto& skins = controllers.AddComponent<carving::CookieSkinsController>();

  auto& visuals = controllers.AddComponent<carving::VisualController>();
  visuals._wallpaperContent = &scenery.GetTransform();
  visuals._camera.Reset(&camera);
  auto& botVisuals = controllers.AddComponent<carving::VisualBotController>();
  botVisuals._wallpaperContent = &botScenery.GetTransform();
  auto& split = controllers.AddComponent<carving::SplitController>();
  split._playerCamera.Reset(&camera);
  split._botCamera.Reset(&botCamera);
  AddFraming(controllers, split, camera, glm::vec3(0.0f));
  AddFraming(controllers, split, botCamera, kBotOrigin);

  // The opponent's needle: a carrier moved over its cookie, the tip lowered onto it, and a needle
  // model of its own hanging from the tip.
  GameObject& botTools = GameObject::Create("OpponentTools");
  botTools.GetTransform().SetPosition(kBotOrigin + glm::vec3(1.2f, 0.0f, -2.6f));
  GameObject& tip = GameObject::Create("Tip", &botTools.GetTransform());
  tip.GetTransform().SetLocalPosition({0.0f, modes::battle::NeedleToolBot::kUpHeight, 0.0f});
  auto& body = tip.AddComponent<Rigidbody>();
  body.SetKinematic(true);
  body.SetUseGravity(false);
  auto& trigger = tip.AddComponent<SphereCollider>();
  trigger.SetRadius(kBotTipRadius);
  trigger.SetTrigger(true);
  auto& needle = tip.AddComponent<modes::battle::NeedleToolBot>();
  // A little larger than the player's: the opponent's band shows its table from further away.
  BuildToolModel(Random::Range(1, 11), tip.GetTransform()).GetTransform().SetLocalScale(glm::vec3(1.5f));

  auto& level = controllers.AddComponent<modes::battle::LevelController>();
  level._worldTransform = &world.GetTransform();
  level._worldBotTransform = &botWorld.GetTransform();
  level._effectsAudioClip = "win";
  level._effectsWinTransform = {&BuildCelebration(&world.GetTransform())};
  level._botToolsTransform.Reset(&botTools.GetTransform());
  level._botNeedleTool.Reset(&needle);
  level._botFigureLayer = kBotFigureLayer;
  level._layerMask = Physics::LayerBit(kBotFigureLayer);

  auto& battle = controllers.AddComponent<modes::battle::BattleController>();

  auto& game = GameObject::Create("BattleModeGame").AddComponent<modes::battle::BattleModeGame>();
  game._levelController.Reset(&level);
  game._battleController.Reset(&battle);
  game._inputsController.Reset(&inputs);
  game._poolManager.Reset(&pool);
  game._toolController.Reset(&tools);
  game._upgradeController.Reset(&upgrades);
  game._cookieSkinsController.Reset(&skins);
  game._visualController.Reset(&visuals);
  game._visualBotController.Reset(&botVisuals);
  game._splitController.Reset(&split);
  game._fakeLoadingController.Reset(&AddFakeLoading(screenController));
}

}  // namespace hc::app
