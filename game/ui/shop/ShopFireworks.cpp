/*
 * Plays a burst whose look follows from the time elapsed: OnEnable draws a direction and a speed
 * for each spark, Update adds real time, and Pose places, sizes and fades the pictures. OnEnable
 * has to come first, since Pose moves only sparks that have a direction.
 */
#include "game/ui/shop/ShopFireworks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hc::ui {

void ShopFireworks::OnEnable() {
  _time = 0.0f;
  _directions.clear();
  _speeds.clear();
  const size_t count = _sparks.size();
  for (size_t i = 0; i < count; ++i) {
    // Evenly around, each a little off its slot, so no two bursts look alike.
    const float angle = 6.2831853f * (static_cast<float>(i) + engine::Random::Range(-0.3f, 0.3f)) /
                        static_cast<float>(std::max<size_t>(count, 1));
    _directions.emplace_back(std::cos(angle), std::sin(angle));
    _speeds.push_back(engine::Random::Range(0.6f, 1.0f));
  }
  // Posed at once, so a restarted burst doesn't open on the last pose of the run before.
  Pose();
}

void ShopFireworks::Update() {
  _time += engine::Time::UnscaledDeltaTime();
  Pose();
}

void ShopFireworks::Pose() {
  const float t = std::clamp(_time / kSeconds, 0.0f, 1.0f);
  const float out = 1.0f - (1.0f - t) * (1.0f - t);  // fast, then easing off
  // Opaque up to t = 0.6 (0.84 s), then linear: t = 0.8 gives 0.5.
  const float fade = t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f;
  for (size_t i = 0; i < _sparks.size() && i < _directions.size(); ++i) {
    engine::Image* spark = _sparks[i].Get();
    if (!spark) continue;
    auto* rect = spark->GetGameObject().GetComponent<engine::RectTransform>();
    if (rect) {
      rect->SetAnchoredPosition(_directions[i] * _reach * _speeds[i] * out);
      // Swells from 0.6 to 1.2 at t = 0.3125 and is back at 0.6 from t = 0.625 on.
      const float size = 0.6f + 0.6f * std::sin(3.14159f * std::min(1.0f, t * 1.6f));
      rect->SetLocalScale({size, size, 1.0f});
    }
    glm::vec4 color = spark->Color();
    color.a = fade;
    spark->SetColor(color);
  }
  if (engine::Image* rays = _rays.Get()) {
    rays->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -40.0f * _time});
    glm::vec4 color = rays->Color();
    // The rays come up in a quarter of a second and settle at 0.55; unlike the sparks they don't
    // vanish.
    color.a = std::min(1.0f, _time * 4.0f) * (0.55f + 0.45f * fade);
    rays->SetColor(color);
  }
}

}  // namespace hc::ui
