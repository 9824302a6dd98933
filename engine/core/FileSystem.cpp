#include "engine/core/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

#ifndef HC_CONTENT_DIR
#define HC_CONTENT_DIR "content"
#endif

namespace hc::engine {
namespace fs = std::filesystem;
namespace {
std::optional<fs::path> g_dataDir;
std::optional<fs::path> g_contentDir;
std::function<bool()> g_beforeRename;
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

std::optional<std::string> FileSystem::ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return buffer.str();
}

bool FileSystem::WriteFileAtomic(const fs::path& path, std::string_view data) {
  const fs::path folder = path.parent_path();
  std::error_code ec;
  if (!folder.empty()) fs::create_directories(folder, ec);
  const fs::path temp = path.string() + ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("Couldn't write " + path.string() + ": " + std::strerror(errno));
    return false;
  }
  const bool written = WriteAll(fd, data) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written || (g_beforeRename && !g_beforeRename())) {
    if (!written) Log::Error("Couldn't write " + path.string() + ": " + std::strerror(errno));
    fs::remove(temp, ec);
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    Log::Error("Couldn't replace " + path.string() + ": " + std::strerror(errno));
    fs::remove(temp, ec);
    return false;
  }
  SyncFolder(folder);
  if (g_afterWrite) g_afterWrite(path);
  return true;
}

bool FileSystem::Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool FileSystem::Remove(const fs::path& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

bool FileSystem::Rename(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

void FileSystem::SetAfterWriteHook(std::function<void(const fs::path&)> hook) {
  g_afterWrite = std::move(hook);
}

void FileSystem::SetBeforeRenameHookForTests(std::function<bool()> hook) {
  g_beforeRename = std::move(hook);
}

}  // namespace hc::engine
