#include "engine/tween/TweenManager.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace hc::engine {
namespace {

// Frame times summed in floats land a hair short of round durations; a tween this close to its
// end is at its end, so a one-second tween at 60 frames a second takes exactly 60 frames.
constexpr float kEndSlack = 1e-5f;

void LogTweenException(const std::string& id, const char* what) {
  Log::Error("Tween" + (id.empty() ? std::string() : " '" + id + "'") + " threw and was killed: " + what);
}

}  // namespace

TweenManager* TweenManager::Current() {
  return Engine::Exists() ? Engine::Current().GetSystem<TweenManager>() : nullptr;
}

void TweenManager::OnTweens(const TimeState& time) { Advance(time.deltaTime, time.unscaledDeltaTime); }

Tween TweenManager::Add(std::unique_ptr<TweenChannel> channel, float duration, Object* owner) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(records_.size());
    records_.emplace_back();
  }
  Record& r = records_[index];
  const std::uint32_t generation = r.generation;
  r = Record{};
  r.generation = generation;
  r.index = index;
  r.alive = true;
  r.duration = (duration > 0.0f && std::isfinite(duration)) ? duration : 0.0f;
  r.channel = std::move(channel);
  if (owner) {
    r.owner.Reset(owner);
    r.target.Reset(owner);
    r.hasOwner = r.hasTarget = true;
  }
  r.bornInPass = inPass_ ? pass_ : 0;
  ++active_;
  return Tween(this, {index, generation});
}

TweenManager::Record* TweenManager::Find(TweenHandle h) {
  if (!h.Valid() || h.index >= records_.size()) return nullptr;
  Record& r = records_[h.index];
  return (r.alive && r.generation == h.generation) ? &r : nullptr;
}

const TweenManager::Record* TweenManager::Find(TweenHandle h) const {
  return const_cast<TweenManager*>(this)->Find(h);
}

TweenHandle TweenManager::HandleOf(const Record& r) const { return {r.index, r.generation}; }

bool TweenManager::OwnerGone(const Record& r) const {
  return (r.hasOwner && !r.owner) || (r.hasTarget && !r.target);
}

void TweenManager::Idle() {
  if (--busy_ > 0) return;
  for (std::uint32_t index : releasedInPass_) {
    Record& r = records_[index];
    r.channel.reset();
    r.onUpdate = nullptr;
    r.onComplete = nullptr;
    free_.push_back(index);
  }
  releasedInPass_.clear();
}

void TweenManager::Release(Record& r) {
  if (!r.alive) return;
  r.alive = false;
  if (++r.generation == 0) r.generation = 1;
  --active_;
  // The record's own channel or callback may be what is running right now; it is cleared once
  // tween code has returned.
  if (busy_ > 0) {
    releasedInPass_.push_back(r.index);
  } else {
    r.channel.reset();
    r.onUpdate = nullptr;
    r.onComplete = nullptr;
    free_.push_back(r.index);
  }
}

namespace {
// The default ease and linear are most of what runs each frame; they skip the general call.
inline float QuickEase(Ease ease, float t) {
  if (ease == Ease::OutQuad && t > 0.0f && t < 1.0f) return t * (2.0f - t);
  return EaseValue(ease, t);
}
}  // namespace

void TweenManager::ApplyProgress(Record& r) {
  if (!r.channel) return;
  const float p = r.duration > 0.0f ? r.elapsed / r.duration : 1.0f;
  const bool backwards = r.loopType == LoopType::Yoyo && (r.loop % 2) == 1;
  const float eased = QuickEase(r.ease, backwards ? 1.0f - p : p);
  const int loop = (r.loopType == LoopType::Incremental && r.channel->SupportsIncremental()) ? r.loop : 0;
  r.channel->Apply(eased, loop);
}

void TweenManager::Step(Record& r, float dt) {
  if (!(dt >= 0.0f)) dt = 0.0f;
  if (r.delay > 0.0f) {
    r.delay -= dt;
    if (r.delay > 0.0f) return;
    dt = -r.delay;
    r.delay = 0.0f;
  }
  const TweenHandle self = HandleOf(r);
  if (!r.started) {
    r.started = true;
    if (r.channel) r.channel->Capture();
  }
  r.elapsed += dt;
  bool finished = false;
  const long long total = r.loops < 0 ? (1LL << 40) : std::max(r.loops, 1);
  if (r.duration <= 0.0f) {
    finished = true;
    r.loop = r.loops < 0 ? 0 : static_cast<int>(total - 1);
  } else if (r.elapsed + kEndSlack >= r.duration) {
    const auto done = static_cast<long long>(std::floor((r.elapsed + kEndSlack) / r.duration));
    if (r.loop + done >= total) {
      r.loop = static_cast<int>(total - 1);
      r.elapsed = r.duration;
      finished = true;
    } else {
      r.loop += static_cast<int>(done);
      r.elapsed -= static_cast<float>(done) * r.duration;
      if (r.elapsed < 0.0f) r.elapsed = 0.0f;
    }
  }
  ApplyProgress(r);
  if (r.hasOnUpdate && r.onUpdate) {
    // A copy: the callback may kill this tween, which clears the stored one.
    const std::function<void()> update = r.onUpdate;
    update();
    if (!Find(self)) return;
  }
  if (finished) Finish(r);
}

void TweenManager::Finish(Record& r) {
  BusyScope busy(*this);
  if (!r.started) {
    r.started = true;
    if (r.channel) r.channel->Capture();
  }
  r.elapsed = r.duration;
  if (r.loops > 0) r.loop = r.loops - 1;
  ApplyProgress(r);
  std::function<void()> complete = std::move(r.onComplete);
  const std::string id = r.id;
  Release(r);
  if (complete) {
    try {
      complete();
    } catch (const std::exception& e) {
      LogTweenException(id, e.what());
    } catch (...) {
      LogTweenException(id, "unknown exception");
    }
  }
}

void TweenManager::Advance(float scaledDelta, float unscaledDelta) {
  ++pass_;
  inPass_ = true;
  BusyScope busy(*this);
  const std::size_t count = records_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Record& r = records_[i];
    if (!r.alive || r.paused || r.bornInPass == pass_) continue;
    if (OwnerGone(r)) {
      Release(r);
      continue;
    }
    try {
      Step(r, r.unscaled ? unscaledDelta : scaledDelta);
    } catch (const std::exception& e) {
      LogTweenException(r.id, e.what());
      Release(r);
    } catch (...) {
      LogTweenException(r.id, "unknown exception");
      Release(r);
    }
  }
  inPass_ = false;
}

int TweenManager::Kill(TweenHandle handle, bool complete) {
  Record* r = Find(handle);
  if (!r) return 0;
  if (complete && !OwnerGone(*r)) {
    try {
      Finish(*r);
    } catch (const std::exception& e) {
      LogTweenException(r->id, e.what());
      Release(*r);
    } catch (...) {
      LogTweenException(r->id, "unknown exception");
      Release(*r);
    }
  } else {
    Release(*r);
  }
  return 1;
}

template <class Pred>
int TweenManager::KillWhere(Pred pred, bool complete) {
  // Handles first: completing one may start or kill others.
  std::vector<TweenHandle> hits;
  for (const Record& r : records_)
    if (r.alive && pred(r)) hits.push_back(HandleOf(r));
  int killed = 0;
  for (TweenHandle h : hits) killed += Kill(h, complete);
  return killed;
}

int TweenManager::Kill(std::string_view id, bool complete) {
  return KillWhere([id](const Record& r) { return r.id == id; }, complete);
}

int TweenManager::KillTarget(const Object* target, bool complete) {
  if (!target) return 0;
  return KillWhere([target](const Record& r) { return r.hasTarget && r.target.Get() == target; }, complete);
}

int TweenManager::KillAll(bool complete) {
  return KillWhere([](const Record&) { return true; }, complete);
}

void TweenManager::Pause(TweenHandle handle) {
  if (Record* r = Find(handle)) r->paused = true;
}

void TweenManager::Resume(TweenHandle handle) {
  if (Record* r = Find(handle)) r->paused = false;
}

int TweenManager::Pause(std::string_view id) {
  int n = 0;
  for (Record& r : records_)
    if (r.alive && r.id == id) r.paused = true, ++n;
  return n;
}

int TweenManager::Resume(std::string_view id) {
  int n = 0;
  for (Record& r : records_)
    if (r.alive && r.id == id) r.paused = false, ++n;
  return n;
}

int TweenManager::PauseTarget(const Object* target) {
  int n = 0;
  for (Record& r : records_)
    if (target && r.alive && r.hasTarget && r.target.Get() == target) r.paused = true, ++n;
  return n;
}

int TweenManager::ResumeTarget(const Object* target) {
  int n = 0;
  for (Record& r : records_)
    if (target && r.alive && r.hasTarget && r.target.Get() == target) r.paused = false, ++n;
  return n;
}

bool TweenManager::IsActive(TweenHandle handle) const { return Find(handle) != nullptr; }

bool TweenManager::IsPlaying(TweenHandle handle) const {
  const Record* r = Find(handle);
  return r && !r->paused;
}

bool TweenManager::IsTweening(std::string_view id, bool playingOnly) const {
  for (const Record& r : records_)
    if (r.alive && r.id == id && !(playingOnly && r.paused)) return true;
  return false;
}

bool TweenManager::IsTweening(const Object* target, bool playingOnly) const {
  if (!target) return false;
  for (const Record& r : records_)
    if (r.alive && r.hasTarget && r.target.Get() == target && !(playingOnly && r.paused)) return true;
  return false;
}

float TweenManager::Elapsed(TweenHandle handle) const {
  const Record* r = Find(handle);
  return r ? r->elapsed : 0.0f;
}

// ---- Tween: options on a live record; a finished tween ignores them.

Tween& Tween::SetId(std::string id) {
  if (auto* r = manager_ ? manager_->Find(handle_) : nullptr) r->id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  if (auto* r = manager_ ? manager_->Find(handle_) : nullptr) {
    r->target.Reset(target);
    r->hasTarget = target != nullptr;
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* r = manager_ ? manager_->Find(handle_) : nullptr) r->ease = ease;
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (auto* r = manager_ ? manager_->Find(handle_) : nullptr) r->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto* r = manager_ ? manager_->Find(handle_) : nullptr) {
    r->loops = loops < 0 ? -1 : std::max(loops, 1);
    r->loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto* r = manager_ ? manager_->Find(handle_) : nullptr)
    if (!r->started) r->delay = (seconds > 0.0f && std::isfinite(seconds)) ? seconds : 0.0f;
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (auto* r = manager_ ? manager_->Find(handle_) : nullptr) {
    r->hasOnUpdate = static_cast<bool>(callback);
    r->onUpdate = std::move(callback);
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto* r = manager_ ? manager_->Find(handle_) : nullptr) r->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (manager_) manager_->Kill(handle_, complete);
}
void Tween::Pause() {
  if (manager_) manager_->Pause(handle_);
}
void Tween::Resume() {
  if (manager_) manager_->Resume(handle_);
}
bool Tween::IsActive() const { return manager_ && manager_->IsActive(handle_); }
bool Tween::IsPlaying() const { return manager_ && manager_->IsPlaying(handle_); }
float Tween::Elapsed() const { return manager_ ? manager_->Elapsed(handle_) : 0.0f; }

WaitUntil Tween::WaitForCompletion() const {
  // Looked up again on every check: the routine may outlive this handle's manager pointer.
  return WaitUntil{[h = handle_] {
    TweenManager* m = TweenManager::Current();
    return !m || !m->IsActive(h);
  }};
}

}  // namespace hc::engine
