#pragma once
// The banner height arithmetic shared by the strip behind the banner and the offset that keeps the
// interface clear of it. Platforms may report no dpi (0, or nothing sensible) and a window may be
// minimised to no height at all; neither may turn into an infinite or NaN layout.
namespace hc::ads {

class BannerHeight {
 public:
  // The density every phone layout is drawn for; assumed when the platform reports none.
  static constexpr float kBaseDpi = 160.0f;

  // A usable dpi: the reported one when it is a finite positive number, else kBaseDpi.
  static float SaneDpi(float dpi);
  // Pixels of a banner `dp` density-independent units high on a screen of `dpi`, to the nearest
  // whole pixel, halves to even.
  static float PixelDefault(float dp, float dpi);
  // Canvas units of `pixels` on a canvas `canvasPixelHeight` pixels high whose reference height is
  // `referenceHeight`, times `multiplier`. 0 while the canvas has no height.
  static float ToCanvasUnits(float pixels, float canvasPixelHeight, float referenceHeight, float multiplier);
};

}  // namespace hc::ads
