/*
 * Drives a character's animation through one state graph shared by all characters.
 * SharedController builds the graph, and the setters only raise triggers or set values on the
 * animator, which picks the state by the graph's transitions. Without an animator the setters do
 * nothing and CurrentState returns an empty string.
 */
#include "game/modes/minigames/CharacterAnim.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

namespace hc::modes::minigames {

using Mode = engine::AnimatorCondition::Mode;

std::shared_ptr<const engine::AnimatorController> CharacterAnim::SharedController() {
  // Built on the first call and const from then on; whoever asks gets the same graph, so a change
  // here affects every character that uses it.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger(DEATH_PARAM);
    c->AddTrigger(IDLE_PARAM);
    c->AddTrigger(WIN_PARAM);
    c->AddTrigger(JUMP_PARAM);
    c->AddTrigger(END_JUMP_PARAM);
    c->AddTrigger(START_PARAM);
    c->AddBool(MOVE_PARAM);
    c->AddFloat(INDEX_FREEZE_PARAM);
    c->AddState(kIdleState, 1.6f);
    c->AddState(kRunState, 0.5f);
    c->AddState(kDeadState, 0.6f, false);
    c->AddState(kWinState, 0.7f);
    c->AddState(kJumpState, 1.0f, false);
    c->AddState(kPullState, 0.8f);
    // The ends come first: a character shot while it runs falls, whatever else was asked.
    c->AddTransition("", kDeadState, {{DEATH_PARAM}});
    c->AddTransition("", kWinState, {{WIN_PARAM}});
    c->AddTransition("", kJumpState, {{JUMP_PARAM}});
    // The jump does not lead back to idle by itself: END_JUMP_PARAM has to be triggered, or one of
    // the any-state triggers has to take over.
    c->AddTransition(kJumpState, kIdleState, {{END_JUMP_PARAM}});
    c->AddTransition("", kPullState, {{START_PARAM}});
    c->AddTransition("", kIdleState, {{IDLE_PARAM}});
    // Running follows a bool, not a trigger: the character runs while MOVE_PARAM is true and falls
    // back to idle when it turns false.
    c->AddTransition(kIdleState, kRunState, {{MOVE_PARAM, Mode::If}});
    c->AddTransition(kRunState, kIdleState, {{MOVE_PARAM, Mode::IfNot}});
    return c;
  }();
  return controller;
}

void CharacterAnim::SetIdleState() {
  Trigger(IDLE_PARAM);
}

void CharacterAnim::SetWinState() {
  // Cleared so that a later return to idle does not go straight on to running.
  SetBool(MOVE_PARAM, false);
  Trigger(WIN_PARAM);
}

void CharacterAnim::SetDeathState() {
  SetBool(MOVE_PARAM, false);
  Trigger(DEATH_PARAM);
}

void CharacterAnim::Pause() {
  if (engine::Animator* animator = _animator.Get()) animator->SetSpeed(0.0f);
}

void CharacterAnim::Resume() {
  // Sets normal speed, not the speed before Pause.
  if (engine::Animator* animator = _animator.Get()) animator->SetSpeed(1.0f);
}

const std::string& CharacterAnim::CurrentState() const {
  // Static, because the method returns a reference that has to outlive the call.
  static const std::string none;
  const engine::Animator* animator = _animator.Get();
  return animator ? animator->CurrentState() : none;
}

void CharacterAnim::Trigger(const char* name) {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(name);
}

void CharacterAnim::SetBool(const char* name, bool value) {
  if (engine::Animator* animator = _animator.Get()) animator->SetBool(name, value);
}

void CharacterAnim::SetFloat(const char* name, float value) {
  if (engine::Animator* animator = _animator.Get()) animator->SetFloat(name, value);
}

}  // namespace hc::modes::minigames
