#pragma once
// The stage the win screen photographs an outfit on: one model of the character per outfit, a
// camera that only draws when asked, all on a layer of their own far below the mini-game worlds.
namespace hc::engine {
class Transform;
}
namespace hc::modes::minigames {
class SkinController;
}

namespace hc::app::minigames {

inline constexpr int kPreviewLayer = 12;

modes::minigames::SkinController& BuildSkinPreview(engine::Transform* parent);

}  // namespace hc::app::minigames
