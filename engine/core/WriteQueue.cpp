#include "engine/core/WriteQueue.h"

#include <algorithm>
#include <utility>

namespace hc::engine {

WriteQueue::WriteQueue(WriteFn write) : _write(std::move(write)) {}

WriteQueue::~WriteQueue() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  if (_thread.joinable()) _thread.join();
}

void WriteQueue::Push(std::filesystem::path path, std::string data, DoneFn done) {
  if constexpr (!kWorkerThreadsRunAlongside) {
    Job job{std::move(path), std::move(data), std::move(done)};
    Execute(job);
    return;
  }
  {
    std::lock_guard lock(_mutex);
    // The older text would only be overwritten; writing it costs two fsyncs for nothing.
    const auto stale = std::find_if(_jobs.begin(), _jobs.end(), [&](const Job& j) { return j.path == path; });
    if (stale != _jobs.end()) {
      // Whoever waited on the dropped text learns it landed when the newer one does.
      DoneFn first = std::move(stale->done);
      _jobs.erase(stale);
      if (first) {
        DoneFn second = std::move(done);
        done = [first = std::move(first), second = std::move(second)](bool landed) {
          first(landed);
          if (second) second(landed);
        };
      }
    }
    _jobs.push_back({std::move(path), std::move(data), std::move(done)});
    // Started on the first write, so a run that never saves in the background has no extra thread.
    if (!_thread.joinable()) _thread = WorkerThread([this] { Run(); });
  }
  _wake.notify_one();
}

void WriteQueue::WaitIdle() {
  std::unique_lock lock(_mutex);
  _idle.wait(lock, [this] { return _jobs.empty() && !_busy; });
}

bool WriteQueue::Idle() const {
  std::lock_guard lock(_mutex);
  return _jobs.empty() && !_busy;
}

bool WriteQueue::Pending(const std::filesystem::path& path) const {
  std::lock_guard lock(_mutex);
  if (_busy && _writing == path) return true;
  return std::any_of(_jobs.begin(), _jobs.end(), [&](const Job& j) { return j.path == path; });
}

std::vector<WriteQueue::Outcome> WriteQueue::TakeOutcomes() {
  std::lock_guard lock(_mutex);
  return std::exchange(_outcomes, {});
}

void WriteQueue::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
    if (_jobs.empty()) return;  // stopping, and everything asked for is written
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    _busy = true;
    _writing = job.path;
    lock.unlock();
    Execute(job);
    lock.lock();
    _busy = false;
    _writing.clear();
    if (_jobs.empty()) _idle.notify_all();
  }
}

void WriteQueue::Execute(Job& job) {
  Outcome outcome;
  outcome.landed = _write(job.path, job.data, outcome.error);
  outcome.path = std::move(job.path);
  outcome.done = std::move(job.done);
  std::lock_guard lock(_mutex);
  _outcomes.push_back(std::move(outcome));
}

}  // namespace hc::engine
