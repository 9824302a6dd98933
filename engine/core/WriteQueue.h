#pragma once
// The one background writer behind FileSystem::WriteFileAtomicInBackground, so a save's fsyncs
// never hold up a frame. Jobs run one at a time in the order they were queued. A job still waiting
// when a newer one for the same file arrives is dropped and the newer one goes to the back: every
// file ends with its newest text, and files land in the order of their last request.
//
// Nothing here logs or calls back into the game from the writer thread: it only records what
// happened, and the game's own thread picks that up with TakeOutcomes. Where the platform has no
// threads (the browser build), Push writes at once on the caller's thread.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/WorkerThread.h"

namespace hc::engine {

class WriteQueue {
 public:
  // Writes `data` to `path`; on failure fills `error` and returns false. Runs on the writer thread.
  using WriteFn =
      std::function<bool(const std::filesystem::path& path, const std::string& data, std::string& error)>;
  // Told on the game's thread, from TakeOutcomes, whether the write landed.
  using DoneFn = std::function<void(bool landed)>;

  struct Outcome {
    std::filesystem::path path;
    bool landed = false;
    std::string error;  // why not, when it did not
    DoneFn done;
  };

  explicit WriteQueue(WriteFn write);
  // Finishes every queued job before the thread stops: a save asked for is never dropped.
  ~WriteQueue();
  WriteQueue(const WriteQueue&) = delete;
  WriteQueue& operator=(const WriteQueue&) = delete;

  void Push(std::filesystem::path path, std::string data, DoneFn done = nullptr);
  // Blocks until nothing is queued or being written.
  void WaitIdle();
  bool Idle() const;
  // Whether a write of `path` is queued or under way.
  bool Pending(const std::filesystem::path& path) const;
  // What finished since the last call, in the order it finished.
  std::vector<Outcome> TakeOutcomes();

 private:
  struct Job {
    std::filesystem::path path;
    std::string data;
    DoneFn done;
  };
  void Run();
  void Execute(Job& job);

  WriteFn _write;
  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _idle;
  std::deque<Job> _jobs;
  std::filesystem::path _writing;  // empty when the writer is between jobs
  bool _busy = false;
  bool _stopping = false;
  std::vector<Outcome> _outcomes;
  WorkerThread _thread;
};

}  // namespace hc::engine
