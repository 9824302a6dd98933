/*
 * Appends each event as one JSON line to a size-limited file and checks on a worker thread that
 * the data folder is usable. LogEvent works on the calling thread, opens and closes the file
 * itself, and does not wait for the check. The worker shares only the check object with the
 * caller; joining it before a new check and in the destructor keeps at most one running.
 */
#include "game/services/LocalAnalyticsBackend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "engine/core/WallClock.h"
#include "game/services/AnalyticsDependencyCheck.h"

namespace hc::services {
namespace {

std::int64_t WallClockSeconds() {
  return static_cast<std::int64_t>(engine::WallClock::Now());
}

AnalyticsDependencyStatus ProbeFolder(const std::filesystem::path& dir) {
  std::error_code ec;
  // The error code is left unread because the next test decides: a folder that already exists
  // passes, and one that could not be created counts as missing.
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir, ec)) return AnalyticsDependencyStatus::UnavailableMissing;
  if (::access(dir.c_str(), W_OK) != 0) return AnalyticsDependencyStatus::UnavailablePermission;
  return AnalyticsDependencyStatus::Available;
}

}  // namespace

LocalAnalyticsBackend::LocalAnalyticsBackend(UnixClock clock)
    : _clock(clock ? std::move(clock) : UnixClock(WallClockSeconds)) {}

LocalAnalyticsBackend::~LocalAnalyticsBackend() {
  WaitForCheck();
}

std::filesystem::path LocalAnalyticsBackend::SinkPath() {
  return engine::FileSystem::DataDir() / kFileName;
}

std::filesystem::path LocalAnalyticsBackend::RotatedPath() {
  return engine::FileSystem::DataDir() / kRotatedFileName;
}

std::shared_ptr<const AnalyticsDependencyCheck> LocalAnalyticsBackend::CheckAndFixDependenciesAsync() {
  WaitForCheck();
  auto check = std::make_shared<AnalyticsDependencyCheck>();
  // The folder is read here: the worker must not touch the engine's state.
  std::filesystem::path dir = engine::FileSystem::DataDir();
  _worker = engine::WorkerThread([check, dir = std::move(dir)] { check->Complete(ProbeFolder(dir)); });
  return check;
}

std::string LocalAnalyticsBackend::DefaultAppDescription() const {
  return "LocalAnalytics [DEFAULT] -> " + SinkPath().string();
}

void LocalAnalyticsBackend::LogEvent(std::string_view name) {
  nlohmann::ordered_json line;
  line["name"] = std::string(name);
  line["time"] = _clock();
  // The dump has no indentation and escapes line breaks inside the name, so one event stays on one
  // line.
  const std::string text = line.dump() + "\n";

  const std::filesystem::path path = SinkPath();
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error(path.string() + ": " + std::strerror(errno));
  struct stat st {};
  // The new line counts towards the limit of 4194304 bytes: a 28-byte line still fits a file of
  // 4194276 bytes, which then is exactly full, but moves a file of 4194280 aside first. If the
  // size cannot be read, the line is appended without rotation.
  if (::fstat(fd, &st) == 0 && static_cast<std::uintmax_t>(st.st_size) + text.size() > kMaxFileBytes) {
    // The full file becomes the one older file kept (replacing the last one) and a new file starts.
    ::close(fd);
    if (!engine::FileSystem::Rename(path, RotatedPath()))
      throw std::runtime_error(path.string() + ": full, and it could not be moved aside");
    // The path must be opened again, since the old descriptor belonged to the file that was moved.
    fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error(path.string() + ": " + std::strerror(errno));
  }
  const ssize_t written = ::write(fd, text.data(), text.size());
  // Saved before close, which may overwrite errno.
  const int writeError = errno;
  ::close(fd);
  if (written != static_cast<ssize_t>(text.size()))
    throw std::runtime_error(path.string() + ": " +
                             (written < 0 ? std::strerror(writeError) : "short write"));
}

void LocalAnalyticsBackend::WaitForCheck() {
  if (_worker.joinable()) _worker.join();
}

}  // namespace hc::services
