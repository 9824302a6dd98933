/*
 * Builds the tug of war's world and wires up its game component. The fields, the moat and the
 * backdrop stand still, while three pullers a side and the rope hang from one platform object that
 * the level controller receives. The rope runs along z, with the player's team on the negative
 * side and the rivals on the positive one. The controller also gets the win and fail marks, both
 * teams and the camera point, and the game gets the controller, the input and the win effect. Root
 * and world are returned switched off.
 */
#include <array>

#include "app/minigames/CharacterBuilder.h"
#include "app/minigames/MiniGameWorlds.h"
#include "app/minigames/Props.h"
#include "app/templates/Celebration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/modes/minigames/tugwar/BotTugWar.h"
#include "game/modes/minigames/tugwar/InputController.h"
#include "game/modes/minigames/tugwar/LevelController.h"
#include "game/modes/minigames/tugwar/PlayerAnim.h"
#include "game/modes/minigames/tugwar/PlayerTugWar.h"
#include "game/modes/minigames/tugwar/TugWarConfig.h"
#include "game/modes/minigames/tugwar/TugWarGame.h"

namespace hc::app::minigames {
namespace {

using namespace hc::engine;
using namespace hc::modes::minigames::tugwar;
using glm::vec3;
using glm::vec4;
using profile::TypeSkinEnum;

constexpr vec4 kEarth{0.62f, 0.42f, 0.28f, 1.0f};
constexpr vec4 kGrass{0.5f, 0.8f, 0.36f, 1.0f};
// Blue and red have the same values as kTeamBlue and kTeamRed in TugWarScreenTemplate.cpp; change
// them together, or the flags no longer match the meter.
constexpr vec4 kBlue{0.27f, 0.6f, 0.96f, 1.0f};
constexpr vec4 kRed{0.93f, 0.3f, 0.3f, 1.0f};
// The pit between the two fields, across the world's z axis.
constexpr float kPitHalf = 1.5f;
// Where the leads stand from the rope's middle, and how far behind each other the teams line up.
constexpr float kLead = 2.2f;
constexpr float kSpacing = 0.9f;
// The rope's middle moves this far to either side between 0 and 100.
constexpr float kTravel = 1.75f;

// Builds one team's ground; side is -1 or 1 and mirrors every z. The grass runs from 1.5 to 14
// units from the middle, so it is 12.5 long and centred at side * 7.75. Its box is 0.4 high around
// y -0.2, which puts the surface at y 0.
void Field(Transform& world, float side) {
  const float from = kPitHalf, to = 14.0f, mid = side * (from + to) * 0.5f, length = to - from;
  props::SolidBox(world, "Grass", kGrass, {0.0f, -0.2f, mid}, {11.0f, 0.4f, length}, props::Grass());
  // The cliff's top, -3.6 + 3.2 = -0.4, meets the underside of the grass. Shifting it by 0.02
  // brings its face to 1.48 from the middle, just ahead of the grass edge at 1.5, and the strata
  // reach 1.46, so they stand out from it.
  props::SolidBox(world, "Cliff", kEarth, {0.0f, -3.6f, mid - side * 0.02f}, {10.9f, 6.4f, length},
                  props::Sand());
  // Layers of rock down the wall that faces the pit.
  for (auto [y, shade] : {std::pair{-1.1f, 0.82f}, std::pair{-2.4f, 0.7f}, std::pair{-3.9f, 0.6f}})
    props::Shape(world, "Stratum", props::Cube(), kEarth * glm::vec4(shade, shade, shade, 1.0f),
                 {0.0f, y, side * (from - 0.01f)}, {10.95f, 0.5f, 0.06f});
  // A chalk line at the edge of the pit.
  props::Shape(world, "EdgeLine", props::Cube(), {0.98f, 0.97f, 0.92f, 1.0f},
               {0.0f, 0.005f, side * (from + 0.15f)}, {10.0f, 0.02f, 0.16f});
  // The negative side belongs to the player, hence blue.
  const vec4 team = side < 0.0f ? kBlue : kRed;
  for (float x : {-4.6f, 4.6f}) {
    props::Fence(world, {x, 0.0f, side * (from + 0.6f)}, {x, 0.0f, side * 12.0f}, {0.95f, 0.9f, 0.8f, 1.0f});
    props::Flag(world, {x, 0.0f, side * (from + 0.4f)}, team, 2.4f);
    props::Bunting(world, {x, 2.1f, side * (from + 0.4f)}, {x, 2.1f, side * 7.0f}, 0.35f);
  }
  props::Tree(world, {-6.4f, 0.0f, side * 3.5f}, 1.2f);
  props::Pine(world, {6.6f, 0.0f, side * 4.5f}, 1.1f);
  props::Tree(world, {6.2f, 0.0f, side * 9.5f}, 1.4f);
  props::Pine(world, {-6.8f, 0.0f, side * 10.5f}, 1.3f);
}

void Scenery(Transform& world) {
  Field(world, -1.0f);
  Field(world, 1.0f);
  // Deep down in the pit: water, and a few rocks.
  // A moat down in the pit, with a few rocks sticking out.
  props::Shape(world, "Water", props::Cube(), {0.28f, 0.6f, 0.92f, 1.0f}, {0.0f, -1.3f, 0.0f},
               {11.0f, 0.2f, kPitHalf * 2.0f});
  // z is a quarter of x, so the rocks lie on a diagonal from -0.875 to 1.0 and stay inside the
  // moat's half width of 1.5.
  for (float x : {-3.5f, -1.0f, 2.2f, 4.0f})
    props::Shape(world, "Rock", props::Ball(), {0.56f, 0.55f, 0.6f, 1.0f}, {x, -1.25f, 0.25f * x},
                 {0.7f, 0.35f, 0.5f});
  // Far hills and clouds behind the other team.
  props::Shape(world, "Hill", props::Ball(), {0.42f, 0.72f, 0.38f, 1.0f}, {-14.0f, -4.0f, 48.0f},
               {30.0f, 8.0f, 8.0f});
  props::Shape(world, "Hill", props::Ball(), {0.36f, 0.66f, 0.34f, 1.0f}, {16.0f, -4.5f, 54.0f},
               {34.0f, 9.0f, 8.0f});
  props::Cloud(world, {-7.0f, 10.0f, 34.0f}, 2.0f);
  props::Cloud(world, {6.0f, 12.0f, 40.0f}, 2.6f);
  props::Cloud(world, {14.0f, 9.0f, 30.0f}, 1.5f);
}

// Makes one puller of type T on the platform and fills in the fields it plays with. Positions and
// angles are local to the platform, so the puller slides along with it. A facing of 0 looks along
// +z and 180 looks back; fall is the velocity stored for the losing throw.
template <class T>
T& Puller(const std::string& name, Transform& pullers, float z, float x, float facing, float phase,
          std::vector<TypeSkinEnum> skins, const vec3& fall) {
  T& puller = MakeCharacter<T, PlayerAnim>(
      name, &pullers, {.skins = std::move(skins), .body = true, .kinematic = true, .phase = phase});
  Transform& t = puller.GetTransform();
  // The character is placed by its middle, so half its height puts the feet on the grass at y 0.
  t.SetLocalPosition({x, kCharacterHalfHeight, z});
  t.SetLocalEulerAngles({0.0f, facing, 0.0f});
  // The type of puller depends on T, so the compiler needs the word template before GetComponent
  // and its type argument.
  puller._playerAnim.Reset(puller.GetGameObject().template GetComponent<PlayerAnim>());
  puller._rigidbody.Reset(puller.GetGameObject().template GetComponent<Rigidbody>());
  puller._fallVelocity = fall;
  puller._deadAudioClip = "mg_fall";
  return puller;
}

}  // namespace

TugWarGame& BuildTugWar(Transform& parent) {
  GameObject& root = GameObject::Create("TugWar", &parent);
  // Switched off before the first component goes on, so the whole tree is wired while inactive.
  root.SetActive(false);
  auto& game = root.AddComponent<TugWarGame>();
  game._typeMiniGame = profile::TypeMiniGameEnum::TugWar;
  GameObject& world = GameObject::Create("TugWarWorld", &root.GetTransform());
  world.SetActive(false);
  game._worldTransform.Reset(&world);
  Transform& w = world.GetTransform();
  Scenery(w);

  auto config = Resources::Load<TugWarConfig>("minigames/TugWarConfig");
  // A missing config is logged and replaced by one holding a single default TugWarData, so the
  // game gets a config object either way.
  if (!config) Log::Error("The tug of war plays its default level");
  game._tugWarConfig = std::make_shared<const TugWarConfig>(config.value_or(TugWarConfig{{TugWarData{}}}));

  // Both teams and the rope ride one platform that slides along the rope.
  GameObject& pullers = GameObject::Create("Pullers", &w);
  Transform& p = pullers.GetTransform();
  auto& level = root.AddComponent<LevelController>();
  level._mainPlayersTransform.Reset(&p);
  // The player's team wins by dragging the platform toward itself, so the win mark is on the
  // negative side. With the platform there, the rivals stand at 2.2 - 1.75 = 0.45, 1.35 and 2.25:
  // the first two are over the pit, whose edge is at 1.5, and the last is still on the grass. The
  // fail mark mirrors this.
  GameObject& winMark = GameObject::Create("WinMark", &w);
  winMark.GetTransform().SetLocalPosition({0.0f, 0.0f, -kTravel});
  GameObject& failMark = GameObject::Create("FailMark", &w);
  failMark.GetTransform().SetLocalPosition({0.0f, 0.0f, kTravel});
  level._winTransform.Reset(&winMark.GetTransform());
  level._failTransform.Reset(&failMark.GetTransform());
  // Hangs from the world, not from the platform, so the camera point stays put while the teams
  // slide.
  GameObject& centre = GameObject::Create("CenterCamera", &w);
  centre.GetTransform().SetLocalPosition({0.0f, 0.8f, 0.6f});
  level._centerCamera.Reset(&centre.GetTransform());
  level._addProgressAudioClip = {"mg_pull_1", "mg_pull_2", "mg_pull_3"};

  // The player's team faces the pit from the near side; the losers are thrown toward it, the ones
  // further back a little harder, so everybody lands in the water.
  const std::array<TypeSkinEnum, 2> helpers{TypeSkinEnum::Skin7, TypeSkinEnum::Skin5};
  // The loop below reads rivals by i and helpers by i - 1, so the array sizes have to follow its
  // count of three a side.
  const std::array<TypeSkinEnum, 3> rivals{TypeSkinEnum::Skin9, TypeSkinEnum::Skin4, TypeSkinEnum::Skin6};
  // Rank 0 is the lead and gets (0, 3.2, 0.8); rank 2 gets 4.0 both upward and toward the pit.
  // towardPit is the sign of that direction: 1 for the player's team, -1 for the rivals.
  auto fall = [](int rank, float towardPit) {
    return vec3(0.0f, 3.2f + 0.4f * static_cast<float>(rank),
                towardPit * (0.8f + 1.6f * static_cast<float>(rank)));
  };
  for (int i = 0; i < 3; ++i) {
    // The ranks stand at 2.2, 3.1 and 4.0, with x going -0.12, 0.18, -0.12 so that they alternate
    // across the rope. Rivals take -x because they are turned around, which gives them the same
    // offset as seen from their own side.
    const float z = kLead + kSpacing * static_cast<float>(i), x = (i % 2 ? 0.18f : -0.12f);
    if (i == 0) {
      // The player's model carries all the skins, while each bot gets just the one it wears.
      auto& player = Puller<PlayerTugWar>("Player", p, -z, x, 0.0f, 0.0f, AllSkins(), fall(i, 1.0f));
      level._player.Reset(&player);
    } else {
      // Phases are 0 for the player, 0.3 and 0.6 for the mates, and 0.15, 0.45 and 0.75 for the
      // rivals, so no two pullers share one.
      auto& mate = Puller<BotTugWar>("Teammate", p, -z, x, 0.0f, 0.3f * static_cast<float>(i),
                                     {helpers[static_cast<size_t>(i - 1)]}, fall(i, 1.0f));
      mate._typeSkinBot = helpers[static_cast<size_t>(i - 1)];
      level._playerTeam.push_back(Handle<PlayerTugWar>(&mate));
    }
    auto& rival =
        Puller<BotTugWar>(i == 0 ? "Bot" : "Rival", p, z, -x, 180.0f, 0.15f + 0.3f * static_cast<float>(i),
                          {rivals[static_cast<size_t>(i)]}, fall(i, -1.0f));
    rival._typeSkinBot = rivals[static_cast<size_t>(i)];
    // Leads have fields of their own, _player and _bot; the team lists hold only the two behind
    // them.
    if (i == 0)
      level._bot.Reset(&rival);
    else
      level._botTeam.push_back(Handle<PlayerTugWar>(&rival));
  }
  // The column is stretched along its y axis, then turned 90 degrees about x to lie along z
  // between the teams.
  props::Shape(p, "Rope", props::Column(), {0.86f, 0.7f, 0.46f, 1.0f}, {0.0f, 0.86f, 0.0f},
               {0.07f, 9.0f, 0.07f}, {90.0f, 0.0f, 0.0f});
  // Sits at the platform's middle, so its place over the pit shows how far the rope has moved.
  props::Shape(p, "RopeFlag", props::Cube(), {1.0f, 0.82f, 0.2f, 1.0f}, {0.0f, 0.62f, 0.0f},
               {0.04f, 0.42f, 0.32f});

  auto& input = root.AddComponent<InputController>();
  game._inputController.Reset(&input);
  game._levelController.Reset(&level);
  GameObject& cheer = BuildCelebration(&w);
  // On the player's side of the pit, and fixed to the world rather than the platform.
  cheer.GetTransform().SetLocalPosition({0.0f, 0.5f, -3.0f});
  game._effectsWinTransform = {Handle<GameObject>(&cheer)};
  game._effectsAudioClip = "win";
  return game;
}

}  // namespace hc::app::minigames
