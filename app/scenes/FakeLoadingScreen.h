#pragma once
// A game scene's loading: the controller its orchestrator drives, and the loading screen (template
// "ScreenFakeLoading") made by the scene's screen manager at start.
namespace hc::core {
class FakeLoadingController;
}
namespace hc::ui {
class GUIController;
}

namespace hc::app {

inline constexpr const char* kScreenFakeLoadingTemplate = "ScreenFakeLoading";

// Registers the screen's template once per engine.
void RegisterFakeLoadingTemplate();
// Adds the loading screen to the screens `screens` makes at start and returns the scene's new
// controller for the orchestrator.
core::FakeLoadingController& AddFakeLoading(ui::GUIController& screens);

}  // namespace hc::app
