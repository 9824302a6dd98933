#pragma once
// The shop's 3D stage, far off the table where the main camera never looks: every needle on a
// turning stand before its camera, and a cookie that wears the selected skin before its own.
namespace hc::engine {
class Transform;
}

namespace hc::ui {
class ShopViewModelController;
}

namespace hc::app {

ui::ShopViewModelController& BuildShopPreview(engine::Transform* parent);

}  // namespace hc::app
