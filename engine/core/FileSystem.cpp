#include "engine/core/FileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/core/WriteQueue.h"

#ifndef HC_CONTENT_DIR
#define HC_CONTENT_DIR "content"
#endif

namespace hc::engine {
namespace fs = std::filesystem;
namespace {
std::optional<fs::path> g_dataDir;
std::optional<fs::path> g_contentDir;
// Read by the background writer too.
std::mutex g_beforeRenameMutex;
std::shared_ptr<std::function<bool()>> g_beforeRename;
std::atomic<bool> g_writeFailed{false};

constexpr std::string_view kTempMark = ".tmp-";

std::string TempName(const fs::path& path) {
  return path.string() + std::string(kTempMark) + std::to_string(::getpid());
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Why a file of this kind and size is not read, or empty when it may be.
std::string Refusal(const struct stat& st, std::size_t maxBytes) {
  if (!S_ISREG(st.st_mode)) return std::string("it is ") + KindOf(st.st_mode) + ", not a regular file";
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
    return std::to_string(st.st_size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
  return {};
}

std::optional<std::string> Refuse(const fs::path& path, const std::string& why) {
  Log::Error("Couldn't read " + path.string() + ": " + why);
  return std::nullopt;
}

// The process that wrote a temporary, from the name WriteFileAtomic gave it; 0 when not ours.
pid_t TempWriter(const std::string& name) {
  const auto mark = name.rfind(kTempMark);
  if (mark == std::string::npos || mark == 0) return 0;
  const char* first = name.data() + mark + kTempMark.size();
  const char* last = name.data() + name.size();
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(first, last, pid);
  if (ec != std::errc() || end != last || first == last || pid <= 0) return 0;
  return pid;
}

bool Alive(pid_t pid) {
  return ::kill(pid, 0) == 0 || errno != ESRCH;
}
std::function<void(const fs::path&)> g_afterWrite;

bool WriteAll(int fd, std::string_view data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The atomic write itself, on whichever thread runs it: it logs nothing, so the background writer
// can run it; `error` is what the game's thread will say. Every failure counts at once for
// AnyWriteFailed.
bool WriteNow(const fs::path& path, std::string_view data, std::string& error) {
  const fs::path folder = path.parent_path();
  std::error_code ec;
  if (!folder.empty()) fs::create_directories(folder, ec);
  const fs::path temp = TempName(path);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "Couldn't write " + path.string() + ": " + std::strerror(errno);
    g_writeFailed = true;
    return false;
  }
  const bool written = WriteAll(fd, data) && ::fsync(fd) == 0;
  const int writeError = errno;
  ::close(fd);
  std::shared_ptr<std::function<bool()>> beforeRename;
  {
    std::lock_guard lock(g_beforeRenameMutex);
    beforeRename = g_beforeRename;
  }
  if (!written || (beforeRename && !(*beforeRename)())) {
    // A write the test hook stopped is a simulated crash: nothing would have been said.
    if (!written) error = "Couldn't write " + path.string() + ": " + std::strerror(writeError);
    fs::remove(temp, ec);
    g_writeFailed = true;
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = "Couldn't replace " + path.string() + ": " + std::strerror(errno);
    fs::remove(temp, ec);
    g_writeFailed = true;
    return false;
  }
  SyncFolder(folder);
  return true;
}

WriteQueue& Writes() {
  static WriteQueue queue([](const fs::path& path, const std::string& data, std::string& error) {
    return WriteNow(path, data, error);
  });
  return queue;
}

// A file with a write on its way is read, listed, moved or removed only once that write is done.
void WaitIfPending(const fs::path& path) {
  if (Writes().Pending(path)) FileSystem::WaitForWrites();
}
}  // namespace

fs::path FileSystem::DataDir() {
  if (!g_dataDir) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
      g_dataDir = fs::path(xdg) / "honeycomb";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
      g_dataDir = fs::path(home) / ".local" / "share" / "honeycomb";
    } else {
      g_dataDir = fs::current_path() / "honeycomb-data";
    }
  }
  std::error_code ec;
  fs::create_directories(*g_dataDir, ec);
  return *g_dataDir;
}

void FileSystem::SetDataDir(const fs::path& dir) {
  g_dataDir = dir;
}

fs::path FileSystem::ContentDir() {
  if (g_contentDir) return *g_contentDir;
  if (const char* env = std::getenv("HONEYCOMB_CONTENT_DIR"); env && *env) return env;
  return HC_CONTENT_DIR;
}

void FileSystem::SetContentDir(const fs::path& dir) {
  g_contentDir = dir;
}

std::optional<std::string> FileSystem::ReadFile(const fs::path& path, std::size_t maxBytes) {
  WaitIfPending(path);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    return Refuse(path, std::strerror(errno));
  }
  if (std::string why = Refusal(st, maxBytes); !why.empty()) return Refuse(path, why);
  // Non-blocking, so a pipe put under the name since the look above cannot hold the open up.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Refuse(path, std::strerror(errno));
  std::string why;
  if (::fstat(fd, &st) != 0)
    why = std::strerror(errno);
  else
    why = Refusal(st, maxBytes);
  std::string text;
  if (why.empty()) {
    text.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[1 << 16];
    for (;;) {
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        why = std::strerror(errno);
        break;
      }
      // A file still being written may grow past what fstat saw.
      if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
        why = "it grew past the " + std::to_string(maxBytes) + " bytes allowed";
        break;
      }
      text.append(chunk, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  if (!why.empty()) return Refuse(path, why);
  return text;
}

bool FileSystem::WriteFileAtomic(const fs::path& path, std::string_view data) {
  // After whatever was queued before: the last save asked for is the one that stays.
  if (!Writes().Idle()) WaitForWrites();
  std::string error;
  if (!WriteNow(path, data, error)) {
    if (!error.empty()) Log::Error(error);
    return false;
  }
  if (g_afterWrite) g_afterWrite(path);
  return true;
}

void FileSystem::WriteFileAtomicInBackground(const fs::path& path, std::string data,
                                             std::function<void(bool landed)> done) {
  ReportBackgroundWrites();
  Writes().Push(path, std::move(data), std::move(done));
  if constexpr (!kWorkerThreadsRunAlongside) ReportBackgroundWrites();
}

void FileSystem::WaitForWrites() {
  Writes().WaitIdle();
  ReportBackgroundWrites();
}

void FileSystem::ReportBackgroundWrites() {
  for (WriteQueue::Outcome& outcome : Writes().TakeOutcomes()) {
    if (outcome.landed) {
      if (g_afterWrite) g_afterWrite(outcome.path);
    } else if (!outcome.error.empty()) {
      Log::Error(outcome.error);
    }
    if (outcome.done) outcome.done(outcome.landed);
  }
}

bool FileSystem::Exists(const fs::path& path) {
  WaitIfPending(path);
  std::error_code ec;
  return fs::exists(path, ec);
}

bool FileSystem::Remove(const fs::path& path) {
  WaitIfPending(path);
  std::error_code ec;
  return fs::remove(path, ec);
}

bool FileSystem::Rename(const fs::path& from, const fs::path& to) {
  WaitIfPending(from);
  WaitIfPending(to);
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

fs::path FileSystem::FreeSideName(const fs::path& path, const std::string& tag) {
  const std::tm local = WallClock::LocalNow();
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string stem = path.string() + "." + tag + "-" + stamp;
  fs::path name = stem;
  std::error_code ec;
  for (int i = 2; fs::exists(fs::symlink_status(name, ec)); ++i) name = stem + "-" + std::to_string(i);
  return name;
}

bool FileSystem::AnyWriteFailed() {
  return g_writeFailed;
}

void FileSystem::ClearWriteFailed() {
  g_writeFailed = false;
}

bool FileSystem::CanWriteIn(const fs::path& dir, std::string& why) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  // Named like a temporary, so one left by a kill right here is cleared at the next start.
  const fs::path probe = TempName(dir / ".write-probe");
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  // Creating and writing the file is the question asked here. No fsync: each save syncs and reports
  // its own failure, and syncing the probe was the longest wait of a start.
  const bool written = WriteAll(fd, "ok");
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  const int closeError = errno;
  fs::remove(probe, ec);
  if (!written)
    why = std::strerror(writeError);
  else if (!closed)
    why = std::strerror(closeError);
  return written && closed;
}

int FileSystem::RemoveStaleTemporaries(const fs::path& dir) {
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::file_status status = it->symlink_status(ec);
    if (ec || (!fs::is_regular_file(status) && !fs::is_symlink(status))) continue;
    const pid_t writer = TempWriter(it->path().filename().string());
    // This process has written nothing yet, so a temporary with its number is from an earlier
    // process that had the same one.
    if (writer == 0 || (writer != ::getpid() && Alive(writer))) continue;
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) {
      Log::Info("Removed " + it->path().string() + ", left by a save that never finished");
      ++removed;
    }
  }
  return removed;
}

void FileSystem::SetAfterWriteHook(std::function<void(const fs::path&)> hook) {
  g_afterWrite = std::move(hook);
}

void FileSystem::SetBeforeRenameHookForTests(std::function<bool()> hook) {
  auto shared = hook ? std::make_shared<std::function<bool()>>(std::move(hook)) : nullptr;
  std::lock_guard lock(g_beforeRenameMutex);
  g_beforeRename = std::move(shared);
}

}  // namespace hc::engine
