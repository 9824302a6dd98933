#include "engine/audio/WavInfo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

namespace hc::engine {
namespace {

std::uint32_t U32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1])
                                                                            << 8);
}

// Up to `n` bytes from offset `at`, fewer past the end; valid until the next call.
using Fetch = std::function<std::string_view(std::uint64_t at, std::size_t n)>;

// Walks the chunk headers only, so a file on disk is read a few bytes at a time instead of whole.
std::optional<WavInfo> ParseChunks(std::uint64_t total, const Fetch& fetch, std::string& error) {
  const std::string_view head = fetch(0, 12);
  if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE") {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  WavInfo info;
  bool haveFormat = false;
  std::uint64_t at = 12;
  while (at + 8 <= total) {
    const std::string_view header = fetch(at, 8);
    if (header.size() < 8) break;
    const std::string id(header.substr(0, 4));
    const std::uint32_t size = U32(header, 4);
    const std::uint64_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > total) break;
      const std::string_view f = fetch(body, 16);
      if (f.size() < 16) break;
      const std::uint16_t format = U16(f, 0);
      // 1 PCM, 3 IEEE float, 0xFFFE extensible (its sub-format is PCM or float in practice).
      if (format != 1 && format != 3 && format != 0xFFFE) {
        error = "unsupported WAV encoding " + std::to_string(format);
        return std::nullopt;
      }
      info.channels = U16(f, 2);
      info.sampleRate = static_cast<int>(U32(f, 4));
      info.bitsPerSample = U16(f, 14);
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) break;
      // A truncated file plays what it holds; the header's size may promise more.
      info.dataBytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(size, total - body));
      if (info.channels <= 0 || info.sampleRate <= 0 || info.bitsPerSample < 8 ||
          info.bitsPerSample % 8 != 0) {
        error = "bad WAV format fields";
        return std::nullopt;
      }
      return info;
    }
    at = body + size + (size & 1u);  // chunks are padded to even sizes
  }
  error = "no format and data chunks";
  return std::nullopt;
}

}  // namespace

double WavInfo::Seconds() const {
  const double bytesPerSecond = static_cast<double>(sampleRate) * channels * (bitsPerSample / 8);
  return bytesPerSecond > 0 ? dataBytes / bytesPerSecond : 0.0;
}

std::optional<WavInfo> WavInfo::Parse(std::string_view b, std::string& error) {
  return ParseChunks(
      b.size(),
      [b](std::uint64_t at, std::size_t n) {
        return at >= b.size() ? std::string_view() : b.substr(static_cast<std::size_t>(at), n);
      },
      error);
}

std::optional<WavInfo> WavInfo::Read(const std::filesystem::path& path, std::string& error) {
  // Non-blocking, so a pipe under the name cannot hold the open up; anything but a regular file
  // is refused before a byte is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = errno == ENOENT || errno == ENOTDIR
                ? "cannot read the file"
                : std::string("cannot read the file (") + std::strerror(errno) + ")";
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = "cannot read the file (not a regular file)";
    return std::nullopt;
  }
  std::string buffer;
  bool failed = false;
  const Fetch fetch = [&](std::uint64_t at, std::size_t n) {
    buffer.resize(n);
    std::size_t got = 0;
    while (got < n) {
      const ssize_t r = ::pread(fd, buffer.data() + got, n - got, static_cast<off_t>(at + got));
      if (r == 0) break;
      if (r < 0) {
        if (errno == EINTR) continue;
        failed = true;
        break;
      }
      got += static_cast<std::size_t>(r);
    }
    buffer.resize(got);
    return std::string_view(buffer);
  };
  auto info = ParseChunks(static_cast<std::uint64_t>(st.st_size), fetch, error);
  ::close(fd);
  if (failed) {
    error = "cannot read the file";
    return std::nullopt;
  }
  return info;
}

}  // namespace hc::engine
