#include "app/ContentStamp.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/FileSystem.h"

namespace hc::app {
namespace {

namespace fs = std::filesystem;
constexpr const char* kFileName = "ContentCheck.stamp";

struct Fnv {
  std::uint64_t hash = 14695981039346656037ull;
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  }
  void Add(const std::string& text) { Add(text.data(), text.size() + 1); }  // the 0 ends the name
};

// Change time too: it cannot be set back, so a file restored with its old modification time counts.
void AddStat(Fnv& fnv, const struct stat* st) {
  if (!st) {
    fnv.Add("?", 1);
    return;
  }
  const std::int64_t fields[] = {
      static_cast<std::int64_t>(st->st_dev),         static_cast<std::int64_t>(st->st_ino),
      static_cast<std::int64_t>(st->st_mode),        static_cast<std::int64_t>(st->st_size),
      static_cast<std::int64_t>(st->st_mtim.tv_sec), st->st_mtim.tv_nsec,
      static_cast<std::int64_t>(st->st_ctim.tv_sec), st->st_ctim.tv_nsec};
  fnv.Add(fields, sizeof fields);
}

struct Found {
  std::string name;  // relative to the content folder, '/' between parts
  bool statted = false;
  struct stat st {};
};

// Lists the folder open at `dir` and everything below it. Each entry is looked at through its
// folder's descriptor, so the kernel never walks the whole path again: that walk cost more than
// everything else the stamp does. Folders are entered, not followed when they are links (as the
// standard walk does). False when a folder cannot be read.
bool Walk(int dir, const std::string& prefix, std::vector<Found>& out) {
  DIR* listing = ::fdopendir(dir);
  if (!listing) {
    ::close(dir);
    return false;
  }
  bool ok = true;
  std::vector<std::string> folders;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    Found found{prefix + name};
    found.statted = ::fstatat(::dirfd(listing), entry->d_name, &found.st, 0) == 0;
    bool isFolder = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN) {
      struct stat own {};
      isFolder =
          ::fstatat(::dirfd(listing), entry->d_name, &own, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(own.st_mode);
    }
    if (isFolder) folders.push_back(name);
    out.push_back(std::move(found));
  }
  for (const std::string& name : folders) {
    const int inner =
        ::openat(::dirfd(listing), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inner < 0 || !Walk(inner, prefix + name + "/", out)) ok = false;
    if (!ok) break;
  }
  ::closedir(listing);
  return ok;
}

}  // namespace

std::string ContentStamp::Current() {
  const fs::path folder = engine::FileSystem::ContentDir();
  std::vector<Found> found;
  const int top = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be listed is never taken as unchanged.
  if (top < 0 || !Walk(top, "", found)) return {};
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.name < b.name; });
  Fnv fnv;
  fnv.Add(folder.string());
  for (const Found& f : found) {
    fnv.Add(f.name);
    AddStat(fnv, f.statted ? &f.st : nullptr);
  }
  // Without the program's own file (a browser build has none) a new build of the game could pass
  // for the old one, whose check proved nothing about the new parsers.
  struct stat exe {};
  if (::stat("/proc/self/exe", &exe) != 0) return {};
  AddStat(fnv, &exe);
  char text[17];
  for (int i = 0; i < 16; ++i) text[i] = "0123456789abcdef"[(fnv.hash >> (60 - 4 * i)) & 0xF];
  text[16] = '\0';
  return text;
}

bool ContentStamp::MatchesLastPass(const fs::path& dataDir, const std::string& stamp) {
  if (stamp.empty()) return false;
  const auto kept = engine::FileSystem::ReadFile(dataDir / kFileName, 64);
  return kept && *kept == stamp;
}

void ContentStamp::RememberPass(const fs::path& dataDir, const std::string& stamp) {
  if (stamp.empty() || ::access(dataDir.c_str(), W_OK) != 0) return;
  engine::FileSystem::WriteFileAtomic(dataDir / kFileName, stamp);
}

}  // namespace hc::app
