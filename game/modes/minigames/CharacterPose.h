#pragma once
// Moves the character's limbs from the state its animation machine is in: a breathing idle, a run
// cycle, frozen statues, a fall on the back, a cheering hop, a crouched jump and a lean on the
// rope. The bones are the pivots every outfit's parts hang from, so a change of outfit keeps the
// pose.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class Animator;
class Transform;
}  // namespace hc::engine

namespace hc::modes::minigames {

class CharacterPose : public engine::Component {
 public:
  struct Bones {
    engine::Handle<engine::Transform> hips, torso, head, armL, armR, legL, legR;
  };

  // Configured.
  engine::Handle<engine::Animator> _animator;
  Bones _bones;
  // Red light, green light: standing still is a statue, one of a few, chosen by the "Freeze" value.
  bool _freezePoses = false;
  // A phase offset so a crowd does not move in step.
  float _phase = 0.0f;

  void LateUpdate() override;

 private:
  void Apply(float hipsHeight, float hipsPitch, float torsoPitch, float headPitch, float armLPitch,
             float armLRoll, float armRPitch, float armRRoll, float legLPitch, float legRPitch);
};

}  // namespace hc::modes::minigames
