#pragma once
// A screen-space overlay: the root of a user-interface tree. Its object sits at a scene root; the
// UI system places it over the whole game screen every frame, scaled from the reference resolution
// so that layouts authored for 720 x 1280 fit any window. Canvases draw in ascending sort order,
// and within one canvas children draw in sibling order (later siblings on top).
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace hc::engine {

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 720.0f;
  static constexpr float kReferenceHeight = 1280.0f;

  glm::vec2 ReferenceResolution() const { return _reference; }
  void SetReferenceResolution(glm::vec2 r);
  // 0 matches the width, 1 the height; values between blend the two logarithmically, so a window
  // twice as wide and half as tall keeps the same scale at 0.5. A screen wider than the reference's
  // shape always matches its height, so the whole layout stays on it.
  float MatchWidthOrHeight() const { return _match; }
  void SetMatchWidthOrHeight(float m);
  int SortOrder() const { return _sortOrder; }
  void SetSortOrder(int order) { _sortOrder = order; }

  ~Canvas() override;

  static float ScaleFactorFor(glm::vec2 screen, glm::vec2 reference, float match);
  float ScaleFactor() const { return _scale; }
  // Canvas units of the whole screen.
  glm::vec2 CanvasSize() const;

  // Places the root over a screen of this many pixels; the UI system calls it every frame.
  void FitScreen(int screenWidth, int screenHeight);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Canvases that are active and enabled, in the order they became so. Kept here so the UI pass
  // doesn't have to search every component of a scene (a cookie has thousands) each frame.
  static const std::vector<Canvas*>& Live();

 private:
  glm::vec2 _reference{kReferenceWidth, kReferenceHeight};
  float _match = 0.5f;
  int _sortOrder = 0;
  float _scale = 1.0f;
};

}  // namespace hc::engine
