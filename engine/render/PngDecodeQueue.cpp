#include "engine/render/PngDecodeQueue.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <iterator>
#include <thread>

#include <stb_image.h>

#include "engine/core/WorkerThread.h"

namespace hc::engine {
namespace {

// Pictures come in bursts of a screen's worth (the interface atlas at start-up is ninety): up to
// four workers, always leaving the frame's thread a core of its own.
int WorkerCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u));
}

class Workers {
 public:
  ~Workers() {
    {
      std::lock_guard lock(_mutex);
      _stopping = true;
    }
    _wake.notify_all();
    for (WorkerThread& t : _threads)
      if (t.joinable()) t.join();
  }

  void Push(std::shared_ptr<PngDecodeJob> job) {
    if constexpr (!kWorkerThreadsRunAlongside) return;  // decoded at first use instead
    {
      std::lock_guard lock(_mutex);
      if (_stopping) return;
      _jobs.push_back(std::move(job));
      if (_threads.empty())
        for (int i = WorkerCount(); i > 0; --i) _threads.emplace_back([this] { Run(); });
    }
    _wake.notify_one();
  }

 private:
  void Run() {
    for (;;) {
      std::shared_ptr<PngDecodeJob> job;
      {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_stopping) return;
        job = std::move(_jobs.front());
        _jobs.pop_front();
      }
      // A texture dropped before its pixels were needed wants nothing any more.
      if (job.use_count() > 1) job->RunIfNotStarted();
    }
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::shared_ptr<PngDecodeJob>> _jobs;
  std::vector<WorkerThread> _threads;
  bool _stopping = false;
};

std::atomic<bool> decodeAhead{true};
std::atomic<std::size_t> aheadBudget{PngDecodeQueue::kDefaultAheadBudget};
std::atomic<std::size_t> aheadBytes{0};

Workers& TheWorkers() {
  static Workers workers;
  return workers;
}

}  // namespace

PngDecodeJob::PngDecodeJob(std::filesystem::path path, int width, int height)
    : _path(std::move(path)), _width(width), _height(height) {}

PngDecodeJob::~PngDecodeJob() {
  ReturnBudget();
}

void PngDecodeJob::ReturnBudget() {
  if (_budgeted == 0) return;
  aheadBytes -= _budgeted;
  _budgeted = 0;
}

bool PngDecodeJob::RunIfNotStarted() {
  int expected = kQueued;
  if (!_state.compare_exchange_strong(expected, kRunning)) return false;
  Decode();
  {
    std::lock_guard lock(_mutex);
    _state = kDone;
  }
  _done.notify_all();
  return true;
}

void PngDecodeJob::Decode() {
  // Not FileSystem::ReadFile: that one logs, and the log belongs to the frame's thread. A
  // failure is kept for whoever takes the pixels to report.
  std::string bytes;
  {
    std::ifstream in(_path, std::ios::binary);
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (!in && !in.eof()) bytes.clear();
  }
  if (bytes.empty()) {
    _failure = "the file cannot be read any more";
    return;
  }
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                        static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!data) {
    _failure = stbi_failure_reason() ? stbi_failure_reason() : "unknown error";
  } else if (w != _width || h != _height) {
    _failure = "the image is not the size its header gave";
  } else {
    _pixels.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  }
  if (data) stbi_image_free(data);
}

std::vector<std::uint8_t> PngDecodeJob::Take() {
  if (!RunIfNotStarted()) {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _state.load() == kDone; });
  }
  ReturnBudget();
  return std::move(_pixels);
}

std::shared_ptr<PngDecodeJob> PngDecodeQueue::Submit(std::filesystem::path path, int width, int height) {
  auto job = std::make_shared<PngDecodeJob>(std::move(path), width, height);
  if (!decodeAhead || !kWorkerThreadsRunAlongside) return job;
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  // Only the frame's thread submits, so the check and the add need no lock between them.
  if (aheadBytes.load() + bytes > aheadBudget.load()) return job;
  aheadBytes += bytes;
  job->_budgeted = bytes;
  TheWorkers().Push(job);
  return job;
}

void PngDecodeQueue::SetDecodeAhead(bool on) {
  decodeAhead = on;
}

void PngDecodeQueue::SetAheadBudget(std::size_t bytes) {
  aheadBudget = bytes;
}

std::size_t PngDecodeQueue::AheadBytes() {
  return aheadBytes.load();
}

}  // namespace hc::engine
