/*
 * Allocates components from one shared pool, switches them between live and not live, and hands
 * their routines to the current Engine. RefreshLive compares what the flags and the object's
 * active state ask for with _live, and calls a hook only when the two differ.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PoolResource.h"
#include "engine/core/TypeName.h"

namespace hc::engine {

namespace {
PoolResource& Pool() {
  // Never destroyed: components of static engines may outlive any ordering we could pick.
  static auto* pool = new PoolResource();
  return *pool;
}
}  // namespace

void* Component::operator new(std::size_t size) {
  return Pool().allocate(size, alignof(std::max_align_t));
}

// The virtual destructor makes a delete through a base pointer pass the full object's size, so the
// block goes back with the size it was taken with.
void Component::operator delete(void* pointer, std::size_t size) {
  Pool().deallocate(pointer, size, alignof(std::max_align_t));
}

Component::~Component() = default;

Transform& Component::GetTransform() const {
  return _gameObject->GetTransform();
}

std::string Component::TypeName() const {
  return UnqualifiedTypeName(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  RefreshLive();
}

void Component::RefreshLive() {
  const bool want = _awoken && _enabled && !_removed && _gameObject->ActiveInHierarchy();
  if (want == _live) return;
  // Stored before the hook runs, so a hook that calls SetEnabled re-enters with the current state.
  _live = want;
  if (want) {
    Engine::Guard(*this, "OnEnable", [this] { OnEnable(); });
    // OnEnable may have disabled the component again, hence the second look at _live.
    if (!_started && _live) Engine::Current().QueueStart(*this);
  } else {
    Engine::Guard(*this, "OnDisable", [this] { OnDisable(); });
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_gameObject->ActiveInHierarchy() || _removed) {
    Log::Error("Routine couldn't be started because the object '" + _gameObject->Name() + "' is inactive");
    return {};
  }
  Engine& engine = Engine::Current();
  return engine.Routines().Start(*this, std::move(routine), engine.Clock());
}

void Component::StopRoutine(RoutineHandle& handle) {
  if (handle.Valid()) Engine::Current().Routines().Stop(handle.id);
  handle = {};
}

void Component::StopAllRoutines() {
  Engine::Current().Routines().StopOwnedBy(this);
}

}  // namespace hc::engine
