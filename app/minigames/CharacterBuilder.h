#pragma once
// The mini-games' little character: a round-headed figure with arms and legs on bones, dressed in
// any of nine outfits (a mint tracksuit, a bee, a tomato, a ninja, an astronaut, a pirate, a frog,
// a chef and a robot), each made of coloured low-poly parts that share one material so a crowd
// draws in a few batches.
//
//   auto& runner = MakeCharacter<redlight::PlayerRedLightGreenLight, redlight::PlayerAnim>(
//       "Player", &world, {.skins = AllSkins(), .freezePoses = true});
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "game/modes/minigames/CharacterAnim.h"
#include "game/modes/minigames/Player.h"
#include "game/profile/TypeSkinEnum.h"

namespace hc::engine {
class Transform;
}

namespace hc::app::minigames {

struct CharacterLook {
  // Outfits to build; the first is worn at once.
  std::vector<profile::TypeSkinEnum> skins{profile::TypeSkinEnum::Skin1};
  // A capsule and a physics body (kinematic until the game says otherwise).
  bool body = true;
  bool kinematic = false;
  // Standing still shows one of the statue poses.
  bool freezePoses = false;
  // Where in its cycles the character starts, so a crowd does not move in step.
  float phase = 0.0f;
};

// The capsule's size; the character's origin is the capsule's centre, its feet kHalfHeight below.
inline constexpr float kCharacterRadius = 0.28f;
inline constexpr float kCharacterHeight = 1.5f;
inline constexpr float kCharacterHalfHeight = kCharacterHeight * 0.5f;

std::vector<profile::TypeSkinEnum> AllSkins();
// The main colour of an outfit (for markers and icons that stand for it).
glm::vec4 SkinColour(profile::TypeSkinEnum skin);

// Builds the body on `player`'s object: bones, outfits, the animation machine and the pose.
void BuildCharacter(modes::minigames::Player& player, modes::minigames::CharacterAnim& anim,
                    const CharacterLook& look);

template <class P, class A>
P& MakeCharacter(const std::string& name, engine::Transform* parent, const CharacterLook& look) {
  engine::GameObject& root = engine::GameObject::Create(name, parent);
  P& player = root.AddComponent<P>();
  A& anim = root.AddComponent<A>();
  BuildCharacter(player, anim, look);
  return player;
}

}  // namespace hc::app::minigames
