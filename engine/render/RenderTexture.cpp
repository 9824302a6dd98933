#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cstring>

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Texture.h"

namespace hc::engine {

RenderTexture::RenderTexture(int width, int height)
    : width_(std::clamp(width, 1, 8192)), height_(std::clamp(height, 1, 8192)) {}

RenderTexture::~RenderTexture() {
  Release();
}

bool RenderTexture::Bind() {
  if (!GlContext::Available()) return false;
  if (glGeneration_ != GlContext::Generation()) fbo_ = color_ = depth_ = 0;
  if (fbo_ == 0) {
    glGeneration_ = GlContext::Generation();
    glGenFramebuffers(1, &fbo_);
    glGenTextures(1, &color_);
    glGenRenderbuffers(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Log::Error("RenderTexture: framebuffer incomplete");
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      Release();
      return false;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  return true;
}

std::vector<std::uint8_t> RenderTexture::ReadPixels() {
  if (!Bind()) return {};
  auto pixels = ReadFramebufferPixels(0, 0, width_, height_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return pixels;
}

std::shared_ptr<Texture> RenderTexture::ToTexture() {
  auto pixels = ReadPixels();
  if (pixels.empty()) return nullptr;
  return Texture::FromPixels(width_, height_, std::move(pixels));
}

bool RenderTexture::SavePng(const std::filesystem::path& path) {
  auto pixels = ReadPixels();
  if (pixels.empty()) {
    Log::Error("RenderTexture: nothing to save to " + path.string() + " without a GL context");
    return false;
  }
  return Texture::SavePng(path, width_, height_, pixels);
}

void RenderTexture::Release() {
  if (fbo_ != 0 && GlContext::Available() && glGeneration_ == GlContext::Generation()) {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
  }
  fbo_ = color_ = depth_ = 0;
}

std::vector<std::uint8_t> ReadFramebufferPixels(int x, int y, int width, int height, bool opaque) {
  if (!GlContext::Available() || width <= 0 || height <= 0) return {};
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  // GL hands rows bottom first; images store them top first.
  std::vector<std::uint8_t> out(raw.size());
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int r = 0; r < height; ++r)
    std::memcpy(&out[static_cast<std::size_t>(r) * row], &raw[static_cast<std::size_t>(height - 1 - r) * row],
                row);
  // The frame's alpha is whatever blending left behind, meaningless on screen.
  if (opaque)
    for (std::size_t i = 3; i < out.size(); i += 4) out[i] = 255;
  return out;
}

}  // namespace hc::engine
