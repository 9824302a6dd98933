#pragma once
// An RGBA8 image, or a one-channel alpha image (the glyph atlas: a quarter of the bytes, no mip
// levels). The GPU copy is made on first use while an OpenGL context exists.
//
// A picture that can be made again (read from a PNG file, or made by a function) lets go of its
// pixels once they are on the GPU: a second copy of every picture on screen is most of what the
// game would hold otherwise. Looking at the pixels afterwards (PixelAt, Pixels, SavePng, a new
// context) makes them again, from the file as it is then. Pixels handed in as bytes, and any
// picture changed by SetPixels or WriteBlock, stay on the CPU: nothing could make them again.
// SetKeepPixels(true) keeps them for a picture that is read back often. An alpha texture samples
// as its one channel in red; drawing code that knows the format treats it as white with that
// alpha.
//
// Pixel rows run top to bottom, as in a PNG file. On upload the rows are flipped, so texture
// coordinate (0, 0) is the image's bottom-left corner, matching the engine's bottom-left screen
// origin.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hc::engine {

class PngDecodeJob;

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Clamp, Repeat };
enum class TextureFormat { Rgba8, Alpha8 };

class Texture {
 public:
  // Reads a PNG (any channel count, converted to RGBA). Missing or unreadable: error log, nullptr.
  static std::shared_ptr<Texture> FromPng(const std::filesystem::path& path);
  // Decodes PNG bytes held in memory; nullptr (with an error log) when they are not a PNG.
  static std::shared_ptr<Texture> FromPngBytes(const std::string& bytes, const std::string& nameForLog = "");
  // Like FromPng, but only the header is read now and the pixels are decoded on a worker: for
  // pictures a screen loads by the dozen. The first look at the pixels (drawing included) waits
  // for them. A file whose header reads but whose body is damaged gives a transparent picture of
  // the header's size, logged at that first look.
  static std::shared_ptr<Texture> FromPngInBackground(const std::filesystem::path& path);
  // `rgba` must hold width * height * 4 bytes, rows top to bottom. Bad sizes: error log, nullptr.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint8_t> rgba);
  // An RGBA picture whose pixels `make` produces at the first look (drawing included), so a run
  // that never draws never pays for them. `make` must return width * height * 4 bytes; anything
  // else is logged and drawn transparent.
  // Once uploaded, the pixels are let go and `make` runs again should anyone look at them.
  static std::shared_ptr<Texture> FromPixelsLater(int width, int height,
                                                  std::function<std::vector<std::uint8_t>()> make);
  // One byte of alpha per pixel, rows top to bottom.
  static std::shared_ptr<Texture> FromAlpha(int width, int height, std::vector<std::uint8_t> alpha);
  // Writes RGBA rows (top to bottom) as a PNG, atomically. False (logged) on bad input or I/O error.
  static bool SavePng(const std::filesystem::path& path, int width, int height, const std::uint8_t* rgba);
  // The PNG file bytes of top-down RGBA pixels; nothing (logged) for an empty, oversized or
  // mismatched buffer.
  static std::optional<std::string> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);
  static bool SavePng(const std::filesystem::path& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba);
  // The next mip level of top-down RGBA pixels: max(1, width / 2) x max(1, height / 2), each pixel
  // the rounded average of its 2x2 block (the edge repeated where a side is 1). Empty for no
  // pixels.
  static std::vector<std::uint8_t> HalveRgba(const std::uint8_t* rgba, int width, int height);

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }
  TextureFormat Format() const { return _format; }
  // The bytes as stored: four a pixel, or one for an alpha texture.
  const std::vector<std::uint8_t>& Pixels() const {
    Settle();
    return _pixels;
  }
  // RGBA of one pixel; (0, 0) is the top-left. Out of range reads as transparent black; an alpha
  // texture reads as white with its alpha.
  std::uint32_t PixelAt(int x, int y) const;
  // Replaces the pixels (same rules as FromPixels and FromAlpha, in the texture's own format); the
  // GPU copy refreshes on next use.
  bool SetPixels(int width, int height, std::vector<std::uint8_t> pixels);
  // Copies `rows` rows of `width` pixels in the texture's format (`pitch` bytes apart in `source`)
  // to (x, y) from the top-left. Only the rows touched are sent to the GPU again. False (logged)
  // when the block does not fit.
  bool WriteBlock(int x, int y, int width, int rows, const std::uint8_t* source, std::size_t pitch);
  bool SavePng(const std::filesystem::path& path) const;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  TextureFilter Filter() const { return _filter; }
  void SetFilter(TextureFilter filter);
  TextureWrap Wrap() const { return _wrap; }
  void SetWrap(TextureWrap wrap);
  // RGBA textures get mip levels unless told otherwise: one drawn only at its own size (the
  // interface samples its base level alone) needs none, and they are a third more memory.
  bool Mipmapped() const { return _mipmapped && _format == TextureFormat::Rgba8; }
  void SetMipmapped(bool mipmapped);

  // The OpenGL texture name, uploading (or refreshing) first. 0 when no context exists.
  unsigned GlId();
  bool IsUploaded() const;

  // Lets go of the CPU pixels if they can be made again (see above) and are not to be kept; the
  // next look makes them. False when they stay.
  bool DropPixels();
  // Whether the pixels are on the CPU now (made, decoded or handed in, and not let go).
  bool HoldsPixels() const { return !_pending; }
  void SetKeepPixels(bool keep) { _keepPixels = keep; }

 private:
  Texture(int width, int height, std::vector<std::uint8_t> pixels, TextureFormat format);
  void ReleaseGl();
  // Brings in the pixels still to come: a background decode, the maker, or the file again.
  void Settle() const {
    if (_pending) TakeDecoded();
  }
  void TakeDecoded() const;
  // Nothing could make these pixels again any more: they are only on the CPU.
  void Pin();
  void ApplyParameters();
  int BytesPerPixel() const { return _format == TextureFormat::Alpha8 ? 1 : 4; }
  // Sends rows [first, last) (top-down) to the GPU texture, which has the current size.
  void UploadRows(int first, int last);
  // Makes and sends every smaller level of an RGBA texture, from the pixels.
  void UploadMipLevels();
  static void UploadLevelRows(const std::uint8_t* pixels, int width, int height, int bytesPerPixel, int level,
                              int first, int last);

  int _width = 0;
  int _height = 0;
  mutable std::vector<std::uint8_t> _pixels;
  mutable std::shared_ptr<PngDecodeJob> _decoding;   // pixels on their way from a worker
  std::function<std::vector<std::uint8_t>()> _make;  // what makes the pixels, or
  std::filesystem::path _source;                     // the PNG file they come from
  mutable bool _pending = false;                     // _pixels is empty until Settle
  bool _keepPixels = false;
  bool _mipmapped = true;
  TextureFormat _format = TextureFormat::Rgba8;
  std::string _name;
  TextureFilter _filter = TextureFilter::Linear;
  TextureWrap _wrap = TextureWrap::Clamp;
  unsigned _glId = 0;
  unsigned _glGeneration = 0;
  bool _dirty = true;            // the whole GPU copy is to be made again
  bool _parametersDirty = true;  // filter or wrap changed
  // Rows changed by WriteBlock since the last upload, top-down; empty when first == last.
  int _dirtyFirst = 0, _dirtyLast = 0;
};

}  // namespace hc::engine
