#pragma once
// A fingerprint of the content folder and of this executable. The start-up content check parses
// every cookie, which is most of the time a start takes; when neither the files nor the program
// changed since a check passed, its answer cannot have changed either.
#include <filesystem>
#include <string>

namespace hc::app {

class ContentStamp {
 public:
  // Every file under the content folder by path, size, inode and change times, and the same of the
  // running executable; a file edited, replaced, added or removed gives another stamp.
  static std::string Current();
  static bool MatchesLastPass(const std::filesystem::path& dataDir, const std::string& stamp);
  // Kept in the data folder; skipped quietly when the folder is not there or not writable, since
  // the check runs again next time anyway.
  static void RememberPass(const std::filesystem::path& dataDir, const std::string& stamp);
};

}  // namespace hc::app
