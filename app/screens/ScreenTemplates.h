#pragma once
// The screens every game scene shares and the screen canvas they live on.
//
//   RegisterScreenTemplates();                        // once, with the other templates
//   AddScreenController({kQuitPopupTemplate, kToastTemplate, ...});   // in a scene builder
#include <string>
#include <vector>

namespace hc::ui {
class GUIController;
}

namespace hc::app::screens {

inline constexpr const char* kQuitPopupTemplate = "ScreenMessageExit";
inline constexpr const char* kToastTemplate = "ToastMessage";

void RegisterScreenTemplates();

// A canvas above the heads-up display with a screen controller that makes `templates` at start.
ui::GUIController& AddScreenController(std::vector<std::string> templates);

}  // namespace hc::app::screens
