/*
 * Builds the tweens game code asks for and forwards group commands to the running manager. A
 * builder wraps its target in a getter and setter or in a channel, and Start or StartValue hands
 * that to the manager, which later calls Capture once and Apply per frame. Floats go to AddFloat
 * without a channel. Transform builders pass the transform as owner, because their lambdas and
 * channels hold it by reference and must not outlive it. Without a manager, builders return an
 * empty Tween that ignores its options, and commands return 0 or false.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace hc::engine {
namespace {

// Any value type with + - and scaling by float.
template <class T>
class ValueChannel : public TweenChannel {
 public:
  ValueChannel(std::function<T()> get, std::function<void(T)> set, const T& to)
      : _get(std::move(get)), _set(std::move(set)), _to(to) {}
  // The change is fixed here, so if other code moves the value during the tween, the next Apply
  // overwrites it.
  void Capture() override {
    _from = _get();
    _change = _to - _from;
  }
  void Apply(float eased, int loop) override {
    // The end is written as given, not as from + (to - from), which can miss it by a rounding.
    if (eased == 1.0f && loop == 0)
      _set(_to);
    else
      _set(_from + _change * (static_cast<float>(loop) + eased));
  }
  // Adding the change once more per loop makes sense for plain values, so incremental loops climb
  // here and replay in the other channels.
  bool SupportsIncremental() const override { return true; }

 private:
  std::function<T()> _get;
  std::function<void(T)> _set;
  T _to;
  T _from{};
  T _change{};
};

class RotationChannel : public TweenChannel {
 public:
  // The target is normalized because slerp expects unit quaternions and callers may pass any.
  RotationChannel(Transform& t, bool local, const glm::quat& to)
      : _t(t), _local(local), _to(glm::normalize(to)) {}
  void Capture() override { _from = _local ? _t.LocalRotation() : _t.Rotation(); }
  void Apply(float eased, int) override {
    // slerp takes the shorter way round, so a target 270 degrees away is reached by turning 90
    // degrees the other way. A full turn can't be expressed, as 360 and 0 degrees are the same
    // rotation.
    const glm::quat q = glm::normalize(glm::slerp(_from, _to, eased));
    if (_local)
      _t.SetLocalRotation(q);
    else
      _t.SetRotation(q);
  }

 protected:
  Transform& _t;
  bool _local;
  glm::quat _to;
  glm::quat _from{1, 0, 0, 0};
};

// Reuses the world-space slerp of its base but finds the target rotation when the tween starts.
// The identity passed to the base is just a placeholder until Capture.
class LookAtChannel : public RotationChannel {
 public:
  LookAtChannel(Transform& t, const glm::vec3& point, const glm::vec3& up)
      : RotationChannel(t, false, glm::quat(1, 0, 0, 0)), _point(point), _up(up) {}
  void Capture() override {
    // The base must run first: _from is the fallback target below.
    RotationChannel::Capture();
    // Read once, so the object turns towards the direction it had at the start, even if it moves
    // during the tween.
    const glm::vec3 dir = _point - _t.Position();
    // Looking at a point the object stands on keeps the current rotation, as Transform::LookAt does.
    _to = glm::dot(dir, dir) < 1e-12f ? _from : glm::quatLookAtLH(glm::normalize(dir), _up);
  }

 private:
  glm::vec3 _point;
  glm::vec3 _up;
};

// Moves a transform along a polyline sampled in Capture. Apply looks positions up by distance, not
// by point index, so unevenly spaced points don't change the speed.
class PathChannel : public TweenChannel {
 public:
  PathChannel(Transform& t, std::vector<glm::vec3> points, PathType type, int resolution, bool local)
      : _t(t),
        _points(std::move(points)),
        _type(type),
        _resolution(std::clamp(resolution, 1, 100)),
        _local(local) {}

  void Capture() override {
    std::vector<glm::vec3> keys;
    // The path starts where the object is when the tween starts; the given points follow. With no
    // points the path is that single position and nothing moves.
    keys.push_back(_local ? _t.LocalPosition() : _t.Position());
    keys.insert(keys.end(), _points.begin(), _points.end());
    _samples.clear();
    // A curve needs a third key to bend, so two keys are joined by a straight line whatever the
    // type.
    if (_type == PathType::Linear || keys.size() < 3) {
      _samples = keys;
    } else {
      const std::size_t n = keys.size();
      for (std::size_t i = 0; i + 1 < n; ++i) {
        // Catmull-Rom needs a neighbour on both sides of the segment p1 to p2; at the ends of the
        // path the end key stands in for the missing one.
        const glm::vec3& p0 = keys[i == 0 ? 0 : i - 1];
        const glm::vec3& p1 = keys[i];
        const glm::vec3& p2 = keys[i + 1];
        const glm::vec3& p3 = keys[std::min(i + 2, n - 1)];
        for (int s = 0; s < _resolution; ++s) {
          // u stops short of 1 because the next segment's first sample is that very point. Four
          // keys at resolution 10 give 3 * 10 samples, and the last key added below makes 31.
          const float u = static_cast<float>(s) / static_cast<float>(_resolution);
          _samples.push_back(0.5f *
                             (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u * u +
                              (3.0f * p1 - p0 - 3.0f * p2 + p3) * u * u * u));
        }
      }
      _samples.push_back(keys.back());
    }
    // Distance along the path at each sample, so the object moves at an even speed.
    _lengths.assign(_samples.size(), 0.0f);
    for (std::size_t i = 1; i < _samples.size(); ++i)
      _lengths[i] = _lengths[i - 1] + glm::length(_samples[i] - _samples[i - 1]);
  }

  void Apply(float eased, int) override {
    if (_samples.empty()) return;
    const float total = _lengths.back();
    glm::vec3 p = _samples.back();
    // Eases that overshoot are held at the ends of the path. A path of zero length has no distance
    // to divide by, so it goes straight to its last point.
    if (eased <= 0.0f || total <= 0.0f) {
      p = eased <= 0.0f ? _samples.front() : _samples.back();
    } else if (eased < 1.0f) {
      const float d = eased * total;
      // d is at least 0, the first length, and below the total, so the index found lies between 1
      // and the last sample. With lengths 0, 3 and 4 and eased 0.5, d is 2, which is two thirds of
      // the way from sample 0 to 1.
      const auto it = std::upper_bound(_lengths.begin(), _lengths.end(), d);
      const std::size_t i = static_cast<std::size_t>(it - _lengths.begin());
      const float span = _lengths[i] - _lengths[i - 1];
      p = glm::mix(_samples[i - 1], _samples[i], span > 0.0f ? (d - _lengths[i - 1]) / span : 1.0f);
    }
    if (_local)
      _t.SetLocalPosition(p);
    else
      _t.SetPosition(p);
  }

 private:
  Transform& _t;
  std::vector<glm::vec3> _points;
  PathType _type;
  int _resolution;
  bool _local;
  std::vector<glm::vec3> _samples;
  std::vector<float> _lengths;
};

// Picks points in a cube and keeps those inside the unit ball, so that the corners, such as (1, 1,
// 0), don't make diagonal directions more likely. Tiny vectors are rejected as their direction is
// unreliable, and after 16 misses the X axis is used.
glm::vec3 RandomUnit() {
  for (int tries = 0; tries < 16; ++tries) {
    const glm::vec3 v(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
    const float len2 = glm::dot(v, v);
    if (len2 > 1e-4f && len2 <= 1.0f) return v / std::sqrt(len2);
  }
  return {1, 0, 0};
}

// Rocks the local rotation through a list of random offsets drawn in Capture. Loops replay the
// same list, since Capture runs once.
class ShakeChannel : public TweenChannel {
 public:
  ShakeChannel(Transform& t, float duration, const glm::vec3& strength, int vibrato, float randomness,
               bool fadeOut)
      : _t(t), _strength(strength), _randomness(std::clamp(randomness, 0.0f, 180.0f)), _fadeOut(fadeOut) {
    // vibrato counts swings per second: 10 over 0.5 seconds gives 5. At least 2 are needed to have
    // one offset between the two resting keys at the ends.
    _shakes = std::clamp(static_cast<int>(std::lround(static_cast<float>(std::max(vibrato, 1)) * duration)),
                         2, 1000);
  }

  void Capture() override {
    _start = _t.LocalRotation();
    // Offsets at evenly spaced times: each swings back across the start, turned away from straight
    // back-and-forth by up to `randomness`, and the last one is the start itself.
    _keys.assign(1, glm::vec3(0.0f));
    glm::vec3 dir = RandomUnit();
    for (int i = 1; i < _shakes; ++i) {
      // With 5 shakes the four offsets are scaled by 0.8, 0.6, 0.4 and 0.2.
      const float decay = _fadeOut ? static_cast<float>(_shakes - i) / static_cast<float>(_shakes) : 1.0f;
      _keys.push_back(dir * _strength * decay);
      // An axis at right angles to dir makes the turn tilt it by the full angle. A random vector
      // nearly parallel to dir gives a cross product near zero, which can't be normalized, hence
      // the fixed second choice.
      glm::vec3 axis = glm::cross(dir, RandomUnit());
      if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(dir, glm::vec3(0, 1, 0.3f));
      const float turn = glm::radians(Random::Range(-_randomness, _randomness));
      // The direction is flipped first and then turned, so a randomness of 0 swings straight back
      // and forth.
      dir = glm::normalize(glm::angleAxis(turn, glm::normalize(axis)) * -dir);
    }
    _keys.push_back(glm::vec3(0.0f));
  }

  void Apply(float eased, int) override {
    const float pos = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(_shakes);
    // The limit keeps i + 1 inside the keys when eased is 1. With 5 shakes, eased 0.5 gives
    // position 2.5, halfway between keys 2 and 3.
    const int i = std::min(static_cast<int>(pos), _shakes - 1);
    const glm::vec3 offset = glm::mix(_keys[i], _keys[i + 1], pos - static_cast<float>(i));
    // Applied to the stored start, not the current rotation, so offsets don't add up and the last
    // key restores the start. A tween killed midway without complete leaves the tilt it had.
    _t.SetLocalRotation(_start * Transform::EulerToQuat(offset));
  }

 private:
  Transform& _t;
  glm::vec3 _strength;
  float _randomness;
  bool _fadeOut;
  int _shakes = 2;
  glm::quat _start{1, 0, 0, 0};
  std::vector<glm::vec3> _keys;
};

// Used by the builders, where a lost tween deserves a warning; the commands further down ask
// Current directly and stay silent.
TweenManager* Manager() {
  TweenManager* m = TweenManager::Current();
  if (!m) Log::Warning("Tweens: no tween manager is running; the tween is ignored");
  return m;
}

Tween Start(std::unique_ptr<TweenChannel> channel, float duration, Object* owner) {
  TweenManager* m = Manager();
  return m ? m->Add(std::move(channel), duration, owner) : Tween{};
}

template <class T>
Tween StartValue(Object* owner, std::function<T()> get, std::function<void(T)> set, const T& to,
                 float duration) {
  // Checked here because ValueChannel calls both without a test, and AddFloat would turn the
  // mistake into a silent wait.
  if (!get || !set) {
    Log::Error("Tweens: a value tween needs both a getter and a setter");
    return Tween{};
  }
  if constexpr (std::is_same_v<T, float>) {
    // Floats are most of what a frame animates; the manager runs them without a channel.
    TweenManager* m = Manager();
    return m ? m->AddFloat(std::move(get), std::move(set), to, duration, owner) : Tween{};
  } else {
    return Start(std::make_unique<ValueChannel<T>>(std::move(get), std::move(set), to), duration, owner);
  }
}

int AxisIndex(Axis axis) {
  return axis == Axis::X ? 0 : axis == Axis::Y ? 1 : 2;
}

}  // namespace

// Passing the transform as owner ends the tween with it, which is what makes the captured
// reference usable on later frames.
Tween Tweens::Move(Transform& t, const glm::vec3& to, float duration) {
  return StartValue<glm::vec3>(
      &t, [&t] { return t.Position(); }, [&t](glm::vec3 p) { t.SetPosition(p); }, to, duration);
}

Tween Tweens::MoveAxis(Transform& t, Axis axis, float to, float duration) {
  const int i = AxisIndex(axis);
  return StartValue<float>(
      &t, [&t, i] { return t.Position()[i]; },
      [&t, i](float v) {
        // The position is read anew for each write and one component replaced, so tweens on the
        // other axes can run at the same time.
        glm::vec3 p = t.Position();
        p[i] = v;
        t.SetPosition(p);
      },
      to, duration);
}

Tween Tweens::LocalMove(Transform& t, const glm::vec3& to, float duration) {
  return StartValue<glm::vec3>(
      &t, [&t] { return t.LocalPosition(); }, [&t](glm::vec3 p) { t.SetLocalPosition(p); }, to, duration);
}

Tween Tweens::LocalMoveAxis(Transform& t, Axis axis, float to, float duration) {
  const int i = AxisIndex(axis);
  return StartValue<float>(
      &t, [&t, i] { return t.LocalPosition()[i]; },
      [&t, i](float v) {
        glm::vec3 p = t.LocalPosition();
        p[i] = v;
        t.SetLocalPosition(p);
      },
      to, duration);
}

Tween Tweens::Rotate(Transform& t, const glm::vec3& eulerDegrees, float duration) {
  return Rotate(t, Transform::EulerToQuat(eulerDegrees), duration);
}

Tween Tweens::Rotate(Transform& t, const glm::quat& to, float duration) {
  return Start(std::make_unique<RotationChannel>(t, false, to), duration, &t);
}

Tween Tweens::LocalRotate(Transform& t, const glm::vec3& eulerDegrees, float duration) {
  return LocalRotate(t, Transform::EulerToQuat(eulerDegrees), duration);
}

Tween Tweens::LocalRotate(Transform& t, const glm::quat& to, float duration) {
  return Start(std::make_unique<RotationChannel>(t, true, to), duration, &t);
}

Tween Tweens::LookAt(Transform& t, const glm::vec3& worldPoint, float duration, const glm::vec3& up) {
  // World space, like Rotate: the direction is measured from the world position.
  return Start(std::make_unique<LookAtChannel>(t, worldPoint, up), duration, &t);
}

Tween Tweens::Scale(Transform& t, const glm::vec3& to, float duration) {
  return StartValue<glm::vec3>(
      &t, [&t] { return t.LocalScale(); }, [&t](glm::vec3 s) { t.SetLocalScale(s); }, to, duration);
}

Tween Tweens::Path(Transform& t, std::vector<glm::vec3> points, float duration, PathType type, int resolution,
                   bool local) {
  return Start(std::make_unique<PathChannel>(t, std::move(points), type, resolution, local), duration, &t);
}

Tween Tweens::ShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                            float randomness, bool fadeOut) {
  // The duration goes to the channel for the number of swings and to the manager for the clock.
  // Linear keeps the swings evenly spaced in time; the default ease would crowd them into the
  // beginning.
  return Start(std::make_unique<ShakeChannel>(t, duration, strength, vibrato, randomness, fadeOut), duration,
               &t)
      .SetEase(Ease::Linear);
}

// With a null owner nothing ends the tween when the objects its functions capture go away; the
// caller then has to set a target or kill it.
Tween Tweens::Float(Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration) {
  return StartValue<float>(owner, std::move(get), std::move(set), to, duration);
}

Tween Tweens::Vector2(Object* owner, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set,
                      const glm::vec2& to, float duration) {
  return StartValue<glm::vec2>(owner, std::move(get), std::move(set), to, duration);
}

Tween Tweens::Vector3(Object* owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                      const glm::vec3& to, float duration) {
  return StartValue<glm::vec3>(owner, std::move(get), std::move(set), to, duration);
}

Tween Tweens::Vector4(Object* owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
                      const glm::vec4& to, float duration) {
  return StartValue<glm::vec4>(owner, std::move(get), std::move(set), to, duration);
}

// The delay is the duration of a tween without a channel, so a delay of 0 still waits for the next
// tween pass. There is no owner: if the callback captures an object, SetTarget or a kill must end
// the call along with it. With no manager running, the callback is dropped.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback) {
  return Start(nullptr, delay, nullptr).SetEase(Ease::Linear).OnComplete(std::move(callback));
}

Tween Tweens::Wait(float duration) {
  return Start(nullptr, duration, nullptr).SetEase(Ease::Linear);
}

// Having no manager means having no tweens, so this and the commands below report 0 instead of
// warning, which suits calls made during shutdown.
int Tweens::Kill(std::string_view id, bool complete) {
  TweenManager* m = TweenManager::Current();
  return m ? m->Kill(id, complete) : 0;
}
int Tweens::KillTarget(const Object* target, bool complete) {
  TweenManager* m = TweenManager::Current();
  return m ? m->KillTarget(target, complete) : 0;
}
int Tweens::KillAll(bool complete) {
  TweenManager* m = TweenManager::Current();
  return m ? m->KillAll(complete) : 0;
}
int Tweens::Pause(std::string_view id) {
  TweenManager* m = TweenManager::Current();
  return m ? m->Pause(id) : 0;
}
int Tweens::Resume(std::string_view id) {
  TweenManager* m = TweenManager::Current();
  return m ? m->Resume(id) : 0;
}
int Tweens::PauseTarget(const Object* target) {
  TweenManager* m = TweenManager::Current();
  return m ? m->PauseTarget(target) : 0;
}
int Tweens::ResumeTarget(const Object* target) {
  TweenManager* m = TweenManager::Current();
  return m ? m->ResumeTarget(target) : 0;
}
// Paused tweens count as well, since playingOnly is left at false.
bool Tweens::IsTweening(std::string_view id) {
  TweenManager* m = TweenManager::Current();
  return m && m->IsTweening(id);
}
bool Tweens::IsTweening(const Object* target) {
  TweenManager* m = TweenManager::Current();
  return m && m->IsTweening(target);
}

}  // namespace hc::engine
