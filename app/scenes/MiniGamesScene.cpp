/*
 * Assembles the mini-games scene in code: camera with follower, light, screens, and one object
 * holding the orchestrator with its helpers. Both public builders go through Build and differ only
 * in whether a mini-game type is fixed and how many runners take part. The camera parts are made
 * first because the orchestrator is then given the follower, and the glass bridge the light. All
 * three games are built on each visit, whichever one is played.
 */
#include "app/scenes/MiniGamesScene.h"

#include <cmath>
#include <memory>
#include <optional>

#include <glm/geometric.hpp>

#include "app/minigames/MiniGameWorlds.h"
#include "app/minigames/PlayScreenTemplates.h"
#include "app/minigames/SkinPreview.h"
#include "app/scenes/SpineScenes.h"
#include "app/screens/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SkyMaterial.h"
#include "game/modes/minigames/MiniGameCamera.h"
#include "game/modes/minigames/MiniGameSlowMotion.h"
#include "game/modes/minigames/MiniGames.h"
#include "game/modes/minigames/SkinController.h"
#include "game/modes/minigames/SkinInformationConfig.h"
#include "game/modes/minigames/glassbridge/GlassBridgeGame.h"
#include "game/modes/minigames/redlight/RedLightGreenLightGame.h"
#include "game/modes/minigames/tugwar/TugWarGame.h"

namespace hc::app {
namespace {

using namespace hc::engine;
using modes::minigames::MiniGameCamera;
using profile::TypeMiniGameEnum;

// Runners in red light, green light when the scene is played.
constexpr int kRedLightBots = 14;

// Each view gets a sky object of its own, so changing one game's colours leaves the others alone.
std::shared_ptr<SkyMaterial> Sky(glm::vec4 top, glm::vec4 horizon, glm::vec4 bottom) {
  auto sky = std::make_shared<SkyMaterial>();
  sky->top = top;
  sky->horizon = horizon;
  sky->bottom = bottom;
  return sky;
}

// The view from `offset` (relative to what is followed) toward `look` (relative to it too).
MiniGameCamera::View View(TypeMiniGameEnum type, glm::vec3 offset, glm::vec3 look, float smooth,
                          bool checkDown, std::shared_ptr<SkyMaterial> sky) {
  // Offset and look must differ, since a zero vector cannot be normalised. Positive pitch looks
  // down and yaw is measured from +z. For tug of war the difference is (-1.7, -5.4, 9.4), which
  // gives a pitch of about 29.5 degrees and a yaw of about -10.3; roll stays 0.
  const glm::vec3 d = glm::normalize(look - offset);
  const float pitch = glm::degrees(std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)));
  const float yaw = glm::degrees(std::atan2(d.x, d.z));
  return {type, offset, {pitch, yaw, 0.0f}, smooth, checkDown, std::move(sky)};
}

void Build(std::optional<TypeMiniGameEnum> type, int bots) {
  AddManagersCreator();

  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.fieldOfView = 55.0f;
  camera.nearClipPlane = 0.3f;
  camera.farClipPlane = 120.0f;
  // Every layer except the preview's: the outfit stage stands in the same scene and must not show
  // up in the game view.
  camera.cullingMask = ~(1 << minigames::kPreviewLayer);
  auto& follower = cameraObject.AddComponent<MiniGameCamera>();
  // One view per mini-game, tagged with its type. Offsets and look points are relative to the
  // followed target, so they hold wherever it moves; only the glass bridge sets checkDown.
  follower._views = {
      View(TypeMiniGameEnum::TugWar, {1.7f, 4.8f, -8.2f}, {0.0f, -0.6f, 1.2f}, 4.0f, false,
           Sky({0.36f, 0.62f, 0.98f, 1.0f}, {0.78f, 0.9f, 1.0f, 1.0f}, {0.95f, 0.92f, 0.8f, 1.0f})),
      View(TypeMiniGameEnum::RedLightGreenLight, {0.0f, 4.4f, -6.4f}, {0.0f, 0.6f, 9.0f}, 5.0f, false,
           Sky({0.3f, 0.6f, 1.0f, 1.0f}, {0.75f, 0.9f, 1.0f, 1.0f}, {0.98f, 0.92f, 0.8f, 1.0f})),
      View(TypeMiniGameEnum::GlassBridge, {0.0f, 4.3f, -4.4f}, {0.0f, -1.3f, 3.6f}, 5.0f, true,
           Sky({0.32f, 0.5f, 0.95f, 1.0f}, {0.85f, 0.78f, 0.98f, 1.0f}, {1.0f, 0.95f, 0.95f, 1.0f})),
  };
  cameraObject.GetTransform().SetPosition({0.0f, 6.0f, -10.0f});

  GameObject& lightObject = GameObject::Create("Directional Light");
  lightObject.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
  auto& light = lightObject.AddComponent<Light>();
  light.intensity = 1.0f;

  // Screens are registered by template name; a new mini-game screen has to be added to this list
  // as well.
  screens::AddScreenController({screens::kQuitPopupTemplate, screens::kToastTemplate,
                                minigames::kScreenGameTugWar, minigames::kScreenGameGlassBridge,
                                minigames::kScreenGameRedLight, minigames::kScreenMiniGameWin,
                                minigames::kScreenMiniGameFail});

  GameObject& games = GameObject::Create("MiniGames");
  auto& orchestrator = games.AddComponent<modes::minigames::MiniGames>();
  // An empty type leaves the choice to the orchestrator, while a given one fixes the game.
  orchestrator._typeMiniGame = type;
  orchestrator.mainCamera.Reset(&follower);
  auto& slow = games.AddComponent<modes::minigames::MiniGameSlowMotion>();
  slow._duration = 0.7f;
  orchestrator.slowSlowMotionController.Reset(&slow);
  orchestrator._skinController.Reset(&minigames::BuildSkinPreview(&games.GetTransform()));
  auto skins = Resources::Load<modes::minigames::SkinInformationConfig>("minigames/SkinInformationConfig");
  if (!skins) Log::Error("No outfit catalogue: the win screen offers no outfit");
  // The orchestrator receives a config object even when loading failed: value_or puts an empty
  // catalogue in its place, so the pointer is not null and the scene still plays.
  orchestrator._skinConfig = std::make_shared<const modes::minigames::SkinInformationConfig>(
      skins.value_or(modes::minigames::SkinInformationConfig{}));
  // The games become children of the "MiniGames" object and are handed over as handles. They stand
  // in the order of the type numbers: 0 tug of war, 1 red light, 2 glass bridge.
  orchestrator._miniGames = {
      Handle<modes::minigames::MiniGame>(&minigames::BuildTugWar(games.GetTransform())),
      Handle<modes::minigames::MiniGame>(&minigames::BuildRedLight(games.GetTransform(), bots)),
      Handle<modes::minigames::MiniGame>(&minigames::BuildGlassBridge(games.GetTransform(), &light)),
  };
}

}  // namespace

void BuildMiniGamesScene(Scene&) {
  Build(std::nullopt, kRedLightBots);
}

void BuildMiniGamesSceneWith(int typeMiniGame, int bots) {
  // The number is cast without a range check, so callers must pass 0, 1 or 2.
  Build(static_cast<TypeMiniGameEnum>(typeMiniGame), bots);
}

}  // namespace hc::app
