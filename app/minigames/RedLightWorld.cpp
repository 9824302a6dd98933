/*
 * Builds the whole red light, green light mini-game in code: the walled field, the giant doll, the
 * player and the computer runners, all under one root object. The doll, level, game and input
 * components sit on the root, while scenery and characters hang under a separate world object. The
 * scenery helpers receive the doll component along with the parent and fill its handles with the
 * lamps, pupils and shots they create, so that component has to exist before they run. The
 * finished tree is returned with both root and world still inactive.
 */
#include <cmath>

#include "app/minigames/Burst.h"
#include "app/minigames/CharacterBuilder.h"
#include "app/minigames/MiniGameWorlds.h"
#include "app/minigames/Props.h"
#include "app/templates/Celebration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/modes/minigames/InputController.h"
#include "game/modes/minigames/redlight/BotRedLightGreenLight.h"
#include "game/modes/minigames/redlight/LevelController.h"
#include "game/modes/minigames/redlight/PlayerAnim.h"
#include "game/modes/minigames/redlight/PlayerRedLightGreenLight.h"
#include "game/modes/minigames/redlight/RedLightGreenLightConfig.h"
#include "game/modes/minigames/redlight/RedLightGreenLightGame.h"
#include "game/modes/minigames/redlight/RunnerRedLightGreenLight.h"
#include "game/modes/minigames/redlight/TriggerRelay.h"

namespace hc::app::minigames {
namespace {

using namespace hc::engine;
using namespace hc::modes::minigames::redlight;
using glm::vec3;
using glm::vec4;
using profile::TypeSkinEnum;

// Half the distance between the walls. The wall boxes are 0.8 thick and centred at 8.4, so their
// inner faces stand exactly at x = -8 and x = 8.
constexpr float kHalfWidth = 8.0f;
constexpr float kFinish = 21.0f;
constexpr float kDoll = 26.5f;
constexpr vec4 kWall{1.0f, 0.7f, 0.72f, 1.0f};

// Dereferences the lookup without a check, so the object must already carry a MeshRenderer.
MeshRenderer& RendererOf(GameObject& object) {
  return *object.GetComponent<MeshRenderer>();
}

void Field(Transform& world, BotRedLightGreenLight& doll) {
  props::SolidBox(world, "Sand", {0.99f, 0.9f, 0.72f, 1.0f}, {0.0f, -0.25f, 13.0f},
                  {kHalfWidth * 2.0f + 1.0f, 0.5f, 44.0f}, props::Sand());
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * (kHalfWidth + 0.4f);
    props::SolidBox(world, "Wall", kWall, {x, 2.0f, 13.0f}, {0.8f, 4.0f, 44.0f});
    // The wall colour, darkened channel by channel. The strip is wider than the wall and shifted
    // 0.02 inward, so its inner face is at 7.95, in front of the wall's 8.0, and the two surfaces
    // do not flicker against each other.
    props::Shape(world, "Skirting", props::Cube(), kWall * vec4(0.8f, 0.75f, 0.78f, 1.0f),
                 {x - side * 0.02f, 0.3f, 13.0f}, {0.86f, 0.6f, 44.0f});
    props::Shape(world, "Trim", props::Cube(), {0.55f, 0.82f, 1.0f, 1.0f}, {x, 4.05f, 13.0f},
                 {1.0f, 0.2f, 44.2f});
    // Painted clouds on the inner side of the wall.
    for (int i = 0; i < 6; ++i)
      props::Shape(world, "PaintedCloud", props::Ball(), {1.0f, 1.0f, 1.0f, 1.0f},
                   {x - side * 0.41f, 2.6f + 0.4f * std::sin(static_cast<float>(i) * 1.7f),
                    -2.0f + 6.0f * static_cast<float>(i)},
                   {0.05f, 0.7f, 1.6f});
    // The lamps at the line show the light.
    props::Shape(world, "LampPost", props::Column(), {0.3f, 0.3f, 0.35f, 1.0f},
                 {side * (kHalfWidth - 0.8f), 1.4f, kFinish + 0.5f}, {0.22f, 2.8f, 0.22f});
    props::Shape(world, "LampBox", props::Cube(), {0.2f, 0.2f, 0.24f, 1.0f},
                 {side * (kHalfWidth - 0.8f), 3.1f, kFinish + 0.5f}, {0.6f, 0.9f, 0.5f});
    // The front of the box is at kFinish + 0.25. The lamp, 0.2 deep, reaches from 0.12 to 0.32
    // past the finish, so it pokes out toward the start instead of vanishing inside the box.
    GameObject& lamp = props::Shape(world, "Lamp", props::Ball(), {0.3f, 1.0f, 0.35f, 1.0f},
                                    {side * (kHalfWidth - 0.8f), 3.1f, kFinish + 0.22f}, {0.5f, 0.5f, 0.2f});
    doll._signals.emplace_back(&RendererOf(lamp));
  }
  // At 17.6 wide it reaches the outer faces of both side walls, 8.8 on each side, and so closes
  // the corners.
  props::SolidBox(world, "BackWall", kWall, {0.0f, 2.5f, 31.4f}, {kHalfWidth * 2.0f + 1.6f, 5.0f, 0.8f});
  props::Shape(world, "StartLine", props::Cube(), {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.01f, 0.0f},
               {kHalfWidth * 2.0f, 0.02f, 0.22f});
  props::Shape(world, "FinishLine", props::Cube(), {0.95f, 0.2f, 0.22f, 1.0f}, {0.0f, 0.01f, kFinish},
               {kHalfWidth * 2.0f, 0.02f, 0.3f});
  // The line itself: crossing it wins.
  GameObject& finish = GameObject::Create("FinishZone", &world);
  finish.SetTag("Finish");
  // The zone is 1 deep, so it runs from kFinish + 0.1 to kFinish + 1.1. It begins just inside the
  // painted line, whose far edge is at kFinish + 0.15; if one moves, the other has to follow.
  finish.GetTransform().SetLocalPosition({0.0f, 1.0f, kFinish + 0.6f});
  auto& trigger = finish.AddComponent<BoxCollider>();
  trigger.SetSize({kHalfWidth * 2.0f, 2.0f, 1.0f});
  // A trigger reports contact without blocking, so runners pass through the line instead of
  // stopping at it.
  trigger.SetTrigger(true);
  // A rope of pennants over the finish, trees beyond the walls.
  props::Bunting(world, {-kHalfWidth, 4.2f, kFinish + 0.5f}, {kHalfWidth, 4.2f, kFinish + 0.5f}, 0.8f);
  props::Tree(world, {-3.8f, 0.0f, 29.5f}, 2.2f);
  props::Tree(world, {4.6f, 0.0f, 29.0f}, 1.8f);
  for (float z : {-2.0f, 8.0f, 18.0f, 30.0f}) {
    props::Tree(world, {-kHalfWidth - 3.0f, 0.0f, z}, 1.6f);
    props::Pine(world, {kHalfWidth + 3.0f, 0.0f, z + 4.0f}, 1.5f);
  }
  // The top of the grass is at y = -0.1, a little under the sand, so the two do not fight for the
  // same height where they overlap.
  props::SolidBox(world, "Outside", {0.5f, 0.8f, 0.38f, 1.0f}, {0.0f, -0.3f, 13.0f}, {60.0f, 0.4f, 90.0f},
                  props::Grass());
  props::Cloud(world, {-10.0f, 14.0f, 50.0f}, 3.0f);
  props::Cloud(world, {12.0f, 16.0f, 56.0f}, 3.5f);
}

// The doll: a giant girl in a blue pinafore with pigtails. All of her turns; her eyes glow red
// while she looks.
void Doll(Transform& world, BotRedLightGreenLight& doll) {
  const vec4 skin{1.0f, 0.84f, 0.7f, 1.0f}, hair{0.45f, 0.26f, 0.14f, 1.0f}, dress{0.35f, 0.6f, 0.95f, 1.0f},
      blouse{1.0f, 0.98f, 0.94f, 1.0f}, ribbon{0.95f, 0.25f, 0.35f, 1.0f};
  GameObject& stand = GameObject::Create("Doll", &world);
  stand.GetTransform().SetLocalPosition({0.0f, 0.0f, kDoll});
  Transform& s = stand.GetTransform();
  props::Shape(s, "Pedestal", props::Column(), {0.96f, 0.9f, 0.8f, 1.0f}, {0.0f, 0.25f, 0.0f},
               {2.6f, 0.5f, 2.6f});
  // Only what hangs under this object turns; the pedestal stays on the stand. Its origin is the
  // pedestal's top (0.25 + 0.25 = 0.5), so the heights of the body parts are measured from there.
  GameObject& turning = GameObject::Create("Turning", &s);
  turning.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
  Transform& t = turning.GetTransform();
  doll._rotateTransform.Reset(&t);
  // Her face is on her +Z: at rest she looks away from the field, toward the back wall.
  for (float side : {-1.0f, 1.0f}) {
    props::Shape(t, "Leg", props::Column(), blouse, {side * 0.28f, 0.55f, 0.0f}, {0.28f, 1.1f, 0.28f});
    props::Shape(t, "Shoe", props::Ball(), {0.2f, 0.2f, 0.25f, 1.0f}, {side * 0.28f, 0.08f, 0.08f},
                 {0.36f, 0.22f, 0.5f});
  }
  props::Shape(t, "Skirt", props::Cone(), dress, {0.0f, 2.35f, 0.0f}, {2.0f, 1.45f, 2.0f},
               {180.0f, 0.0f, 0.0f});
  props::Shape(t, "Body", props::Column(), dress, {0.0f, 2.55f, 0.0f}, {0.95f, 0.9f, 0.8f});
  props::Shape(t, "Collar", props::Ring(), blouse, {0.0f, 3.0f, 0.0f}, {1.0f, 1.4f, 0.9f});
  props::Shape(t, "Bow", props::Ball(), ribbon, {0.0f, 2.92f, 0.42f}, {0.36f, 0.2f, 0.12f});
  for (float side : {-1.0f, 1.0f}) {
    props::Shape(t, "Arm", props::Column(), blouse, {side * 0.62f, 2.45f, 0.0f}, {0.22f, 0.95f, 0.22f},
                 {0.0f, 0.0f, side * 12.0f});
    props::Shape(t, "Hand", props::Ball(), skin, {side * 0.72f, 1.92f, 0.0f}, vec3(0.26f));
  }
  props::Shape(t, "Head", props::Ball(), skin, {0.0f, 3.75f, 0.0f}, vec3(1.5f));
  // Larger than the head but set back by 0.14, which leaves the face uncovered.
  props::Shape(t, "Hair", props::Ball(), hair, {0.0f, 3.95f, -0.14f}, {1.6f, 1.35f, 1.5f});
  props::Shape(t, "Fringe", props::Ball(), hair, {0.0f, 4.32f, 0.32f}, {1.3f, 0.42f, 0.8f});
  for (float side : {-1.0f, 1.0f}) {
    props::Shape(t, "Pigtail", props::Ball(), hair, {side * 0.95f, 3.55f, -0.1f}, {0.5f, 0.9f, 0.5f});
    props::Shape(t, "Ribbon", props::Ball(), ribbon, {side * 0.9f, 3.98f, -0.1f}, {0.34f, 0.22f, 0.3f});
    props::Shape(t, "EyeWhite", props::Ball(), {1.0f, 1.0f, 1.0f, 1.0f}, {side * 0.26f, 3.78f, 0.66f},
                 {0.34f, 0.38f, 0.14f});
    // The starting colour is read from the doll component, so the pupils match its "away" state
    // from the first frame. They sit further forward than the whites, or they would be hidden
    // inside them.
    GameObject& pupil = props::Shape(t, "Pupil", props::Ball(), doll._eyesAway, {side * 0.26f, 3.77f, 0.72f},
                                     {0.2f, 0.24f, 0.08f});
    doll._eyes.emplace_back(&RendererOf(pupil));
    props::Shape(t, "Cheek", props::Ball(), {1.0f, 0.6f, 0.62f, 1.0f}, {side * 0.45f, 3.55f, 0.6f},
                 {0.2f, 0.12f, 0.06f});
  }
  props::Shape(t, "Mouth", props::Ball(), {0.8f, 0.3f, 0.32f, 1.0f}, {0.0f, 3.38f, 0.7f},
               {0.22f, 0.07f, 0.06f});

  // Her bullet waits between her eyes; it flies alone once shot.
  GameObject& bullet =
      props::Shape(t, "Bullet", props::Ball(), {1.0f, 0.3f, 0.2f, 1.0f}, {0.0f, 3.78f, 0.9f}, vec3(0.22f));
  // Kinematic, so gravity and impacts do not move it: it rides along as the doll turns until code
  // moves it.
  bullet.AddComponent<Rigidbody>().SetKinematic(true);
  auto& sphere = bullet.AddComponent<SphereCollider>();
  sphere.SetTrigger(true);
  sphere.SetRadius(0.6f);
  // The doll component sits on the root, not on the bullet, so it gets a relay placed on the
  // object that owns the trigger.
  doll._bulletTriggerEventReceiver.Reset(&bullet.AddComponent<TriggerRelay>());
  doll._bulletTransform.Reset(&bullet.GetTransform());
  // The burst belongs to the world, not to the turning body, so it does not swing round with her.
  GameObject& hit = BuildBurst(&world, {1.0f, 0.4f, 0.3f, 1.0f}, 40, 3.0f);
  doll._hitBulletTransform.Reset(&hit.GetTransform());
  // Eight shots are made once and kept hidden, their transforms held by the doll. Like the burst
  // they hang under the world, so her turning does not carry them along.
  for (int i = 0; i < 8; ++i) {
    GameObject& shot =
        props::Shape(world, "RunnerShot", props::Ball(), {1.0f, 0.35f, 0.25f, 1.0f}, vec3(0.0f), vec3(0.2f));
    shot.SetActive(false);
    doll._runnerShots.emplace_back(&shot.GetTransform());
  }
}

// A golden arrow over the player's head, so the player finds their runner in the crowd.
void YouMarker(Transform& character) {
  props::Shape(character, "YouMarker", props::Cone(), {1.0f, 0.84f, 0.2f, 1.0f}, {0.0f, 1.05f, 0.0f},
               {0.3f, 0.32f, 0.3f});
}

// Makes one character of either kind and fills the handles both share. `at` is the point on the
// ground; the character's origin is at mid-height, so it is raised by kCharacterHalfHeight to put
// the feet there. The body parts looked up here come from MakeCharacter, so its body option must
// stay on.
template <class T>
T& Runner(const std::string& name, Transform& world, vec3 at, std::vector<TypeSkinEnum> skins, float phase) {
  T& runner = MakeCharacter<T, PlayerAnim>(name, &world,
                                           {.skins = std::move(skins), .freezePoses = true, .phase = phase});
  runner.GetTransform().SetLocalPosition(at + vec3(0.0f, kCharacterHalfHeight, 0.0f));
  runner._rigidbody.Reset(runner.GetGameObject().template GetComponent<Rigidbody>());
  runner._mainCollider.Reset(runner.GetGameObject().template GetComponent<CapsuleCollider>());
  runner._playerAnim.Reset(runner.GetGameObject().template GetComponent<PlayerAnim>());
  runner._deadAudioClip = "mg_fall";
  return runner;
}

}  // namespace

RedLightGreenLightGame& BuildRedLight(Transform& parent, int bots) {
  GameObject& root = GameObject::Create("RedLightGreenLight", &parent);
  // Switched off before any component is added, so the handles are filled while the object is
  // inactive. Nothing here switches it on again; that is left to the caller.
  root.SetActive(false);
  auto& game = root.AddComponent<RedLightGreenLightGame>();
  game._typeMiniGame = profile::TypeMiniGameEnum::RedLightGreenLight;
  GameObject& world = GameObject::Create("RedLightWorld", &root.GetTransform());
  world.SetActive(false);
  game._worldTransform.Reset(&world);
  Transform& w = world.GetTransform();

  auto config = Resources::Load<RedLightGreenLightConfig>("minigames/RedLightGreenLightConfig");
  if (!config) Log::Error("Red light, green light plays its default level");
  // If the asset fails to load, the game gets a config holding a single default level, so the
  // pointer is set in either case.
  game.redLightGreenLightConfig = std::make_shared<const RedLightGreenLightConfig>(
      config.value_or(RedLightGreenLightConfig{{RedLightGreenLightData{}}}));

  auto& level = root.AddComponent<LevelController>();
  auto& doll = root.AddComponent<BotRedLightGreenLight>();
  doll._shootAudioClip = "mg_shot";
  doll._rotateAudioClip = "mg_turn";
  doll._songAudioClip = "mg_song";
  Field(w, doll);
  Doll(w, doll);
  level._bot.Reset(&doll);

  auto& player = Runner<PlayerRedLightGreenLight>("Player", w, {0.0f, 0.0f, -1.6f}, AllSkins(), 0.0f);
  player._runAudioClip = "mg_run";
  YouMarker(player.GetTransform());
  level._player.Reset(&player);
  // The other runners line up across the start in a staggered crowd, each in an outfit of its own.
  const std::vector<TypeSkinEnum> outfits = AllSkins();
  for (int i = 0; i < bots; ++i) {
    // Eight runners to a row. The sand ends at z = -9 and the eighth row reaches back to -8.7, so
    // up to 64 runners start on it.
    const int row = i / 8, column = i % 8;
    // Odd rows shift by half a step. In row 0, column 4 lands at -7 + 4 * 1.85 = 0.4 and is pushed
    // to 1.3; in row 1, column 3 lands at -0.525 and goes to -1.425. So no runner stands within
    // 0.9 of the player's x = 0.
    float x = -kHalfWidth + 1.0f + (static_cast<float>(column) + 0.5f * static_cast<float>(row % 2)) * 1.85f;
    // Room in the middle for the player.
    if (std::abs(x) < 0.9f) x += x < 0.0f ? -0.9f : 0.9f;
    // The stagger within a row is at most 0.4, less than the 1.1 between rows, so rows do not mix
    // and even the foremost runner starts behind the line at z = 0.
    const vec3 at{x, 0.0f, -0.6f - 1.1f * static_cast<float>(row) - 0.2f * static_cast<float>(column % 3)};
    // Since 5 and 9 share no factor, nine runners in a row get nine different outfits: 1, 6, 2, 7,
    // 3, 8, 4, 0, 5, and then 1 again. AllSkins() must therefore hold at least nine entries.
    const TypeSkinEnum skin = outfits[static_cast<size_t>((i * 5 + 1) % 9)];
    auto& runner = Runner<RunnerRedLightGreenLight>("Runner", w, at, {skin}, 0.13f * static_cast<float>(i));
    runner._typeSkinBot = skin;
    level._runners.emplace_back(&runner);
  }

  auto& input = root.AddComponent<modes::minigames::InputController>();
  game._inputController.Reset(&input);
  game._levelController.Reset(&level);
  // Parented to the player, so the celebration appears wherever the player finishes.
  GameObject& cheer = BuildCelebration(&player.GetTransform());
  game._effectsWinTransform = {Handle<GameObject>(&cheer)};
  game._effectsAudioClip = "win";
  return game;
}

}  // namespace hc::app::minigames
