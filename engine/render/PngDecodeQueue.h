#pragma once
// Reads and decodes PNG files beside the frame. A screen that shows thirty pictures used to read
// and decode all of them inside the one frame that built it; now that frame only reads each
// file's header, and the pixels are ready by the time the picture is first drawn or looked at.
//
// Pictures decoded ahead and not yet taken are held to a budget: a screen that builds its hidden
// popups up front would otherwise hold every one of their pictures decoded, drawn or not. A
// picture submitted beyond the budget is decoded at its first look.
//
// Whoever needs the pixels first takes them: a job no worker has started yet is decoded right
// there, on the caller's thread, so nothing ever waits behind the rest of the queue, and where
// the platform has no threads every job is simply decoded at its first use.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hc::engine {

class PngDecodeJob {
 public:
  PngDecodeJob(std::filesystem::path path, int width, int height);
  ~PngDecodeJob();
  PngDecodeJob(const PngDecodeJob&) = delete;
  PngDecodeJob& operator=(const PngDecodeJob&) = delete;

  // The decoded RGBA rows, top to bottom, waiting for a worker that is already at it. Empty when
  // the file cannot be read again or its body is damaged; Failure() then says why. Only the first call gets
  // the pixels.
  std::vector<std::uint8_t> Take();
  const std::string& Failure() const { return _failure; }
  // Runs the decode unless someone else already has; false when it had.
  bool RunIfNotStarted();
  // Gives this job's share of the decode-ahead budget back: its pixels were taken, or are wanted
  // no more.
  void ReturnBudget();

 private:
  enum State : int { kQueued, kRunning, kDone };
  void Decode();
  friend class PngDecodeQueue;

  std::filesystem::path _path;
  int _width, _height;
  std::vector<std::uint8_t> _pixels;
  std::string _failure;
  std::atomic<int> _state{kQueued};
  std::mutex _mutex;
  std::condition_variable _done;
  std::size_t _budgeted = 0;  // bytes of the decode-ahead budget this job holds
};

class PngDecodeQueue {
 public:
  // Starts reading and decoding the PNG at `path`, whose header gave this size, on a worker.
  static std::shared_ptr<PngDecodeJob> Submit(std::filesystem::path path, int width, int height);
  // On by default. A run that draws nothing (headless) turns it off: then no worker starts and a
  // picture is decoded only if something looks at its pixels.
  static void SetDecodeAhead(bool on);
  // Bytes of decoded pixels the workers may hold for pictures nobody has taken yet.
  static constexpr std::size_t kDefaultAheadBudget = std::size_t{4} << 20;
  static void SetAheadBudget(std::size_t bytes);
  static std::size_t AheadBytes();
};

}  // namespace hc::engine
