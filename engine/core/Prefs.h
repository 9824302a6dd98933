#pragma once
// Key-value preferences (ints, floats, texts) kept in prefs.json in the data directory. Loaded on
// first use, written by Save() or SaveInBackground() and on the quit path. A key holds one type;
// reading it as another gives the default. A damaged file is kept aside as
// prefs.json.damaged-<time>, and every key that could be read survives it.
#include <cstddef>
#include <string>

namespace hc::engine {

class Prefs {
 public:
  // A few keys of a few bytes each; far beyond is not a file we wrote.
  static constexpr std::size_t kMaxFileBytes = std::size_t{8} << 20;
  static constexpr int kMaxDepth = 32;

  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Whether every change is on disk: a save still on its way in the background is waited for
  // first, and one that failed is written again.
  static bool Save();
  // The same write through the background writer, for a moment in play where nobody waits on the
  // answer. A failure is logged, counts for FileSystem::AnyWriteFailed, and leaves the changes to
  // the next save.
  static void SaveInBackground();
  // Forgets what is in memory so the next access reads the file again (a restart, for tests).
  static void Reload();
};

}  // namespace hc::engine
