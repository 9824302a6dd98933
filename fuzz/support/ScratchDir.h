#pragma once
// A private folder under the system's temporary directory for one fuzzer process: the readers
// under test find their file there, as the game finds it in its data or content folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace hc::fuzz {

class ScratchDir {
 public:
  explicit ScratchDir(const std::string& prefix);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  // Replaces `relative` with the raw input. A plain write, not the game's atomic one: the reader
  // is what is under test, and a flush per input would cost most of the run.
  void Write(const std::filesystem::path& relative, const std::uint8_t* data, std::size_t size) const;

 private:
  std::filesystem::path _path;
};

}  // namespace hc::fuzz
