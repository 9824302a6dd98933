#pragma once
// The one look of the game's loading screens, the boot's and every game scene's: honey background,
// the honeycomb logo under the game's name, "Loading…", the honey bar and a carving tip.
namespace hc::engine {
class RectTransform;
class Transform;
}  // namespace hc::engine

namespace hc::app {

struct LoadingLook {
  // The bar's groove; the caller puts its fill (an image or a slider's fill) inside.
  hc::engine::RectTransform* barGroove = nullptr;
};

// Builds the look over the whole of `root` (a rectangle stretched over the screen).
LoadingLook BuildLoadingLook(hc::engine::Transform& root);

}  // namespace hc::app
