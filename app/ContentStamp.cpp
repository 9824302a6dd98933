#include "app/ContentStamp.h"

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
void AddStat(Fnv& fnv, const char* path) {
  struct stat st {};
  if (::stat(path, &st) != 0) {
    fnv.Add("?", 1);
    return;
  }
  const std::int64_t fields[] = {
      static_cast<std::int64_t>(st.st_dev),         static_cast<std::int64_t>(st.st_ino),
      static_cast<std::int64_t>(st.st_mode),        static_cast<std::int64_t>(st.st_size),
      static_cast<std::int64_t>(st.st_mtim.tv_sec), st.st_mtim.tv_nsec,
      static_cast<std::int64_t>(st.st_ctim.tv_sec), st.st_ctim.tv_nsec};
  fnv.Add(fields, sizeof fields);
}

}  // namespace

std::string ContentStamp::Current() {
  const fs::path folder = engine::FileSystem::ContentDir();
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    // Lexical: the walk's paths all start with the folder, and resolving each one on disk cost
    // more than the whole rest of the stamp.
    names.push_back(it->path().lexically_relative(folder).generic_string());
  if (ec) return {};  // a folder that cannot be listed is never taken as unchanged
  std::sort(names.begin(), names.end());
  Fnv fnv;
  fnv.Add(folder.string());
  for (const std::string& name : names) {
    fnv.Add(name);
    AddStat(fnv, (folder / name).c_str());
  }
  // Without the program's own file (a browser build has none) a new build of the game could pass
  // for the old one, whose check proved nothing about the new parsers.
  struct stat exe {};
  if (::stat("/proc/self/exe", &exe) != 0) return {};
  AddStat(fnv, "/proc/self/exe");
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
