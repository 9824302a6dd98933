#pragma once
// What an adapter's plain-object controllers borrow from the long-lived advertising service: timed
// routines that survive scene changes, and instances of templates (the countdown popup, the
// display-ad canvas).
#include <string>

#include "engine/core/Routine.h"

namespace hc::engine {
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::ads {

class IAdsServiceHost {
 public:
  virtual ~IAdsServiceHost() = default;
  // Null (logged) when no template has that name.
  virtual engine::GameObject* InstantiateTemplate(const std::string& name, engine::Transform* parent) = 0;
  virtual engine::RoutineHandle StartHostRoutine(engine::Routine routine) = 0;
  virtual void StopHostRoutine(engine::RoutineHandle& handle) = 0;
  virtual bool IsHostRoutineRunning(engine::RoutineHandle handle) const = 0;
};

}  // namespace hc::ads
