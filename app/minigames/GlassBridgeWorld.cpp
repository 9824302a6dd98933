/*
 * Builds the playable glass bridge: a root carrying the game, level and input components, and
 * under it a world with scenery, the player and three runners. Row templates are registered first,
 * because the level is given only their names. The level component collects handles to the
 * scenery, the rows' parent, the light and the characters, and the game component then takes the
 * level, the input and the win effects. Root and world both leave here inactive.
 */
#include <array>
#include <cmath>

#include "app/minigames/CharacterBuilder.h"
#include "app/minigames/GlassBridgeRows.h"
#include "app/minigames/MiniGameWorlds.h"
#include "app/minigames/Props.h"
#include "app/templates/Celebration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "game/modes/minigames/InputController.h"
#include "game/modes/minigames/glassbridge/BotGlassBridge.h"
#include "game/modes/minigames/glassbridge/GlassBridgeConfig.h"
#include "game/modes/minigames/glassbridge/GlassBridgeGame.h"
#include "game/modes/minigames/glassbridge/LevelController.h"
#include "game/modes/minigames/glassbridge/PlayerAnim.h"
#include "game/modes/minigames/glassbridge/PlayerGlassBridge.h"

namespace hc::app::minigames {
namespace {

using namespace hc::engine;
using namespace hc::modes::minigames::glassbridge;
using glm::vec3;
using glm::vec4;
using profile::TypeSkinEnum;

// Shared by the player and the runners: makes the character, then fills the handles its script
// needs from components on the same object. `T` is the script type and `at` is where the feet go.
template <class T>
T& Jumper(const std::string& name, Transform& parent, vec3 at, std::vector<TypeSkinEnum> skins, float phase) {
  T& jumper = MakeCharacter<T, PlayerAnim>(name, &parent, {.skins = std::move(skins), .phase = phase});
  // The origin is in the middle of the body, so lifting it by the half height stands the character
  // on `at`.
  jumper.GetTransform().SetLocalPosition(at + vec3(0.0f, kCharacterHalfHeight, 0.0f));
  jumper._rigidbody.Reset(jumper.GetGameObject().template GetComponent<Rigidbody>());
  jumper._mainCollider.Reset(jumper.GetGameObject().template GetComponent<CapsuleCollider>());
  jumper._playerAnim.Reset(jumper.GetGameObject().template GetComponent<PlayerAnim>());
  jumper._standHeight = kCharacterHalfHeight;
  jumper._jumpAudioClip = "mg_jump";
  jumper._landAudioClip = "mg_land";
  jumper._deadAudioClip = "mg_fall";
  return jumper;
}

// Scenery stretched along the bridge grows from a pivot behind the start; each piece is two units
// long at scale 1, so the level's length stretches it to the wall at the far end.
Transform& Stretched(Transform& world, const std::string& name, vec3 pivot) {
  GameObject& object = GameObject::Create(name, &world);
  object.GetTransform().SetLocalPosition(pivot);
  return object.GetTransform();
}

void Scenery(Transform& world, LevelController& level) {
  // The rails along both sides of the bridge.
  Transform& rails = Stretched(world, "Rails", {0.0f, 0.0f, 0.0f});
  // At 2.05 to each side the beams clear the glass, whose outer edge is at 0.95 + 0.75 = 1.7.
  // Centred at z 1 and 2 long, a piece covers 0 to 2 from the pivot, so a z scale of 10 makes it 0
  // to 20 while its near end stays put.
  for (float side : {-1.0f, 1.0f}) {
    props::Shape(rails, "Beam", props::Cube(), {0.85f, 0.3f, 0.32f, 1.0f}, {side * 2.05f, -0.18f, 1.0f},
                 {0.22f, 0.3f, 2.0f});
    props::Shape(rails, "Rail", props::Cube(), {0.96f, 0.8f, 0.3f, 1.0f}, {side * 2.05f, 0.65f, 1.0f},
                 {0.1f, 0.1f, 2.0f});
  }
  level._railsTransform.Reset(&rails);
  // A sea of clouds far below, and hazy cliffs to both sides.
  Transform& floor = Stretched(world, "CloudSea", {0.0f, -16.0f, -8.0f});
  props::Shape(floor, "Haze", props::Cube(), {0.93f, 0.95f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f},
               {70.0f, 0.2f, 2.0f});
  level._floorBack.Reset(&floor);
  for (float side : {-1.0f, 1.0f}) {
    // The cliffs use the same pivot z of -8 as the cloud sea, so all three begin behind the start
    // and stretch from one place.
    Transform& cliff = Stretched(world, side < 0 ? "LeftCliff" : "RightCliff", {side * 16.0f, -8.0f, -8.0f});
    props::Shape(cliff, "Rock", props::Cube(), {0.72f, 0.62f, 0.78f, 1.0f}, {0.0f, 0.0f, 1.0f},
                 {6.0f, 18.0f, 2.0f});
    props::Shape(cliff, "Moss", props::Cube(), {0.55f, 0.8f, 0.5f, 1.0f}, {0.0f, 9.1f, 1.0f},
                 {6.2f, 0.4f, 2.0f});
    (side < 0 ? level._leftBack : level._rightBack).Reset(&cliff);
  }
  // The wall past the finish: a tower with flags.
  GameObject& wall = GameObject::Create("FarWall", &world);
  Transform& w = wall.GetTransform();
  props::Shape(w, "Tower", props::Column(), {0.95f, 0.78f, 0.56f, 1.0f}, {0.0f, -5.0f, 4.0f},
               {5.0f, 12.0f, 5.0f});
  props::Shape(w, "Battlement", props::Column(), {0.88f, 0.7f, 0.5f, 1.0f}, {0.0f, 1.2f, 4.0f},
               {5.6f, 0.5f, 5.6f});
  props::Shape(w, "Roof", props::Cone(), {0.9f, 0.32f, 0.36f, 1.0f}, {0.0f, 4.6f, 4.0f}, {6.0f, 3.2f, 6.0f},
               {180.0f, 0.0f, 0.0f});
  props::Shape(w, "Door", props::Cube(), {0.5f, 0.3f, 0.2f, 1.0f}, {0.0f, 0.2f, 1.45f}, {1.3f, 1.8f, 0.1f});
  for (float x : {-1.6f, 1.6f}) props::Flag(w, {x, 1.4f, 2.0f}, {0.3f, 0.7f, 1.0f, 1.0f}, 2.0f);
  level._forwardBack.Reset(&w);
  // Sines of the index scatter the clouds the same way on every build. Even ones go left and odd
  // ones right: cloud 0 lands at {-7.5, -8, -4} and cloud 1 near {8.7, -6.5, 0}.
  for (int i = 0; i < 8; ++i) {
    const float k = static_cast<float>(i);
    props::Cloud(
        world,
        {(i % 2 ? 7.0f : -7.5f) + std::sin(k) * 2.0f, -6.0f - 2.0f * std::cos(k * 1.3f), 4.0f * k - 4.0f},
        1.4f + 0.3f * std::sin(k * 2.1f));
  }
  props::Cloud(world, {-10.0f, 9.0f, 30.0f}, 2.5f);
  props::Cloud(world, {12.0f, 12.0f, 40.0f}, 3.0f);
}

}  // namespace

GlassBridgeGame& BuildGlassBridge(Transform& parent, Light* light) {
  RegisterGlassBridgeRows();
  GameObject& root = GameObject::Create("GlassBridge", &parent);
  // Switched off before any component is added and still off on return, so showing the game is
  // left to whoever selects it.
  root.SetActive(false);
  auto& game = root.AddComponent<GlassBridgeGame>();
  game._typeMiniGame = profile::TypeMiniGameEnum::GlassBridge;
  GameObject& world = GameObject::Create("GlassBridgeWorld", &root.GetTransform());
  // The world has a switch of its own, so turning the root on doesn't by itself reveal it.
  world.SetActive(false);
  game._worldTransform.Reset(&world);
  Transform& w = world.GetTransform();

  // A level file that can't be loaded isn't fatal: the error is logged and a config with a single
  // default GlassBridgeData takes its place, so the game component gets a config either way.
  auto config = Resources::Load<GlassBridgeConfig>("minigames/GlassBridgeConfig");
  if (!config) Log::Error("The glass bridge plays its default level");
  game._glassBridgeConfig =
      std::make_shared<const GlassBridgeConfig>(config.value_or(GlassBridgeConfig{{GlassBridgeData{}}}));

  auto& level = root.AddComponent<LevelController>();
  GameObject& rows = GameObject::Create("Rows", &w);
  level._spawnPlatform.Reset(&rows.GetTransform());
  // These are template names, not objects; each must match a name registered above.
  level._startPlatforms = kGlassRowStart;
  level._finishPlatforms = kGlassRowFinish;
  level._centerLeftPlatforms = kGlassRowLeft;
  level._centerRightPlatforms = kGlassRowRight;
  level._centerAllPlatforms = kGlassRowBoth;
  level._levelLight.Reset(light);
  Scenery(w, level);

  auto& player = Jumper<PlayerGlassBridge>("Player", w, {0.0f, 0.0f, -2.4f}, AllSkins(), 0.0f);
  level._player.Reset(&player);
  // The runners wait on the start deck in front of the player and go one after another.
  const std::array<std::pair<vec3, TypeSkinEnum>, 3> runners{{{{-1.1f, 0.0f, -0.4f}, TypeSkinEnum::Skin3},
                                                              {{1.1f, 0.0f, -0.9f}, TypeSkinEnum::Skin8},
                                                              {{0.0f, 0.0f, -1.3f}, TypeSkinEnum::Skin2}}};
  // The delays come to 0.3, 1.4 and 2.5. The list runs from the front of the deck to the back, so
  // the runner ahead leaves before those behind. The phases 0, 0.2 and 0.4 set their animations
  // apart.
  for (std::size_t i = 0; i < runners.size(); ++i) {
    auto& bot = Jumper<BotGlassBridge>("Runner", w, runners[i].first, {runners[i].second},
                                       0.2f * static_cast<float>(i));
    // The same skin goes to the character's look and to its script, so the two must be changed
    // together.
    bot._typeSkinBot = runners[i].second;
    bot._startDelay = 0.3f + 1.1f * static_cast<float>(i);
    bot._pause = 0.45f;
    level._bots.emplace_back(&bot);
  }

  auto& input = root.AddComponent<modes::minigames::InputController>();
  game._inputController.Reset(&input);
  game._levelController.Reset(&level);
  // The cheer goes off around the player, wherever the finish turned out to be.
  GameObject& cheer = BuildCelebration(&player.GetTransform());
  game._effectsWinTransform = {Handle<GameObject>(&cheer)};
  game._effectsAudioClip = "win";
  return game;
}

}  // namespace hc::app::minigames
