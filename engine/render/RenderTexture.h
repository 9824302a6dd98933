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

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Binds the framebuffer (creating it first); false without a context or when GL refuses it.
  bool Bind();
  // RGBA rows top to bottom, empty without a context.
  std::vector<std::uint8_t> ReadPixels();
  // Copies the current contents into a CPU texture; nullptr without a context.
  std::shared_ptr<Texture> ToTexture();
  bool SavePng(const std::filesystem::path& path);
  unsigned GlColorTexture() const { return color_; }

 private:
  void Release();
  int width_, height_;
  unsigned fbo_ = 0, color_ = 0, depth_ = 0;
  unsigned glGeneration_ = 0;
};

// Reads the currently bound framebuffer's rectangle as RGBA rows top to bottom. `opaque` forces
// alpha to 255, as a screenshot wants; icons keep their transparency.
std::vector<std::uint8_t> ReadFramebufferPixels(int x, int y, int width, int height, bool opaque = false);

}  // namespace hc::engine
