#pragma once
// An RGBA8 image. The pixels always stay on the CPU (icons are read back, tests inspect them);
// the GPU copy is made on first use while an OpenGL context exists.
//
// Pixel rows run top to bottom, as in a PNG file. On upload the rows are flipped, so texture
// coordinate (0, 0) is the image's bottom-left corner, matching the engine's bottom-left screen
// origin.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace hc::engine {

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Clamp, Repeat };

class Texture {
 public:
  // Reads a PNG (any channel count, converted to RGBA). Missing or unreadable: error log, nullptr.
  static std::shared_ptr<Texture> FromPng(const std::filesystem::path& path);
  // Decodes PNG bytes held in memory; nullptr (with an error log) when they are not a PNG.
  static std::shared_ptr<Texture> FromPngBytes(const std::string& bytes, const std::string& nameForLog = "");
  // `rgba` must hold width * height * 4 bytes, rows top to bottom. Bad sizes: error log, nullptr.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint8_t> rgba);
  // Writes RGBA rows (top to bottom) as a PNG, atomically. False (logged) on bad input or I/O error.
  static bool SavePng(const std::filesystem::path& path, int width, int height, const std::uint8_t* rgba);
  static bool SavePng(const std::filesystem::path& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba);

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }
  const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
  // RGBA of one pixel; (0, 0) is the top-left. Out of range reads as transparent black.
  std::uint32_t PixelAt(int x, int y) const;
  // Replaces the pixels (same rules as FromPixels); the GPU copy refreshes on next use.
  bool SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
  bool SavePng(const std::filesystem::path& path) const { return SavePng(path, _width, _height, _pixels); }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  TextureFilter Filter() const { return _filter; }
  void SetFilter(TextureFilter filter);
  TextureWrap Wrap() const { return _wrap; }
  void SetWrap(TextureWrap wrap);

  // The OpenGL texture name, uploading (or refreshing) first. 0 when no context exists.
  unsigned GlId();
  bool IsUploaded() const;

 private:
  Texture(int width, int height, std::vector<std::uint8_t> rgba);
  void ReleaseGl();

  int _width = 0;
  int _height = 0;
  std::vector<std::uint8_t> _pixels;
  std::string _name;
  TextureFilter _filter = TextureFilter::Linear;
  TextureWrap _wrap = TextureWrap::Clamp;
  unsigned _glId = 0;
  unsigned _glGeneration = 0;
  bool _dirty = true;
};

}  // namespace hc::engine
