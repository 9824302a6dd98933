/*
 * Turns a list of scale requests into one clock value. Changes to the list end in Apply, which
 * recomputes the minimum from scratch, so requests can be released in any order.
 */
#include "engine/core/TimeScaleOwner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace hc::engine {
namespace {

float Sanitize(float scale) {
  // NaN must be caught first: both of clamp's comparisons are false for it, so clamp would hand it
  // back.
  if (std::isnan(scale)) return 0.0f;
  return std::clamp(scale, 0.0f, 1.0f);
}

}  // namespace

TimeScaleOwner::Id TimeScaleOwner::Request(const Object& owner, float scale) {
  const Id id = ++_lastId;
  _requests.push_back({id, Handle<const Object>(&owner), Sanitize(scale)});
  Apply();
  return id;
}

void TimeScaleOwner::Change(Id id, float scale) {
  for (Entry& e : _requests)
    if (e.id == id) {
      e.scale = Sanitize(scale);
      Apply();
      return;
    }
}

void TimeScaleOwner::Release(Id id) {
  const auto removed = std::erase_if(_requests, [id](const Entry& e) { return e.id == id; });
  if (removed) Apply();
}

bool TimeScaleOwner::IsLive(Id id) const {
  return std::any_of(_requests.begin(), _requests.end(), [id](const Entry& e) { return e.id == id; });
}

void TimeScaleOwner::DropStale() {
  if (std::erase_if(_requests, [](const Entry& e) { return !e.owner; })) Apply();
}

void TimeScaleOwner::Clear() {
  _requests.clear();
  Apply();
}

float TimeScaleOwner::Effective() const {
  // With requests 0.5 and 0 the result is 0; once the 0 is released it becomes 0.5.
  float scale = 1.0f;
  for (const Entry& e : _requests) scale = std::min(scale, e.scale);
  return scale;
}

void TimeScaleOwner::Apply() {
  _clock.timeScale = Effective();
}

}  // namespace hc::engine
