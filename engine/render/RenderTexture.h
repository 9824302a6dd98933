#pragma once
// An offscreen colour + depth target a camera can draw into, read back as RGBA or PNG (the
// creator's cookie icons). Without a GL context it has a size but nothing to read.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace hc::engine {

class Texture;

class RenderTexture {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }
  // Binds the framebuffer (creating it first); false without a context or when GL refuses it.
  bool Bind();
  // RGBA rows top to bottom, empty without a context.
  std::vector<std::uint8_t> ReadPixels();
  // Copies the current contents into a CPU texture; nullptr without a context.
  std::shared_ptr<Texture> ToTexture();
  bool SavePng(const std::filesystem::path& path);
  unsigned GlColorTexture() const { return _color; }

 private:
  void Release();
  int _width, _height;
  unsigned _fbo = 0, _color = 0, _depth = 0;
  unsigned _glGeneration = 0;
};

// Reads the currently bound framebuffer's rectangle as RGBA rows top to bottom. `opaque` forces
// alpha to 255, as a screenshot wants; icons keep their transparency.
std::vector<std::uint8_t> ReadFramebufferPixels(int x, int y, int width, int height, bool opaque = false);

}  // namespace hc::engine
