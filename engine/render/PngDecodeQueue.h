#pragma once
// Reads and decodes PNG files beside the frame. A screen that shows thirty pictures used to read
// and decode all of them inside the one frame that built it; now that frame only reads each
// file's header, and the pixels are ready by the time the picture is first drawn or looked at.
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

  // The decoded RGBA rows, top to bottom, waiting for a worker that is already at it. Empty when
  // the file cannot be read again or its body is damaged; Failure() then says why. Only the first call gets
  // the pixels.
  std::vector<std::uint8_t> Take();
  const std::string& Failure() const { return _failure; }
  // Runs the decode unless someone else already has; false when it had.
  bool RunIfNotStarted();

 private:
  enum State : int { kQueued, kRunning, kDone };
  void Decode();

  std::filesystem::path _path;
  int _width, _height;
  std::vector<std::uint8_t> _pixels;
  std::string _failure;
  std::atomic<int> _state{kQueued};
  std::mutex _mutex;
  std::condition_variable _done;
};

class PngDecodeQueue {
 public:
  // Starts reading and decoding the PNG at `path`, whose header gave this size, on a worker.
  static std::shared_ptr<PngDecodeJob> Submit(std::filesystem::path path, int width, int height);
  // On by default. A run that draws nothing (headless) turns it off: then no worker starts and a
  // picture is decoded only if something looks at its pixels.
  static void SetDecodeAhead(bool on);
};

}  // namespace hc::engine
