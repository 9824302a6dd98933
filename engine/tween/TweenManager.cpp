/*
 * Runs tweens frame by frame and implements the options and queries behind Tween handles. Advance
 * walks the slots in index order, and Visit or the inlined float path moves the live ones on. Step
 * handles delay, start, loops and end; Finish writes the last value, releases the slot and runs
 * OnComplete. A slot is a Hot and a Record at the same index, and its generation tells a live
 * handle from a stale one. Setters, channels and callbacks may add or kill tweens while they run,
 * so slots released while _busy is above zero are parked until Idle empties them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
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

// With the id "needle" the line starts "Tween 'needle' threw and was killed"; a tween without an
// id is logged without the quotes.
void LogTweenException(const std::string& id, const char* what) {
  Log::Error("Tween" + (id.empty() ? std::string() : " '" + id + "'") + " threw and was killed: " + what);
}

}  // namespace

TweenManager* TweenManager::Current() {
  return Engine::TryGetSystem<TweenManager>();
}

// Both clocks are passed down because each tween picks its own in Visit.
void TweenManager::OnTweens(const TimeState& time) {
  Advance(time.deltaTime, time.unscaledDeltaTime);
}

std::uint32_t TweenManager::NewSlot(float duration, Object* owner) {
  std::uint32_t index;
  if (!_free.empty()) {
    index = _free.back();
    _free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(_records.size());
    _records.emplace_back();
    _hot.emplace_back();
  }
  Record& r = _records[index];
  Hot& h = _hot[index];
  // The generation must survive the reset of the record. If it fell back to its default, a handle
  // from an earlier use of this slot could match the new tween.
  const std::uint32_t generation = r.generation;
  r = Record{};
  r.generation = generation;
  h = Hot{};
  h.Set(kAlive, true);
  // A negative, infinite or NaN duration becomes 0, which makes the tween finish on its first
  // update.
  h.duration = (duration > 0.0f && std::isfinite(duration)) ? duration : 0.0f;
  if (owner) {
    r.owner.Reset(owner);
    r.target.Reset(owner);
    h.Set(kHasOwner, true);
    h.Set(kHasTarget, true);
  }
  // Advance fixes its slot count up front, but a slot reused from _free may still lie ahead of the
  // walk. The pass number lets Visit skip such a newborn until the next pass.
  r.bornInPass = _inPass ? _pass : 0;
  h.fresh = _inPass;
  ++_active;
  return index;
}

Tween TweenManager::Add(std::unique_ptr<TweenChannel> channel, float duration, Object* owner) {
  const std::uint32_t index = NewSlot(duration, owner);
  _records[index].channel = std::move(channel);
  return Tween(this, HandleOf(index));
}

Tween TweenManager::AddFloat(std::function<float()> get, std::function<void(float)> set, float to,
                             float duration, Object* owner) {
  const std::uint32_t index = NewSlot(duration, owner);
  // With either function missing, kFloat stays off and there is no channel, so ApplyProgress
  // writes nothing and just the clock and the callbacks run.
  if (get && set) {
    Hot& h = _hot[index];
    h.Set(kFloat, true);
    h.to = to;
    h.set = std::move(set);
    _records[index].get = std::move(get);
  }
  return Tween(this, HandleOf(index));
}

// Release raises the generation, so after slot 5 at generation 3 is released, the handle {5, 3} no
// longer matches even when the slot is in use again.
std::uint32_t TweenManager::Find(TweenHandle h) const {
  if (!h.Valid() || h.index >= _records.size()) return kNone;
  return (_hot[h.index].Has(kAlive) && _records[h.index].generation == h.generation) ? h.index : kNone;
}

TweenHandle TweenManager::HandleOf(std::uint32_t index) const {
  return {index, _records[index].generation};
}

// The flags tell a tween that never had an owner or target from one whose object is gone; an empty
// handle alone looks the same in both cases.
bool TweenManager::OwnerGone(std::uint32_t index) const {
  const Hot& h = _hot[index];
  const Record& r = _records[index];
  return (h.Has(kHasOwner) && !r.owner) || (h.Has(kHasTarget) && !r.target);
}

bool TweenManager::TargetIs(std::uint32_t index, const Object* target) const {
  return _hot[index].Has(kHasTarget) && _records[index].target.Get() == target;
}

// Drops the callables and whatever they captured as soon as that is allowed, not when the slot is
// next used. The id and the object handles stay until NewSlot resets the record.
void TweenManager::ClearCallbacks(std::uint32_t index) {
  Record& r = _records[index];
  r.channel.reset();
  r.get = nullptr;
  _hot[index].set = nullptr;
  r.onUpdate = nullptr;
  r.onComplete = nullptr;
}

void TweenManager::Idle() {
  // Scopes nest, for example when a callback inside a pass completes another tween. Just the
  // outermost one, which brings _busy to 0, may empty the parked slots.
  if (--_busy > 0) return;
  for (std::uint32_t index : _releasedInPass) {
    ClearCallbacks(index);
    _free.push_back(index);
  }
  _releasedInPass.clear();
}

void TweenManager::Release(std::uint32_t index) {
  Hot& h = _hot[index];
  // A second release must do nothing, or the index would be listed twice and two later tweens
  // would share a slot. It happens when OnUpdate kills its own tween and then throws.
  if (!h.Has(kAlive)) return;
  h.Set(kAlive, false);
  Record& r = _records[index];
  // Generation 0 marks a handle that was never a tween, so the counter wraps from its maximum to
  // 1.
  if (++r.generation == 0) r.generation = 1;
  --_active;
  // The record's own setter, channel or callback may be what is running right now; it is cleared
  // once tween code has returned.
  if (_busy > 0) {
    _releasedInPass.push_back(index);
  } else {
    ClearCallbacks(index);
    _free.push_back(index);
  }
}

void TweenManager::LogAndRelease(std::uint32_t index, const char* what) {
  LogTweenException(_records[index].id, what);
  Release(index);
}

namespace {
// The default ease and linear are most of what runs each frame; they skip the general call.
inline float QuickEase(Ease ease, float t) {
  // At 0 and 1 the general function decides. In between, OutQuad is t * (2 - t), so 0.5 gives
  // 0.75.
  if (t > 0.0f && t < 1.0f) {
    if (ease == Ease::OutQuad) return t * (2.0f - t);
    if (ease == Ease::Linear) return t;
  }
  return EaseValue(ease, t);
}
}  // namespace

// Odd loops of a yoyo mirror the progress before easing, so the way back retraces the same curve:
// in loop 1, p = 0.25 is eased as 0.75.
float TweenManager::Hot::Eased(float p) const {
  const bool backwards = loopType == LoopType::Yoyo && (loop % 2) == 1;
  return QuickEase(ease, backwards ? 1.0f - p : p);
}

float TweenManager::Hot::FloatAt(float p) const {
  const float eased = Eased(p);
  const int climb = loopType == LoopType::Incremental ? loop : 0;
  // The end is written as given, not as from + (to - from), which can miss it by a rounding.
  if (eased == 1.0f && climb == 0) return to;
  // Finished incremental loops add whole changes. From 2 to 5 with two loops done and eased 0.5
  // gives 2 + 3 * 2.5 = 9.5.
  return from + change * (static_cast<float>(climb) + eased);
}

// Runs once per tween, when kStarted is set, so later loops reuse the same start value.
void TweenManager::Capture(std::uint32_t index) {
  Hot& h = _hot[index];
  Record& r = _records[index];
  if (h.Has(kFloat)) {
    h.from = r.get();
    h.change = h.to - h.from;
  } else if (r.channel) {
    r.channel->Capture();
  }
}

void TweenManager::ApplyProgress(std::uint32_t index) {
  Hot& h = _hot[index];
  TweenChannel* channel = _records[index].channel.get();
  if (!h.Has(kFloat) && !channel) return;
  // A zero-length tween has no progress to divide out and counts as being at its end.
  const float p = h.duration > 0.0f ? h.elapsed / h.duration : 1.0f;
  if (h.Has(kFloat)) {
    h.set(h.FloatAt(p));
    return;
  }
  const int loop = (h.loopType == LoopType::Incremental && channel->SupportsIncremental()) ? h.loop : 0;
  channel->Apply(h.Eased(p), loop);
}

void TweenManager::Step(std::uint32_t index, float dt) {
  Hot& h = _hot[index];
  Record& r = _records[index];
  // Written as a negated comparison so that NaN is caught along with negative times; either one
  // counts as no time passed.
  if (!(dt >= 0.0f)) dt = 0.0f;
  if (r.delay > 0.0f) {
    r.delay -= dt;
    if (r.delay > 0.0f) return;
    // The part of the frame left after the delay is played at once: a delay of 0.1 and a frame of
    // 0.25 start the tween 0.15 in.
    dt = -r.delay;
    r.delay = 0.0f;
  }
  const TweenHandle self = HandleOf(index);
  if (!h.Has(kStarted)) {
    h.Set(kStarted, true);
    Capture(index);
  }
  h.elapsed += dt;
  bool finished = false;
  // Endless tweens get a total far beyond what the int loop counter holds, so the same comparison
  // below serves both kinds.
  const long long total = r.loops < 0 ? (1LL << 40) : std::max(r.loops, 1);
  if (h.duration <= 0.0f) {
    finished = true;
    h.loop = r.loops < 0 ? 0 : static_cast<int>(total - 1);
  } else if (h.elapsed + kEndSlack >= h.duration) {
    // A long frame may end several loops. With duration 0.5, elapsed 1.2 and four loops, done is
    // 2: the tween goes on in loop 2 at 0.2. Had one loop of three already been finished, 1 + 2
    // reaches the total and it ends.
    const auto done = static_cast<long long>(std::floor((h.elapsed + kEndSlack) / h.duration));
    if (h.loop + done >= total) {
      // The counter stops at the last loop, not past it, because Eased takes the direction from
      // it: a yoyo of two loops ends in loop 1, back at its start value.
      h.loop = static_cast<int>(total - 1);
      h.elapsed = h.duration;
      finished = true;
    } else {
      h.loop += static_cast<int>(done);
      h.elapsed -= static_cast<float>(done) * h.duration;
      // kEndSlack can count a loop as done just before its full length, which leaves elapsed a
      // hair below 0.
      if (h.elapsed < 0.0f) h.elapsed = 0.0f;
    }
  }
  ApplyProgress(index);
  if (h.Has(kHasOnUpdate) && r.onUpdate) {
    // A copy: the callback may kill this tween, which clears the stored one.
    const std::function<void()> update = r.onUpdate;
    update();
    // A tween killed by its own update callback must not go on to Finish and run OnComplete.
    if (Find(self) == kNone) return;
  }
  if (finished) Finish(index);
}

// Reached from Step at the natural end and from Kill with complete, which may come outside a pass;
// hence the busy scope of its own.
void TweenManager::Finish(std::uint32_t index) {
  BusyScope busy(*this);
  Hot& h = _hot[index];
  Record& r = _records[index];
  // A tween completed before its first update has not read its start value yet, and channels build
  // what Apply needs in Capture.
  if (!h.Has(kStarted)) {
    h.Set(kStarted, true);
    Capture(index);
  }
  h.elapsed = h.duration;
  // An endless tween has no last loop and stays in its current one, so a yoyo completed on its way
  // back lands on the start value.
  if (r.loops > 0) h.loop = r.loops - 1;
  ApplyProgress(index);
  // The callback is taken out and the tween released before it runs. Inside it the tween is
  // already inactive, and killing it again by handle or id does nothing.
  std::function<void()> complete = std::move(r.onComplete);
  const std::string id = r.id;
  Release(index);
  if (complete) {
    // Caught here, so a throwing OnComplete neither stops a KillWhere loop nor reaches the game
    // code that called Kill.
    try {
      complete();
    } catch (const std::exception& e) {
      LogTweenException(id, e.what());
    } catch (...) {
      LogTweenException(id, "unknown exception");
    }
  }
}

namespace {
// The frame of a float tween that is running in the middle of a loop: only the value is written.
// The default ease and linear on a plain loop are spelled out, as most of what a frame animates.
// False when the frame needs the full step (it would end a loop, or time ran backwards).
template <class H>
inline bool QuickFloatFrame(H& h, float dt) {
  // Both checks that return false come before elapsed is changed, so Step can then add the same
  // frame time without counting it twice. A zero duration fails the second check.
  if (!(dt >= 0.0f)) return false;
  const float elapsed = h.elapsed + dt;
  if (!(elapsed + kEndSlack < h.duration)) return false;
  h.elapsed = elapsed;
  // elapsed < duration keeps p below 1, and a started tween has no delay left, so this is what the
  // full step would write; the end value still stands in when the ease rounds up to 1.
  const float p = elapsed / h.duration;
  if (h.loopType == LoopType::Restart && p > 0.0f && (h.ease == Ease::OutQuad || h.ease == Ease::Linear)) {
    const float eased = h.ease == Ease::OutQuad ? p * (2.0f - p) : p;
    h.set(eased == 1.0f ? h.to : h.from + h.change * eased);
  } else {
    h.set(h.FloatAt(p));
  }
  return true;
}
}  // namespace

void TweenManager::Visit(std::uint32_t index, float scaledDelta, float unscaledDelta) {
  Hot& h = _hot[index];
  if (!h.Has(kAlive) || h.Has(kPaused)) return;
  if (h.fresh) {
    // Born in the pass now running, so it waits. In a later pass the mark is cleared and not
    // looked at again.
    if (_records[index].bornInPass == _pass) return;
    h.fresh = false;
  }
  // Must come before any write: the setters and channels built in Tweens.cpp hold their Transform
  // by reference, and it may be destroyed by now.
  if (OwnerGone(index)) {
    Release(index);
    return;
  }
  const float dt = h.Has(kUnscaled) ? unscaledDelta : scaledDelta;
  // kStarted guarantees that the start value has been read and the delay is used up, which the
  // quick frame relies on.
  if (h.Has(kFloat) && h.Has(kStarted) && !h.Has(kHasOnUpdate) && QuickFloatFrame(h, dt)) return;
  Step(index, dt);
}

void TweenManager::Advance(float scaledDelta, float unscaledDelta) {
  ++_pass;
  _inPass = true;
  BusyScope busy(*this);
  const std::size_t count = _hot.size();
  // Running float tweens with nothing else to check take the short way; the rest are visited.
  constexpr std::uint8_t kLook = kAlive | kStarted | kPaused | kHasOwner | kHasTarget | kHasOnUpdate | kFloat;
  constexpr std::uint8_t kQuick = kAlive | kStarted | kFloat;
  std::size_t i = 0;
  // One try around the whole walk rather than one per tween; after a throw the walk goes on with
  // the next tween.
  while (i < count) {
    try {
      while (i < count) {
        // The pointer stays good while callbacks add tweens, as growth moves the list of blocks
        // and not the blocks. Index 300 is slot 44 of block 1, whose walk ends at 512 or at count.
        Hot* block = _hot.Block(i / kBlock);
        const std::size_t blockEnd = std::min(count, (i / kBlock + 1) * kBlock);
        for (; i < blockEnd; ++i) {
          Hot& h = block[i % kBlock];
          if ((h.flags & kLook) == kQuick && !h.fresh &&
              QuickFloatFrame(h, (h.flags & kUnscaled) ? unscaledDelta : scaledDelta))
            continue;
          Visit(static_cast<std::uint32_t>(i), scaledDelta, unscaledDelta);
        }
      }
    } catch (const std::exception& e) {
      // The index still names the tween that threw, since the loop had not moved on; the increment
      // steps past it.
      LogAndRelease(static_cast<std::uint32_t>(i++), e.what());
    } catch (...) {
      LogAndRelease(static_cast<std::uint32_t>(i++), "unknown exception");
    }
  }
  _inPass = false;
}

int TweenManager::Kill(TweenHandle handle, bool complete) {
  const std::uint32_t index = Find(handle);
  if (index == kNone) return 0;
  // With its owner or target gone, the end value can't be written, so the tween is dropped without
  // OnComplete.
  if (complete && !OwnerGone(index)) {
    try {
      Finish(index);
    } catch (const std::exception& e) {
      LogAndRelease(index, e.what());
    } catch (...) {
      LogAndRelease(index, "unknown exception");
    }
  } else {
    Release(index);
  }
  return 1;
}

template <class Pred>
int TweenManager::KillWhere(Pred pred, bool complete) {
  // Handles first: completing one may start or kill others.
  std::vector<TweenHandle> hits;
  for (std::uint32_t i = 0; i < _hot.size(); ++i)
    if (_hot[i].Has(kAlive) && pred(i)) hits.push_back(HandleOf(i));
  int killed = 0;
  // A tween that an earlier OnComplete has already ended returns 0 here and is not counted twice.
  for (TweenHandle h : hits) killed += Kill(h, complete);
  return killed;
}

// Changes flags and runs no callbacks, so it can work in place. The result counts matches,
// including tweens already in the wanted state.
template <class Pred>
int TweenManager::SetPausedWhere(Pred pred, bool paused) {
  int n = 0;
  for (std::uint32_t i = 0; i < _hot.size(); ++i) {
    if (_hot[i].Has(kAlive) && pred(i)) {
      _hot[i].Set(kPaused, paused);
      ++n;
    }
  }
  return n;
}

int TweenManager::Kill(std::string_view id, bool complete) {
  // The id view is read just while handles are gathered, so a callback run afterwards may free the
  // string behind it.
  return KillWhere([this, id](std::uint32_t i) { return _records[i].id == id; }, complete);
}

int TweenManager::KillTarget(const Object* target, bool complete) {
  if (!target) return 0;
  return KillWhere([this, target](std::uint32_t i) { return TargetIs(i, target); }, complete);
}

int TweenManager::KillAll(bool complete) {
  return KillWhere([](std::uint32_t) { return true; }, complete);
}

// Visit returns before Step for a paused tween, so its delay stands still as well as its progress.
void TweenManager::Pause(TweenHandle handle) {
  if (const std::uint32_t i = Find(handle); i != kNone) _hot[i].Set(kPaused, true);
}

void TweenManager::Resume(TweenHandle handle) {
  if (const std::uint32_t i = Find(handle); i != kNone) _hot[i].Set(kPaused, false);
}

int TweenManager::Pause(std::string_view id) {
  return SetPausedWhere([this, id](std::uint32_t i) { return _records[i].id == id; }, true);
}

int TweenManager::Resume(std::string_view id) {
  return SetPausedWhere([this, id](std::uint32_t i) { return _records[i].id == id; }, false);
}

int TweenManager::PauseTarget(const Object* target) {
  if (!target) return 0;
  return SetPausedWhere([this, target](std::uint32_t i) { return TargetIs(i, target); }, true);
}

int TweenManager::ResumeTarget(const Object* target) {
  if (!target) return 0;
  return SetPausedWhere([this, target](std::uint32_t i) { return TargetIs(i, target); }, false);
}

bool TweenManager::IsActive(TweenHandle handle) const {
  return Find(handle) != kNone;
}

bool TweenManager::IsPlaying(TweenHandle handle) const {
  const std::uint32_t i = Find(handle);
  return i != kNone && !_hot[i].Has(kPaused);
}

bool TweenManager::IsTweening(std::string_view id, bool playingOnly) const {
  for (std::uint32_t i = 0; i < _hot.size(); ++i)
    if (_hot[i].Has(kAlive) && _records[i].id == id && !(playingOnly && _hot[i].Has(kPaused))) return true;
  return false;
}

bool TweenManager::IsTweening(const Object* target, bool playingOnly) const {
  if (!target) return false;
  for (std::uint32_t i = 0; i < _hot.size(); ++i)
    if (_hot[i].Has(kAlive) && TargetIs(i, target) && !(playingOnly && _hot[i].Has(kPaused))) return true;
  return false;
}

float TweenManager::Elapsed(TweenHandle handle) const {
  const std::uint32_t i = Find(handle);
  return i != kNone ? _hot[i].elapsed : 0.0f;
}

// ---- Tween: options on a live record; a finished tween ignores them.

Tween& Tween::SetId(std::string id) {
  const std::uint32_t i = _manager ? _manager->Find(_handle) : TweenManager::kNone;
  if (i != TweenManager::kNone) _manager->_records[i].id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  const std::uint32_t i = _manager ? _manager->Find(_handle) : TweenManager::kNone;
  if (i != TweenManager::kNone) {
    _manager->_records[i].target.Reset(target);
    // Without clearing the flag for a null target, OwnerGone would take the tween for orphaned and
    // end it. The owner is left as it was, so the tween still dies with that too.
    _manager->_hot[i].Set(TweenManager::kHasTarget, target != nullptr);
  }
  return *this;
}

// On a running tween the progress stays and the curve changes, so the value may jump on the next
// frame.
Tween& Tween::SetEase(Ease ease) {
  const std::uint32_t i = _manager ? _manager->Find(_handle) : TweenManager::kNone;
  if (i != TweenManager::kNone) _manager->_hot[i].ease = ease;
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  const std::uint32_t i = _manager ? _manager->Find(_handle) : TweenManager::kNone;
  if (i != TweenManager::kNone) _manager->_hot[i].Set(TweenManager::kUnscaled, unscaled);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  const std::uint32_t i = _manager ? _manager->Find(_handle) : TweenManager::kNone;
  if (i != TweenManager::kNone) {
    // Stored as -1 or at least 1, the two cases Step and Finish tell apart.
    _manager->_records[i].loops = loops < 0 ? -1 : std::max(loops, 1);
    _manager->_hot[i].loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  const std::uint32_t i = _manager ? _manager->Find(_handle) : TweenManager::kNone;
  // Ignored once the start value has been read. During a delay, a new call replaces the time still
  // left.
  if (i != TweenManager::kNone && !_manager->_hot[i].Has(TweenManager::kStarted))
    _manager->_records[i].delay = (seconds > 0.0f && std::isfinite(seconds)) ? seconds : 0.0f;
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  const std::uint32_t i = _manager ? _manager->Find(_handle) : TweenManager::kNone;
  if (i != TweenManager::kNone) {
    // Set before the callback is moved away. The flag also takes a float tween off the quick path,
    // which doesn't call OnUpdate; an empty callback puts it back.
    _manager->_hot[i].Set(TweenManager::kHasOnUpdate, static_cast<bool>(callback));
    _manager->_records[i].onUpdate = std::move(callback);
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  const std::uint32_t i = _manager ? _manager->Find(_handle) : TweenManager::kNone;
  if (i != TweenManager::kNone) _manager->_records[i].onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (_manager) _manager->Kill(_handle, complete);
}
void Tween::Pause() {
  if (_manager) _manager->Pause(_handle);
}
void Tween::Resume() {
  if (_manager) _manager->Resume(_handle);
}
bool Tween::IsActive() const {
  return _manager && _manager->IsActive(_handle);
}
bool Tween::IsPlaying() const {
  return _manager && _manager->IsPlaying(_handle);
}
float Tween::Elapsed() const {
  return _manager ? _manager->Elapsed(_handle) : 0.0f;
}

// Captures the handle by value, so the Tween object itself may be gone. A handle that was never
// valid, or a missing manager, lets the routine go on at its first check.
WaitUntil Tween::WaitForCompletion() const {
  // Looked up again on every check: the routine may outlive this handle's manager pointer.
  return WaitUntil{[h = _handle] {
    TweenManager* m = TweenManager::Current();
    return !m || !m->IsActive(h);
  }};
}

}  // namespace hc::engine
