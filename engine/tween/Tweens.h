#pragma once
// Tween builders for game code. Each starts a tween on the running engine's TweenManager and
// returns a Tween to chain options on (Tween.h); durations are seconds.
//
//   Tweens::LocalMoveY(tip, 0.0f, 0.5f);                              // needle down
//   Tweens::ShakeRotation(camera, 1.5f, {1, 1, 0}, 15, 90, true).SetId("DShake");
//   Tweens::Float(this, [&] { return _value; }, [&](float v) { _value = v; }, 1, 0.3f);
//   Tweens::Kill("DShake");  Tweens::KillTarget(&transform);
//
// UI widgets are tweened through the accessors they expose: Fade works with anything that has
// Alpha()/SetAlpha(float) (canvas group) or Color()/SetColor(glm::vec4) (image, text),
// FillAmount works with FillAmount()/SetFillAmount, Value with Value()/SetValue (slider),
// AnchorPos with AnchoredPosition()/SetAnchoredPosition(glm::vec2).
#include <concepts>
#include <functional>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Tween.h"

namespace hc::engine {

class Object;
class Transform;

enum class Axis { X, Y, Z };
enum class PathType {
  Linear,      // straight segments between the points
  CatmullRom,  // a smooth curve through the points
};

class Tweens {
 public:
  // Transforms: world and local position, one axis of either, rotation, scale. Each targets the
  // transform, so KillTarget(&transform) stops them.
  static Tween Move(Transform& t, const glm::vec3& to, float duration);
  static Tween MoveAxis(Transform& t, Axis axis, float to, float duration);
  static Tween LocalMove(Transform& t, const glm::vec3& to, float duration);
  static Tween LocalMoveAxis(Transform& t, Axis axis, float to, float duration);
  // The local height: LocalMoveAxis on Y.
  static Tween LocalMoveY(Transform& t, float to, float duration) {
    return LocalMoveAxis(t, Axis::Y, to, duration);
  }
  // Rotations take the shortest way to the end rotation; Euler angles are degrees.
  static Tween Rotate(Transform& t, const glm::vec3& eulerDegrees, float duration);
  static Tween Rotate(Transform& t, const glm::quat& to, float duration);
  static Tween LocalRotate(Transform& t, const glm::vec3& eulerDegrees, float duration);
  static Tween LocalRotate(Transform& t, const glm::quat& to, float duration);
  // Turns to face a world point (forward +Z), the end rotation taken when the tween starts.
  static Tween LookAt(Transform& t, const glm::vec3& worldPoint, float duration,
                      const glm::vec3& up = {0, 1, 0});
  static Tween Scale(Transform& t, const glm::vec3& to, float duration);
  static Tween Scale(Transform& t, float to, float duration) { return Scale(t, glm::vec3(to), duration); }
  // Moves through `points` in world space (local with `local`); the path starts where the object
  // is when the tween starts. `resolution` is the samples per segment used to pace a curve evenly.
  static Tween Path(Transform& t, std::vector<glm::vec3> points, float duration,
                    PathType type = PathType::Linear, int resolution = 10, bool local = false);
  // Shakes the local rotation around where it was when the shake started and ends exactly there.
  // `strength` is the largest offset per axis in degrees, `vibrato` the shakes per second,
  // `randomness` (0..180 degrees) how far each shake may turn away from straight back-and-forth,
  // `fadeOut` shrinks the shakes towards the end. Draws from the engine's Random. Linear by default.
  static Tween ShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true);

  // Any value through a getter and a setter. `owner` (may be null) is what the setter writes to:
  // the tween dies with it.
  static Tween Float(Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                     float duration);
  static Tween Vector2(Object* owner, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set,
                       const glm::vec2& to, float duration);
  static Tween Vector3(Object* owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                       const glm::vec3& to, float duration);
  static Tween Vector4(Object* owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
                       const glm::vec4& to, float duration);

  // Calls `callback` after `delay` seconds (scaled unless SetUnscaled()). Linear.
  static Tween DelayedCall(float delay, std::function<void()> callback);
  // Does nothing for `duration` seconds; chain OnComplete or co_await it. Linear.
  static Tween Wait(float duration);

  // UI accessors, see the header comment.
  template <class T>
  requires requires(T& w, float a) {
    { w.Alpha() } -> std::convertible_to<float>;
    w.SetAlpha(a);
  }
  static Tween Fade(T& widget, float to, float duration) {
    return Float(
        &widget, [&widget] { return widget.Alpha(); }, [&widget](float a) { widget.SetAlpha(a); }, to,
        duration);
  }
  template <class T>
  requires requires(T& w, glm::vec4 c) {
    { w.Color() } -> std::convertible_to<glm::vec4>;
    w.SetColor(c);
  }
  static Tween Fade(T& widget, float to, float duration) {
    return Float(
        &widget, [&widget] { return glm::vec4(widget.Color()).a; },
        [&widget](float a) {
          glm::vec4 c = widget.Color();
          c.a = a;
          widget.SetColor(c);
        },
        to, duration);
  }
  template <class T>
  requires requires(T& w, float v) {
    { w.FillAmount() } -> std::convertible_to<float>;
    w.SetFillAmount(v);
  }
  static Tween FillAmount(T& widget, float to, float duration) {
    return Float(
        &widget, [&widget] { return widget.FillAmount(); }, [&widget](float v) { widget.SetFillAmount(v); },
        to, duration);
  }
  template <class T>
  requires requires(T& w, float v) {
    { w.Value() } -> std::convertible_to<float>;
    w.SetValue(v);
  }
  static Tween Value(T& widget, float to, float duration) {
    return Float(
        &widget, [&widget] { return widget.Value(); }, [&widget](float v) { widget.SetValue(v); }, to,
        duration);
  }
  template <class T>
  requires requires(T& w, glm::vec2 p) {
    { w.AnchoredPosition() } -> std::convertible_to<glm::vec2>;
    w.SetAnchoredPosition(p);
  }
  static Tween AnchorPos(T& widget, const glm::vec2& to, float duration) {
    return Vector2(
        &widget, [&widget] { return glm::vec2(widget.AnchoredPosition()); },
        [&widget](glm::vec2 p) { widget.SetAnchoredPosition(p); }, to, duration);
  }

  // Kill, pause and resume by id or by target; each returns how many tweens it touched. With
  // `complete` a killed tween first jumps to its end and runs OnComplete.
  static int Kill(std::string_view id, bool complete = false);
  static int KillTarget(const Object* target, bool complete = false);
  static int KillAll(bool complete = false);
  static int Pause(std::string_view id);
  static int Resume(std::string_view id);
  static int PauseTarget(const Object* target);
  static int ResumeTarget(const Object* target);
  static bool IsTweening(std::string_view id);
  static bool IsTweening(const Object* target);
};

}  // namespace hc::engine
