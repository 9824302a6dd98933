#pragma once
// The one tween manager: an engine system advanced once per frame in the tween pass (after Update,
// routines and delayed calls, before LateUpdate). Game code uses the Tweens facade (Tweens.h,
// included here) and the Tween handles it returns; the manager itself is for builders and tests.
//
// Rules every tween follows:
//  - it starts (reads its start value) on its first update, in the first tween pass after it was
//    created; tweens created inside a tween callback start in the next pass;
//  - it advances by the scaled frame time, or the unscaled one with SetUnscaled();
//  - a zero-length tween jumps to its end and completes on its first update;
//  - when its owner or its target is destroyed it dies quietly: no more writes, no OnComplete;
//  - an exception escaping one of its callbacks is logged and the tween is killed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenChannel.h"

namespace hc::engine {

class TweenManager : public EngineSystem {
 public:
  TweenManager() = default;
  const char* SystemName() const override { return "Tweens"; }
  void OnTweens(const TimeState& time) override;

  // The manager of the running engine, or nullptr.
  static TweenManager* Current();

  // Registers a tween. `owner` is the object the channel writes to (nullptr for none): the tween
  // dies with it. The owner is also the default target. A null channel makes a do-nothing wait.
  Tween Add(std::unique_ptr<TweenChannel> channel, float duration, Object* owner);
  // A float tween through a getter and a setter, as Add with a value channel would make it. The
  // manager runs these itself, so the frame pass costs little more than the setter call. An empty
  // getter or setter makes a do-nothing wait.
  Tween AddFloat(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                 Object* owner);
  // One tween pass with explicit frame times (tests and benchmarks).
  void Advance(float scaledDelta, float unscaledDelta);

  // Each returns how many tweens it stopped.
  int Kill(TweenHandle handle, bool complete = false);
  int Kill(std::string_view id, bool complete = false);
  int KillTarget(const Object* target, bool complete = false);
  int KillAll(bool complete = false);
  void Pause(TweenHandle handle);
  void Resume(TweenHandle handle);
  int Pause(std::string_view id);
  int Resume(std::string_view id);
  int PauseTarget(const Object* target);
  int ResumeTarget(const Object* target);

  bool IsActive(TweenHandle handle) const;
  bool IsPlaying(TweenHandle handle) const;
  // Any active tween with this id / on this target; `playingOnly` skips paused ones.
  bool IsTweening(std::string_view id, bool playingOnly = false) const;
  bool IsTweening(const Object* target, bool playingOnly = false) const;
  float Elapsed(TweenHandle handle) const;
  int ActiveCount() const { return _active; }

 private:
  friend class Tween;
  // What a pass reads for every tween, one cache line each. A float tween keeps its values and
  // setter here too and needs nothing else on a plain frame.
  enum Flag : std::uint8_t {
    kAlive = 1 << 0,
    kStarted = 1 << 1,
    kPaused = 1 << 2,
    kUnscaled = 1 << 3,
    kHasOwner = 1 << 4,
    kHasTarget = 1 << 5,
    kHasOnUpdate = 1 << 6,
    kFloat = 1 << 7,
  };
  struct alignas(64) Hot {
    float elapsed = 0.0f;
    float duration = 0.0f;
    float from = 0.0f;  // float tweens: the value read at the start
    float change = 0.0f;
    float to = 0.0f;
    int loop = 0;  // finished loops
    std::uint8_t flags = 0;
    bool fresh = false;  // created during a pass: compare Record::bornInPass before running it
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    std::function<void(float)> set;

    bool Has(Flag f) const { return (flags & f) != 0; }
    void Set(Flag f, bool on) { flags = static_cast<std::uint8_t>(on ? (flags | f) : (flags & ~f)); }
    // Eased progress for linear progress `p`, played backwards on a yoyo's way back.
    float Eased(float p) const;
    // A float tween's value at linear progress `p` in the current loop.
    float FloatAt(float p) const;
  };
  // The rest: read when a tween starts, ends, or is looked up by handle, id or target.
  struct Record {
    std::uint32_t generation = 1;
    int loops = 1;
    float delay = 0.0f;
    std::uint64_t bornInPass = 0;
    std::unique_ptr<TweenChannel> channel;
    std::function<float()> get;  // float tweens
    Handle<Object> owner;
    Handle<Object> target;
    std::string id;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
  };

  // Index of the live tween `handle` names, or kNone.
  static constexpr std::uint32_t kNone = 0xffffffffu;
  std::uint32_t Find(TweenHandle handle) const;
  TweenHandle HandleOf(std::uint32_t index) const;
  // A fresh live record; the caller fills in what it animates.
  std::uint32_t NewSlot(float duration, Object* owner);
  // Moves the tween `dt` seconds on: the whole rule set, for every kind of tween.
  void Step(std::uint32_t index, float dt);
  // Everything a pass does for one tween but the plain float frame it inlines.
  void Visit(std::uint32_t index, float scaledDelta, float unscaledDelta);
  void Capture(std::uint32_t index);
  void ApplyProgress(std::uint32_t index);
  // Jumps to the end, runs OnComplete, releases the record.
  void Finish(std::uint32_t index);
  void Release(std::uint32_t index);
  void ClearCallbacks(std::uint32_t index);
  bool OwnerGone(std::uint32_t index) const;
  bool TargetIs(std::uint32_t index, const Object* target) const;
  void LogAndRelease(std::uint32_t index, const char* what);
  template <class Pred>
  int KillWhere(Pred pred, bool complete);
  template <class Pred>
  int SetPausedWhere(Pred pred, bool paused);
  struct BusyScope {
    explicit BusyScope(TweenManager& m) : manager(m) { ++manager._busy; }
    ~BusyScope() { manager.Idle(); }
    TweenManager& manager;
  };
  void Idle();

  // Records in fixed blocks: they never move while callbacks add tweens, and a pass walks memory in
  // order. Hot and cold parts of a tween share an index.
  static constexpr std::uint32_t kBlock = 256;
  template <class T>
  class BlockStore {
   public:
    std::size_t size() const { return _size; }
    T& operator[](std::size_t i) { return _blocks[i / kBlock][i % kBlock]; }
    const T& operator[](std::size_t i) const { return _blocks[i / kBlock][i % kBlock]; }
    T* Block(std::size_t b) { return _blocks[b].get(); }
    void emplace_back() {
      if (_size % kBlock == 0) _blocks.push_back(std::make_unique<T[]>(kBlock));
      ++_size;
    }

   private:
    std::vector<std::unique_ptr<T[]>> _blocks;
    std::size_t _size = 0;
  };
  BlockStore<Hot> _hot;
  BlockStore<Record> _records;
  std::vector<std::uint32_t> _free;
  std::vector<std::uint32_t> _releasedInPass;
  std::uint64_t _pass = 0;
  bool _inPass = false;
  int _busy = 0;  // > 0 while tween code runs: released records are cleared and reused afterwards
  int _active = 0;
};

}  // namespace hc::engine

#include "engine/tween/Tweens.h"
