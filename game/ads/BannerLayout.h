#pragma once
// The height, in canvas units, the interface keeps free for the banner: none with ads disabled;
// else the largest of the requested height, the height assumed before the network reports one
// and the network's own, in pixels, converted to the canvas and raised by the multiplier.
namespace hc::engine {
class Canvas;
class Component;
}  // namespace hc::engine

namespace hc::ads {

class AdsService;
struct BannerConfig;

class BannerLayout {
 public:
  static float HeightUnits(float requested, const BannerConfig& config, const AdsService* service,
                           const engine::Canvas* canvas);
  // The canvas above `component`, or null.
  static engine::Canvas* CanvasOf(const engine::Component& component);
};

}  // namespace hc::ads
