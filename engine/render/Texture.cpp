/*
 * Holds an image on the CPU, on the GPU or on both, and moves it between them on demand. A texture
 * either starts with its pixels or starts pending, with a decode job or a maker function that
 * Settle calls on at the first look. GlId drives the GPU side: it uploads everything, or just the
 * rows and parameters marked as changed, and after a full upload lets the pixels go if a file or a
 * maker can bring them back. Code that reads _pixels must settle first, and code that edits them
 * must also cut the link to their origin.
 */
#include "engine/render/Texture.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlContext.h"
#include "engine/render/PngDecodeQueue.h"

namespace hc::engine {
namespace {

// Big enough for any texture the game makes; guards the size multiplication against overflow.
constexpr int kMaxSide = 16384;
constexpr std::size_t kUploadBandBytes = std::size_t{256} << 10;

// The count must match exactly, not just suffice. The sides are checked before the product, which
// then stays at or below 16384 * 16384 * 4, or 2^30 bytes.
bool ValidSize(int width, int height, std::size_t bytes, std::size_t bytesPerPixel = 4) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
  return bytes == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * bytesPerPixel;
}

// The callback stb_image_write hands its output to; context is the std::string being filled. It
// appends, so output that comes in several pieces still ends up whole.
void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels, TextureFormat format)
    : _width(width), _height(height), _pixels(std::move(pixels)), _format(format) {}

Texture::~Texture() {
  // A worker may still hold the job; the budget it was sent ahead with is free now.
  if (_decoding) _decoding->ReturnBudget();
  ReleaseGl();
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  if (!ValidSize(width, height, rgba.size())) {
    Log::Error("Texture: " + std::to_string(width) + "x" + std::to_string(height) + " needs " +
               std::to_string(static_cast<long long>(width) * height * 4) + " bytes, got " +
               std::to_string(rgba.size()));
    return nullptr;
  }
  return std::shared_ptr<Texture>(new Texture(width, height, std::move(rgba), TextureFormat::Rgba8));
}

std::shared_ptr<Texture> Texture::FromAlpha(int width, int height, std::vector<std::uint8_t> alpha) {
  if (!ValidSize(width, height, alpha.size(), 1)) {
    Log::Error("Texture: an alpha " + std::to_string(width) + "x" + std::to_string(height) + " image needs " +
               std::to_string(static_cast<long long>(width) * height) + " bytes, got " +
               std::to_string(alpha.size()));
    return nullptr;
  }
  return std::shared_ptr<Texture>(new Texture(width, height, std::move(alpha), TextureFormat::Alpha8));
}

std::shared_ptr<Texture> Texture::FromPngBytes(const std::string& bytes, const std::string& nameForLog) {
  int w = 0, h = 0, channels = 0;
  // The last argument asks for four channels whatever the file holds, so the copy below can count
  // on w * h * 4 bytes. Empty input skips the decoder, and the log then doesn't ask it for a
  // reason.
  stbi_uc* data = bytes.empty() ? nullptr
                                : stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                                        static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!data) {
    Log::Error("Texture: cannot decode PNG " + nameForLog + ": " +
               (bytes.empty() ? "empty" : stbi_failure_reason()));
    return nullptr;
  }
  std::vector<std::uint8_t> pixels(data, data + static_cast<std::size_t>(w) * h * 4);
  // stb_image owns its buffer, which is why the pixels were copied into a vector first.
  stbi_image_free(data);
  auto texture = FromPixels(w, h, std::move(pixels));
  if (texture) texture->SetName(nameForLog);
  return texture;
}

std::shared_ptr<Texture> Texture::FromPng(const std::filesystem::path& path) {
  auto bytes = FileSystem::ReadFile(path);
  if (!bytes) {
    Log::Error("Texture: cannot read " + path.string());
    return nullptr;
  }
  auto texture = FromPngBytes(*bytes, path.string());
  // Knowing the file makes the pixels droppable after upload. Textures from FromPngBytes alone
  // have no source, so theirs stay.
  if (texture) texture->_source = path;
  return texture;
}

std::shared_ptr<Texture> Texture::FromPngInBackground(const std::filesystem::path& path) {
  // The signature and the header chunk: all that the size needs.
  constexpr std::size_t kHeaderBytes = 33;
  // 8 bytes of signature, then 25 of the IHDR chunk: length, type, 13 bytes of data and checksum.
  std::string header(kHeaderBytes, '\0');
  std::size_t got = 0;
  {
    // Plain calls: a screen asks for dozens of these, and a stream costs more than the read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      Log::Error("Texture: cannot read " + path.string());
      return nullptr;
    }
    const ssize_t n = ::pread(fd, header.data(), kHeaderBytes, 0);
    ::close(fd);
    // A failed read counts as empty. A short one goes on with the bytes it got, and the header
    // parser decides whether they are enough.
    got = n > 0 ? static_cast<std::size_t>(n) : 0;
  }
  int w = 0, h = 0, channels = 0;
  if (got == 0 || !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(header.data()),
                                         static_cast<int>(got), &w, &h, &channels)) {
    Log::Error("Texture: cannot decode PNG " + path.string() + ": " +
               (got == 0 ? "empty" : stbi_failure_reason()));
    return nullptr;
  }
  // The byte count passed is the very one expected, so only the side limits are tested here.
  if (!ValidSize(w, h, static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)) {
    Log::Error("Texture: PNG " + path.string() + " is " + std::to_string(w) + "x" + std::to_string(h) +
               ", larger than any texture");
    return nullptr;
  }
  auto texture = std::shared_ptr<Texture>(new Texture(w, h, {}, TextureFormat::Rgba8));
  texture->SetName(path.string());
  texture->_source = path;
  // The size is final from here on, so Width and Height answer without waiting for the worker.
  texture->_decoding = PngDecodeQueue::Submit(path, w, h);
  texture->_pending = true;
  return texture;
}

std::shared_ptr<Texture> Texture::FromPixelsLater(int width, int height,
                                                  std::function<std::vector<std::uint8_t>()> make) {
  // There are no bytes to measure yet, so only the sides and the presence of a maker are checked;
  // TakeDecoded checks the result's size.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || !make) {
    Log::Error("Texture: cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " picture");
    return nullptr;
  }
  auto texture = std::shared_ptr<Texture>(new Texture(width, height, {}, TextureFormat::Rgba8));
  texture->_make = std::move(make);
  texture->_pending = true;
  return texture;
}

// Tries the origins in order: a running decode, the maker, then the file. It is const because a
// look at the pixels may trigger it, hence the mutable members. Each failure is filled with zeros
// of the full size, so callers can index _pixels without a check of their own.
void Texture::TakeDecoded() const {
  // Cleared before the work, so a maker that looked at this same texture would not start itself
  // again, and a failed attempt is not repeated at every look.
  _pending = false;
  const std::size_t bytes = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4;
  if (_decoding) {
    // The job serves once. _source stays set, so after a later drop the pixels come from the file
    // branch at the end.
    const std::shared_ptr<PngDecodeJob> job = std::move(_decoding);
    _decoding.reset();
    _pixels = job->Take();
    if (_pixels.empty()) {
      Log::Error("Texture: cannot decode PNG " + _name + ": " + job->Failure() + "; drawn transparent");
      _pixels.assign(bytes, 0);
    }
    return;
  }
  if (_make) {
    _pixels = _make();
    if (_pixels.size() != bytes) {
      Log::Error("Texture: " + _name + " was made at the wrong size; drawn transparent");
      _pixels.assign(bytes, 0);
    }
    return;
  }
  // Let go after its upload: the file again.
  PngDecodeJob again(_source, _width, _height);
  _pixels = again.Take();
  if (_pixels.empty()) {
    Log::Error("Texture: cannot read PNG " + _name + " again: " + again.Failure() + "; drawn transparent");
    _pixels.assign(bytes, 0);
  }
}

// Settle has to come first: with the maker and the source already cleared, TakeDecoded would have
// nothing to make pending pixels from. Afterwards DropPixels refuses, since no origin is left.
void Texture::Pin() {
  Settle();
  _make = nullptr;
  _source.clear();
}

bool Texture::DropPixels() {
  // Refuses when asked to keep the pixels, when there are none to drop yet, and when they have no
  // origin to come back from.
  if (_keepPixels || _pending || (!_make && _source.empty())) return false;
  // Swapping with an empty vector frees the memory; clear() would keep the capacity.
  std::vector<std::uint8_t>().swap(_pixels);
  _pending = true;
  return true;
}

std::optional<std::string> Texture::EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
      !ValidSize(width, height, rgba.size())) {
    Log::Error("Texture: refusing to encode an empty, oversized or mismatched picture as PNG");
    return std::nullopt;
  }
  std::string encoded;
  // The last argument is the stride: rows lie packed, width * 4 bytes apart.
  if (!stbi_write_png_to_func(AppendBytes, &encoded, width, height, 4, rgba.data(), width * 4) ||
      encoded.empty()) {
    Log::Error("Texture: PNG encoding failed");
    return std::nullopt;
  }
  return encoded;
}

// Only the sides and the pointer can be checked here: the caller must supply width * height * 4
// readable bytes. The vector overload checks that before it calls this one.
bool Texture::SavePng(const std::filesystem::path& path, int width, int height, const std::uint8_t* rgba) {
  if (!rgba || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    Log::Error("Texture: refusing to write an empty or oversized PNG to " + path.string());
    return false;
  }
  std::string encoded;
  if (!stbi_write_png_to_func(AppendBytes, &encoded, width, height, 4, rgba, width * 4) || encoded.empty()) {
    Log::Error("Texture: PNG encoding failed for " + path.string());
    return false;
  }
  if (path.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
  }
  if (!FileSystem::WriteFileAtomic(path, encoded)) {
    Log::Error("Texture: cannot write " + path.string());
    return false;
  }
  return true;
}

bool Texture::SavePng(const std::filesystem::path& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba) {
  if (!ValidSize(width, height, rgba.size())) {
    Log::Error("Texture: pixel buffer does not match " + std::to_string(width) + "x" +
               std::to_string(height) + " for " + path.string());
    return false;
  }
  return SavePng(path, width, height, rgba.data());
}

std::uint32_t Texture::PixelAt(int x, int y) const {
  Settle();
  if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
  const std::size_t at = static_cast<std::size_t>(y) * _width + x;
  if (_format == TextureFormat::Alpha8) return 0xffffff00u | _pixels[at];
  const std::uint8_t* p = &_pixels[at * 4];
  // Packed as 0xRRGGBBAA: opaque red is 0xff0000ff, and an alpha texture's pixel of 128 reads as
  // 0xffffff80.
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool Texture::SetPixels(int width, int height, std::vector<std::uint8_t> pixels) {
  // Checked before anything changes, so a refusal leaves the pixels, their origin and any running
  // decode as they were.
  if (!ValidSize(width, height, pixels.size(), static_cast<std::size_t>(BytesPerPixel()))) {
    Log::Error("Texture: SetPixels size mismatch on " + _name + "; pixels kept");
    return false;
  }
  if (_decoding) _decoding->ReturnBudget();
  _decoding.reset();  // whatever was still decoding or to be made is replaced
  _make = nullptr;
  _source.clear();
  _pending = false;
  _width = width;
  _height = height;
  _pixels = std::move(pixels);
  _dirty = true;
  // The full upload covers every row, and old row marks might lie beyond the new height.
  _dirtyFirst = _dirtyLast = 0;
  return true;
}

bool Texture::WriteBlock(int x, int y, int width, int rows, const std::uint8_t* source, std::size_t pitch) {
  // A block that sticks out is refused whole, not clipped. An empty block inside the bounds
  // succeeds below and leaves the texture droppable.
  if (x < 0 || y < 0 || width < 0 || rows < 0 || x + width > _width || y + rows > _height ||
      (!source && width > 0 && rows > 0)) {
    Log::Error("Texture: a block of " + std::to_string(width) + "x" + std::to_string(rows) + " at " +
               std::to_string(x) + "," + std::to_string(y) + " does not fit " + _name);
    return false;
  }
  if (width == 0 || rows == 0) return true;
  // Brings pending pixels in before they are partly overwritten, and keeps them from then on:
  // making them again would lose this block.
  Pin();
  const std::size_t bpp = static_cast<std::size_t>(BytesPerPixel());
  const std::size_t rowBytes = static_cast<std::size_t>(width) * bpp;
  // pitch may exceed rowBytes, which lets the source be a window into a wider image.
  for (int r = 0; r < rows; ++r)
    std::memcpy(&_pixels[(static_cast<std::size_t>(y + r) * _width + x) * bpp], source + r * pitch, rowBytes);
  // Equal bounds mean nothing is marked yet. Otherwise one range grows to span both: rows [2, 5)
  // and then [10, 12) give [2, 12), untouched rows between included.
  if (_dirtyFirst == _dirtyLast) {
    _dirtyFirst = y;
    _dirtyLast = y + rows;
  } else {
    _dirtyFirst = std::min(_dirtyFirst, y);
    _dirtyLast = std::max(_dirtyLast, y + rows);
  }
  return true;
}

bool Texture::SavePng(const std::filesystem::path& path) const {
  Settle();
  if (_format == TextureFormat::Rgba8) return SavePng(path, _width, _height, _pixels);
  // PNG is written as RGBA here, so an alpha image becomes white, from the 255 fill, with its
  // bytes as every fourth value.
  std::vector<std::uint8_t> rgba(_pixels.size() * 4, 255);
  for (std::size_t i = 0; i < _pixels.size(); ++i) rgba[i * 4 + 3] = _pixels[i];
  return SavePng(path, _width, _height, rgba);
}

void Texture::SetFilter(TextureFilter filter) {
  if (_filter != filter) _parametersDirty = true;
  _filter = filter;
}

void Texture::SetMipmapped(bool mipmapped) {
  if (_mipmapped != mipmapped) _dirty = true;  // the levels are made, or left out, at the upload
  _mipmapped = mipmapped;
}

void Texture::SetWrap(TextureWrap wrap) {
  if (_wrap != wrap) _parametersDirty = true;
  _wrap = wrap;
}

bool Texture::IsUploaded() const {
  return _glId != 0 && GlContext::Available() && _glGeneration == GlContext::Generation();
}

// Two ways through: a texture that is current in this context gets just its changed rows and
// parameters, while a new, replaced or context-lost one is uploaded in full. Either may leave this
// texture bound to GL_TEXTURE_2D on the active unit; when nothing has changed, no binding is
// touched.
unsigned Texture::GlId() {
  if (!GlContext::Available()) return 0;
  if (_glGeneration != GlContext::Generation()) {
    _glId = 0;  // made in a context that is gone
    _dirty = true;
  }
  if (_glId != 0 && !_dirty) {
    // Row uploads, mip generation and parameters all act on the bound texture, so one bind serves
    // whichever of them are due.
    if (_dirtyFirst != _dirtyLast || _parametersDirty) glBindTexture(GL_TEXTURE_2D, _glId);
    if (_dirtyFirst != _dirtyLast) {
      Settle();
      UploadRows(_dirtyFirst, _dirtyLast);
      // The smaller levels derive from the base, so even a one-row change means building them
      // again.
      if (Mipmapped()) glGenerateMipmap(GL_TEXTURE_2D);
      _dirtyFirst = _dirtyLast = 0;
    }
    if (_parametersDirty) ApplyParameters();
    return _glId;
  }
  // Done before the bind below, so a maker that binds textures of its own cannot divert the
  // upload.
  Settle();
  if (_glId == 0) glGenTextures(1, &_glId);
  _glGeneration = GlContext::Generation();
  const bool alpha = _format == TextureFormat::Alpha8;
  glBindTexture(GL_TEXTURE_2D, _glId);
  // Reserves storage alone; the pixels follow in bands, which UploadRows can send only to a
  // texture that already has its size. An alpha image takes one red channel.
  glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, _width, _height, 0, alpha ? GL_RED : GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  UploadRows(0, _height);
  _dirtyFirst = _dirtyLast = 0;
  // The glyph atlas is drawn at the size its glyphs were rasterised at, so it needs no smaller
  // levels; they would be a third more memory and a rebuild with every new glyph.
  if (Mipmapped()) UploadMipLevels();
  ApplyParameters();
  _dirty = false;
  // Comes last because the base rows and the mip levels are both read from _pixels.
  DropPixels();
  return _glId;
}

void Texture::ApplyParameters() {
  const bool nearest = _filter == TextureFilter::Nearest;
  // Only the minifying filter can use mip levels, and Nearest ignores them even when they exist.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  nearest ? GL_NEAREST : (Mipmapped() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
  const GLint wrap = _wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  _parametersDirty = false;
}

void Texture::UploadRows(int first, int last) {
  UploadLevelRows(_pixels.data(), _width, _height, BytesPerPixel(), 0, first, last);
}

std::vector<std::uint8_t> Texture::HalveRgba(const std::uint8_t* rgba, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return {};
  // Halving rounds down but never below 1, so an odd side above 1 loses its last line: width 5
  // gives 2 pixels, from columns 0 to 3.
  const int nw = std::max(1, width / 2), nh = std::max(1, height / 2);
  std::vector<std::uint8_t> half(static_cast<std::size_t>(nw) * nh * 4);
  for (int y = 0; y < nh; ++y) {
    const std::uint8_t* r0 = rgba + static_cast<std::size_t>(std::min(2 * y, height - 1)) * width * 4;
    const std::uint8_t* r1 = rgba + static_cast<std::size_t>(std::min(2 * y + 1, height - 1)) * width * 4;
    std::uint8_t* out = &half[static_cast<std::size_t>(y) * nw * 4];
    for (int x = 0; x < nw; ++x) {
      // The clamp matters for a side of 1, where both samples fall on the same column, as r0 and
      // r1 then fall on the same row.
      const std::size_t a = static_cast<std::size_t>(std::min(2 * x, width - 1)) * 4;
      const std::size_t b = static_cast<std::size_t>(std::min(2 * x + 1, width - 1)) * 4;
      // Adding 2 before the shift rounds to nearest: 10, 11, 11 and 11 sum to 43, and 45 >> 2 is
      // 11.
      for (int c = 0; c < 4; ++c)
        out[x * 4 + c] = static_cast<std::uint8_t>((r0[a + c] + r0[b + c] + r1[a + c] + r1[b + c] + 2) >> 2);
    }
  }
  return half;
}

void Texture::UploadMipLevels() {
  // Each level is the 2x2 average of the one above, made here rather than by glGenerateMipmap:
  // a driver that rasterises on the CPU compiles and runs a blit for it, tens of milliseconds at
  // the first frame for the interface atlas. Only two levels are held at a time.
  std::vector<std::uint8_t> above;
  const std::uint8_t* from = _pixels.data();
  int w = _width, h = _height;
  // Runs until both sides are 1, as GL's full mip chain requires: 8x2 gives 4x1, 2x1 and 1x1 as
  // levels 1 to 3.
  for (int level = 1; w > 1 || h > 1; ++level) {
    const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
    std::vector<std::uint8_t> below = HalveRgba(from, w, h);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    UploadLevelRows(below.data(), nw, nh, 4, level, 0, nh);
    // The new level becomes the next source. The swap puts the previous one in below, which frees
    // it at the end of this pass, so from must be pointed at the new buffer.
    above.swap(below);
    from = above.data();
    w = nw;
    h = nh;
  }
}

void Texture::UploadLevelRows(const std::uint8_t* pixels, int width, int height, int bytesPerPixel, int level,
                              int first, int last) {
  if (last <= first) return;
  const GLenum format = bytesPerPixel == 1 ? GL_RED : GL_RGBA;
  const std::size_t row = static_cast<std::size_t>(width) * static_cast<std::size_t>(bytesPerPixel);
  // GL's first row is the bottom one, so rows go up flipped, through a band of bounded size: a
  // whole-image copy would be one more image at the moment memory peaks.
  const int band = std::max(1, static_cast<int>(kUploadBandBytes / row));
  std::vector<std::uint8_t> flipped(row * static_cast<std::size_t>(std::min(band, last - first)));
  // Rows are packed: GL's default alignment of 4 would take an alpha row of width 5 to be 8 bytes
  // long.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Walks from the last row up, since that one belongs lowest in GL. For 100 rows in bands of 64,
  // rows 36 to 99 go to offset 0, then rows 0 to 35 to offset 64.
  for (int end = last; end > first; end -= band) {
    const int rows = std::min(band, end - first);
    for (int r = 0; r < rows; ++r)
      std::memcpy(&flipped[static_cast<std::size_t>(r) * row],
                  &pixels[static_cast<std::size_t>(end - 1 - r) * row], row);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, height - end, width, rows, format, GL_UNSIGNED_BYTE,
                    flipped.data());
  }
}

void Texture::ReleaseGl() {
  // Deletes only in the context that made the name; in another, the same number could be someone
  // else's texture.
  if (_glId != 0 && GlContext::Available() && _glGeneration == GlContext::Generation())
    glDeleteTextures(1, &_glId);
  _glId = 0;
}

}  // namespace hc::engine
