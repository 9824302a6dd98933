#pragma once
// The persistent data directory and safe file access. Every write is atomic: a temporary file in
// the same folder is written, flushed to disk and renamed over the old one, and the folder is
// flushed too, so a crash leaves either the old file or the new one, never half of either.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hc::engine {

class FileSystem {
 public:
  // $XDG_DATA_HOME/honeycomb, else ~/.local/share/honeycomb, unless set (by --data-dir).
  static std::filesystem::path DataDir();
  static void SetDataDir(const std::filesystem::path& dir);
  // Authored data: HONEYCOMB_CONTENT_DIR if set, else the folder the build was configured with.
  static std::filesystem::path ContentDir();
  static void SetContentDir(const std::filesystem::path& dir);

  static std::optional<std::string> ReadFile(const std::filesystem::path& path);
  static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view data);
  static bool Exists(const std::filesystem::path& path);
  static bool Remove(const std::filesystem::path& path);
  static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);

  // Called after every atomic write that reached its file, with the file's path: the browser
  // build copies its in-memory folder to the page's lasting storage there.
  static void SetAfterWriteHook(std::function<void(const std::filesystem::path&)> hook);

  // Test hook: called after the temporary file is written and before the rename; returning false
  // aborts the write as a crash at that point would.
  static void SetBeforeRenameHookForTests(std::function<bool()> hook);
};

}  // namespace hc::engine
