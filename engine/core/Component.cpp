#include "engine/core/Component.h"

#include <memory_resource>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace hc::engine {

namespace {
std::pmr::unsynchronized_pool_resource& Pool() {
  // Never destroyed: components of static engines may outlive any ordering we could pick.
  static auto* pool = new std::pmr::unsynchronized_pool_resource();
  return *pool;
}
}  // namespace

void* Component::operator new(std::size_t size) {
  return Pool().allocate(size, alignof(std::max_align_t));
}

void Component::operator delete(void* pointer, std::size_t size) {
  Pool().deallocate(pointer, size, alignof(std::max_align_t));
}

Component::~Component() = default;

Transform& Component::GetTransform() const {
  return gameObject_->GetTransform();
}

std::string Component::TypeName() const {
  return UnqualifiedTypeName(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshLive();
}

void Component::RefreshLive() {
  const bool want = awoken_ && enabled_ && !removed_ && gameObject_->ActiveInHierarchy();
  if (want == live_) return;
  live_ = want;
  if (want) {
    Engine::Guard(*this, "OnEnable", [this] { OnEnable(); });
    if (!started_ && live_) Engine::Current().QueueStart(*this);
  } else {
    Engine::Guard(*this, "OnDisable", [this] { OnDisable(); });
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_->ActiveInHierarchy() || removed_) {
    Log::Error("Routine couldn't be started because the object '" + gameObject_->Name() + "' is inactive");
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
