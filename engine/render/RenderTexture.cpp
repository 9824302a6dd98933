/*
 * Owns a framebuffer with a colour texture and a depth-stencil buffer, built at the first Bind
 * rather than in the constructor, so a target can exist before any GL context does. Reading runs
 * through Bind and then ReadFramebufferPixels, which puts the rows in image order; ToTexture and
 * SavePng both build on that. The context generation stored at creation decides whether the GL
 * names still mean anything, on binding as on release.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlContext.h"
#include "engine/render/Texture.h"

namespace hc::engine {

// Sides are held to 1..8192: a request for 0 x 10000 becomes 1 x 8192.
RenderTexture::RenderTexture(int width, int height)
    : _width(std::clamp(width, 1, 8192)), _height(std::clamp(height, 1, 8192)) {}

RenderTexture::~RenderTexture() {
  Release();
}

bool RenderTexture::Bind() {
  if (!GlContext::Available()) return false;
  // Names from an earlier context are forgotten, not deleted: in the new one the same numbers may
  // belong to other objects.
  if (_glGeneration != GlContext::Generation()) _fbo = _color = _depth = 0;
  if (_fbo == 0) {
    _glGeneration = GlContext::Generation();
    glGenFramebuffers(1, &_fbo);
    glGenTextures(1, &_color);
    glGenRenderbuffers(1, &_depth);
    glBindTexture(GL_TEXTURE_2D, _color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _width, _height);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Log::Error("RenderTexture: framebuffer incomplete");
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      // Zeroes the names, so the next Bind goes through the whole creation again.
      Release();
      return false;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
  return true;
}

std::vector<std::uint8_t> RenderTexture::ReadPixels() {
  if (!Bind()) return {};
  auto pixels = ReadFramebufferPixels(0, 0, _width, _height);
  // Leaves the default framebuffer bound, whatever was bound before; to go on drawing here, Bind
  // again.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return pixels;
}

std::shared_ptr<Texture> RenderTexture::ToTexture() {
  auto pixels = ReadPixels();
  if (pixels.empty()) return nullptr;
  return Texture::FromPixels(_width, _height, std::move(pixels));
}

bool RenderTexture::SavePng(const std::filesystem::path& path) {
  auto pixels = ReadPixels();
  if (pixels.empty()) {
    Log::Error("RenderTexture: nothing to save to " + path.string() + " without a GL context");
    return false;
  }
  return Texture::SavePng(path, _width, _height, pixels);
}

void RenderTexture::Release() {
  if (_fbo != 0 && GlContext::Available() && _glGeneration == GlContext::Generation()) {
    glDeleteFramebuffers(1, &_fbo);
    glDeleteTextures(1, &_color);
    glDeleteRenderbuffers(1, &_depth);
  }
  _fbo = _color = _depth = 0;
}

std::vector<std::uint8_t> ReadFramebufferPixels(int x, int y, int width, int height, bool opaque) {
  if (!GlContext::Available() || width <= 0 || height <= 0) return {};
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(width) * height * 4);
  // Rows must come packed: under an alignment of 8, rows of an odd width would be padded and
  // overrun raw.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  // GL hands rows bottom first; images store them top first.
  std::vector<std::uint8_t> out(raw.size());
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // With height 3, output row 0 takes raw row 2, row 1 takes row 1 and row 2 takes row 0.
  for (int r = 0; r < height; ++r)
    std::memcpy(&out[static_cast<std::size_t>(r) * row], &raw[static_cast<std::size_t>(height - 1 - r) * row],
                row);
  // The frame's alpha is whatever blending left behind, meaningless on screen.
  if (opaque)
    for (std::size_t i = 3; i < out.size(); i += 4) out[i] = 255;
  return out;
}

}  // namespace hc::engine
