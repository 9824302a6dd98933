/*
 * Gives a fuzzer process its own folder, named from the prefix and process id, and overwrites
 * files in it with raw input.
 */
#include "fuzz/support/ScratchDir.h"

#include <unistd.h>

#include <fstream>

#include "fuzz/support/Check.h"

namespace hc::fuzz {

ScratchDir::ScratchDir(const std::string& prefix)
    : _path(std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()))) {
  // Process ids get reused, so an earlier run's leftovers are cleared first.
  std::filesystem::remove_all(_path);
  std::filesystem::create_directories(_path);
}

ScratchDir::~ScratchDir() {
  // The error_code overload reports failure without throwing a filesystem error out of the
  // destructor.
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
}

void ScratchDir::Write(const std::filesystem::path& relative, const std::uint8_t* data,
                       std::size_t size) const {
  const auto path = _path / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Closing flushes the buffer, so a late write failure shows in the check below.
  out.close();
  // The fuzzer's own folder failing is no finding about the reader; stop rather than fuzz nothing.
  Check(out.good(), "could not write the input to " + path.string());
}

}  // namespace hc::fuzz
