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
  int ActiveCount() const { return active_; }

 private:
  friend class Tween;
  struct Record {
    // What a pass reads for every tween sits in the first cache line; the rest only on demand.
    std::uint32_t generation = 1;
    std::uint32_t index = 0;
    bool alive = false;
    bool started = false;
    bool paused = false;
    bool unscaled = false;
    bool hasOwner = false;
    bool hasTarget = false;
    bool hasOnUpdate = false;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    int loop = 0;  // finished loops
    std::uint64_t bornInPass = 0;
    float duration = 0.0f;
    float elapsed = 0.0f;
    float delay = 0.0f;
    std::unique_ptr<TweenChannel> channel;
    Handle<Object> owner;
    Handle<Object> target;
    std::string id;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
  };

  Record* Find(TweenHandle handle);
  const Record* Find(TweenHandle handle) const;
  TweenHandle HandleOf(const Record& record) const;
  // Moves the tween `dt` seconds on.
  void Step(Record& record, float dt);
  void ApplyProgress(Record& record);
  // Jumps to the end, runs OnComplete, releases the record.
  void Finish(Record& record);
  void Release(Record& record);
  bool OwnerGone(const Record& record) const;
  template <class Pred>
  int KillWhere(Pred pred, bool complete);
  struct BusyScope {
    explicit BusyScope(TweenManager& m) : manager(m) { ++manager.busy_; }
    ~BusyScope() { manager.Idle(); }
    TweenManager& manager;
  };
  void Idle();

  // Records in fixed blocks: they never move while callbacks add tweens, and a pass walks memory in
  // order. (A std::deque holds only two records of this size per block.)
  class RecordStore {
   public:
    static constexpr std::uint32_t kBlock = 256;
    std::size_t size() const { return size_; }
    Record& operator[](std::size_t i) { return blocks_[i / kBlock][i % kBlock]; }
    const Record& operator[](std::size_t i) const { return blocks_[i / kBlock][i % kBlock]; }
    void emplace_back() {
      if (size_ % kBlock == 0) blocks_.push_back(std::make_unique<Record[]>(kBlock));
      ++size_;
    }
    template <class Store, class R>
    struct Iter {
      Store* store;
      std::size_t i;
      R& operator*() const { return (*store)[i]; }
      Iter& operator++() {
        ++i;
        return *this;
      }
      bool operator!=(const Iter& o) const { return i != o.i; }
    };
    Iter<RecordStore, Record> begin() { return {this, 0}; }
    Iter<RecordStore, Record> end() { return {this, size_}; }
    Iter<const RecordStore, const Record> begin() const { return {this, 0}; }
    Iter<const RecordStore, const Record> end() const { return {this, size_}; }

   private:
    std::vector<std::unique_ptr<Record[]>> blocks_;
    std::size_t size_ = 0;
  };
  RecordStore records_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> releasedInPass_;
  std::uint64_t pass_ = 0;
  bool inPass_ = false;
  int busy_ = 0;  // > 0 while tween code runs: released records are cleared and reused afterwards
  int active_ = 0;
};

}  // namespace hc::engine

#include "engine/tween/Tweens.h"
