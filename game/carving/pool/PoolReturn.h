#pragma once
// The end of a pooled effect's life, the same for crumbs and coins: its timer stops and the
// callback the taker gave hands it back, once. Without a callback the effect stays where it is.
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace hc::carving {

inline void ReturnToPool(engine::Component& effect, engine::RoutineHandle& life,
                         std::function<void(engine::GameObject&)>& onDestroyAction) {
  if (life.Valid()) effect.StopRoutine(life);
  if (!onDestroyAction) {
    engine::Log::Error("Action is null!");
    return;
  }
  auto action = std::move(onDestroyAction);
  onDestroyAction = nullptr;
  action(effect.GetGameObject());
}

}  // namespace hc::carving
