#pragma once
// "ui_demo": every widget of the interface toolkit on one screen, with texts in English, Russian,
// Chinese and Japanese; the toolkit's living example and the scene its end-to-end test photographs.
namespace hc::engine {
class Scene;
}

namespace hc::app {

constexpr const char* kUiDemoScene = "ui_demo";
void BuildUiDemoScene(hc::engine::Scene& scene);

}  // namespace hc::app
