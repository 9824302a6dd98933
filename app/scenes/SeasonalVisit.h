#pragma once
// A holiday visit of the main scene "game_universal": the game manager's type is a holiday, so the
// scene gets that mode's screens and its orchestrator instead of the main mode's. The scenes
// "game_halloween_mode" and "game_christmas_mode" build the same visit straight away at any date
// (for `--scene` and scripts); leaving them goes back through "loading" as usual.
#include <optional>
#include <string>
#include <vector>

#include "game/base/TypeGameEnum.h"

namespace hc::engine {
class Camera;
class Scene;
class SceneManager;
class Transform;
}  // namespace hc::engine

namespace hc::carving {
class InputsController;
class PoolManager;
class ToolController;
}  // namespace hc::carving

namespace hc::ui {
class GUIController;
}

namespace hc::app {

inline constexpr const char* kHalloweenModeScene = "game_halloween_mode";
inline constexpr const char* kChristmasModeScene = "game_christmas_mode";

// The holiday this visit of the main scene plays, if any.
std::optional<base::TypeGameEnum> HolidayOfVisit();
// The screens of a holiday visit.
std::vector<std::string> HolidayVisitTemplates(base::TypeGameEnum holiday);

// What the main scene has built that a holiday visit shares.
struct HolidaySceneParts {
  engine::Transform* world = nullptr;
  engine::Transform* scenery = nullptr;
  engine::Transform* controllers = nullptr;
  engine::Camera* camera = nullptr;
  carving::InputsController* inputs = nullptr;
  carving::PoolManager* pool = nullptr;
  carving::ToolController* tools = nullptr;
  ui::GUIController* screens = nullptr;
};
// The holiday's level controller, location, upgrades, skins, shop view and orchestrator.
void AddHolidayGame(base::TypeGameEnum holiday, const HolidaySceneParts& parts);

void RegisterHolidayScenes(engine::SceneManager& scenes);

}  // namespace hc::app
