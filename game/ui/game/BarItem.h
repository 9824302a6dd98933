#pragma once
// One step of the location strip, shown by one of three views.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/game/BarItemType.h"

namespace hc::engine {
class GameObject;
}

namespace hc::ui {

class BarItem : public engine::Component {
 public:
  void SetView(BarItemType type);
  void DisableAll();
  // The view shown, or nothing after DisableAll.
  bool IsShown(BarItemType type) const;

  engine::Handle<engine::GameObject> enabledView;
  engine::Handle<engine::GameObject> disabledView;
  engine::Handle<engine::GameObject> activeView;
};

}  // namespace hc::ui
