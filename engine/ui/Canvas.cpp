/*
 * Fits a canvas to the screen and keeps the shared list of enabled canvases. Awake does a first
 * fit from the application's screen size, and later FitScreen calls redo the scale, position and
 * rect size. OnEnable and OnDisable edit one function-local static list, which Live hands out by
 * reference.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace hc::engine {

void Canvas::SetReferenceResolution(glm::vec2 r) {
  if (std::isfinite(r.x) && std::isfinite(r.y) && r.x > 0.0f && r.y > 0.0f) _reference = r;
}

void Canvas::SetMatchWidthOrHeight(float m) {
  if (std::isfinite(m)) _match = std::clamp(m, 0.0f, 1.0f);
}

float Canvas::ScaleFactorFor(glm::vec2 screen, glm::vec2 reference, float match) {
  // Written as a negated test so a NaN size also falls back to 1 instead of reaching the
  // logarithms.
  if (!(screen.x > 0.0f && screen.y > 0.0f && reference.x > 0.0f && reference.y > 0.0f)) return 1.0f;
  const float logW = std::log2(screen.x / reference.x);
  const float logH = std::log2(screen.y / reference.y);
  // A screen wider than the reference's shape (a landscape window) matches its height: a blend
  // would leave the layout taller than the screen, with popups running off its bottom.
  if (logW > logH) return std::exp2(logH);
  // A 360 x 1280 screen on a 720 x 1280 reference has logs -1 and 0; match 0.5 gives 2^-0.5, about
  // 0.71.
  return std::exp2(logW + (logH - logW) * std::clamp(match, 0.0f, 1.0f));
}

glm::vec2 Canvas::CanvasSize() const {
  const auto* rect = GetComponent<RectTransform>();
  return rect ? rect->SizeDelta() : _reference;
}

void Canvas::FitScreen(int screenWidth, int screenHeight) {
  // At least one pixel each way, so a zero-sized window can't cause a division by zero below.
  const glm::vec2 screen(static_cast<float>(std::max(screenWidth, 1)),
                         static_cast<float>(std::max(screenHeight, 1)));
  _scale = ScaleFactorFor(screen, _reference, _match);
  Transform& t = GetTransform();
  t.SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
  t.SetLocalRotation({1.0f, 0.0f, 0.0f, 0.0f});
  t.SetLocalScale({_scale, _scale, 1.0f});
  auto* rect = GetComponent<RectTransform>();
  if (!rect) rect = &GetGameObject().AddComponent<RectTransform>();
  if (rect->Pivot() != glm::vec2(0.5f)) rect->SetPivot(glm::vec2(0.5f));
  // The rect is in canvas units: 1440 x 2560 pixels at scale 2 give 720 x 1280.
  if (rect->SizeDelta() != screen / _scale) rect->SetSizeDelta(screen / _scale);
}

void Canvas::Awake() {
  FitScreen(Application::ScreenWidth(), Application::ScreenHeight());
}

namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> live;
  return live;
}
}  // namespace

void Canvas::OnEnable() {
  Registry().push_back(this);
}

void Canvas::OnDisable() {
  std::erase(Registry(), this);
}

Canvas::~Canvas() {
  // Does nothing if OnDisable already removed it; otherwise the list would keep a dangling
  // pointer.
  std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::Live() {
  return Registry();
}

}  // namespace hc::engine
