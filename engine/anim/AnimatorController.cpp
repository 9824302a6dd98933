/*
 * Looks up states and parameters by linear search; the first of duplicate names wins, and a later
 * Add call can invalidate the returned pointer.
 */
#include "engine/anim/AnimatorController.h"

namespace hc::engine {

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
  for (const AnimatorState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
  for (const AnimatorParameter& p : parameters)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace hc::engine
