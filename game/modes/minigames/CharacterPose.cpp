/*
 * Poses a character by code instead of from clips. LateUpdate reads the animator's state and
 * normalized time, works out a hip height and joint angles for that state, and Apply writes them
 * to the bone transforms. Each state's branch passes the full set of values, so nothing of the
 * previous pose lingers and a change of state shows at once, without a blend.
 */
#include "game/modes/minigames/CharacterPose.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/modes/minigames/CharacterAnim.h"

namespace hc::modes::minigames {
namespace {

constexpr float kTau = 6.2831853f;

// Sets the bone's whole local rotation, with yaw at zero, so a turn given to it elsewhere is lost.
// An unset bone is skipped.
void Turn(const engine::Handle<engine::Transform>& bone, float pitch, float roll = 0.0f) {
  if (engine::Transform* t = bone.Get()) t->SetLocalEulerAngles({pitch, 0.0f, roll});
}

// Smoothstep: slow at both ends and flat outside 0 to 1, so a finished move holds its last pose.
// Ease(0.25) is 0.0625 * 2.5, about 0.16.
float Ease(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void CharacterPose::Apply(float hipsHeight, float hipsPitch, float torsoPitch, float headPitch,
                          float armLPitch, float armLRoll, float armRPitch, float armRRoll, float legLPitch,
                          float legRPitch) {
  if (engine::Transform* hips = _bones.hips.Get()) {
    // Only the height is replaced; the sideways and forward position of the hips is kept.
    glm::vec3 p = hips->LocalPosition();
    p.y = hipsHeight;
    hips->SetLocalPosition(p);
    hips->SetLocalEulerAngles({hipsPitch, 0.0f, 0.0f});
  }
  Turn(_bones.torso, torsoPitch);
  Turn(_bones.head, headPitch);
  Turn(_bones.armL, armLPitch, armLRoll);
  Turn(_bones.armR, armRPitch, armRRoll);
  Turn(_bones.legL, legLPitch);
  Turn(_bones.legR, legRPitch);
}

void CharacterPose::LateUpdate() {
  const engine::Animator* animator = _animator.Get();
  if (!animator) return;
  const std::string& state = animator->CurrentState();
  const float n = animator->NormalizedTime();
  // Folds the running time into one cycle: n = 2.75 with a phase of 0.5 gives 0.25, where s peaks
  // at 1.
  const float cycle = std::fmod(n + _phase, 1.0f);
  const float s = std::sin(cycle * kTau);
  // Hip height of a standing character, in the visual root's space.
  constexpr float kStand = 0.55f;

  if (state == CharacterAnim::kRunState) {
    // The absolute cosine lifts the body twice per cycle, as the legs pass each other (s = 0), and
    // lets it sink at full stride.
    const float bob = std::abs(std::cos(cycle * kTau)) * 0.06f;
    // Each arm swings against the leg on its own side.
    Apply(kStand + bob, 0.0f, 12.0f, -6.0f, 40.0f * s, -8.0f, -40.0f * s, 8.0f, -38.0f * s, 38.0f * s);
  } else if (state == CharacterAnim::kDeadState) {
    // Falls on its back within the first half of the state and stays there, arms flung out.
    const float k = Ease(n * 2.0f);
    // Uses n without the phase, so the fall starts upright. At k = 1 the hips are at 0.55 - 0.38 =
    // 0.17.
    Apply(kStand - 0.38f * k, -88.0f * k, 0.0f, -10.0f * k, -20.0f * k, -70.0f * k, -20.0f * k, 70.0f * k,
          -30.0f * k, 10.0f * k);
  } else if (state == CharacterAnim::kWinState) {
    // Only the positive half of the wave lifts, so the character stands on the ground for the
    // other half.
    const float hop = std::max(0.0f, s) * 0.22f;
    Apply(kStand + hop, 0.0f, -6.0f, -8.0f, -160.0f + 14.0f * s, -20.0f, -160.0f - 14.0f * s, 20.0f,
          -10.0f * std::max(0.0f, s), -10.0f * std::max(0.0f, s));
  } else if (state == CharacterAnim::kJumpState) {
    // The crouch is complete a quarter of the way into the state.
    const float k = Ease(n * 4.0f);
    Apply(kStand - 0.05f * k, 0.0f, 18.0f * k, -10.0f * k, -120.0f * k, -15.0f, -120.0f * k, 15.0f,
          -35.0f * k, -20.0f * k);
  } else if (state == CharacterAnim::kPullState) {
    // Leaning away from the rope with both hands on it, giving a tug now and then.
    const float tug = std::max(0.0f, std::sin(cycle * kTau * 2.0f)) * 6.0f;
    // With tug between 0 and 6, the hips lean from -18 to -24 degrees and the left leg goes from
    // -28 to -31.
    Apply(kStand - 0.06f, -18.0f - tug, -6.0f, 8.0f, -78.0f, 12.0f, -78.0f, -12.0f, -28.0f - tug * 0.5f,
          22.0f);
  } else if (_freezePoses) {
    // A statue: which one comes from the value the idle hook chose.
    const int pose =
        std::clamp(static_cast<int>(animator->GetFloat(CharacterAnim::INDEX_FREEZE_PARAM) * 3.0f), 0, 2);
    // A value of 0.5 gives pose 1; exactly 1.0 would give 3 and is clamped to pose 2.
    if (pose == 0)
      Apply(kStand, 0.0f, 8.0f, 0.0f, 35.0f, -10.0f, -45.0f, 10.0f, -40.0f, 25.0f);
    else if (pose == 1)
      Apply(kStand, 0.0f, -4.0f, -6.0f, -10.0f, -80.0f, -10.0f, 80.0f, 0.0f, -30.0f);
    else
      Apply(kStand - 0.03f, 0.0f, 14.0f, 4.0f, -150.0f, -10.0f, -30.0f, 20.0f, -20.0f, 30.0f);
  } else {
    const float breathe = std::sin((n + _phase) * kTau) * 0.012f;
    Apply(kStand + breathe, 0.0f, 2.0f * std::sin((n + _phase) * kTau), 0.0f, 4.0f * s, -6.0f, -4.0f * s,
          6.0f, 0.0f, 0.0f);
  }
}

}  // namespace hc::modes::minigames
