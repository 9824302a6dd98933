/*
 * Builds an image's quads in local units and passes them to the mesh. Populate fits the rectangle,
 * makes one quad or a nine-slice grid, then cuts it for a horizontal or vertical fill; a radial
 * fill draws its own triangles instead. The picture comes from either a sprite or a bare texture,
 * and setting one drops the other.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMesh.h"

namespace hc::engine {
namespace {

// An axis-aligned piece of the image, with the texture coordinates of its min and max corners.
struct LocalQuad {
  glm::vec2 min, max, uvMin, uvMax;
};

// Keeps the part of each quad inside `clip`, with texture coordinates cut to match.
void ClipQuads(std::vector<LocalQuad>& quads, const UiRect& clip) {
  std::vector<LocalQuad> out;
  for (const LocalQuad& q : quads) {
    const glm::vec2 lo = glm::max(q.min, clip.min), hi = glm::min(q.max, clip.max);
    // Pieces wholly outside the clip, or merely touching it, end up with no area and are dropped.
    if (!(hi.x > lo.x && hi.y > lo.y)) continue;
    const glm::vec2 span = q.max - q.min;
    auto uv = [&](glm::vec2 p) {
      const glm::vec2 f((span.x > 0 ? (p.x - q.min.x) / span.x : 0.0f),
                        (span.y > 0 ? (p.y - q.min.y) / span.y : 0.0f));
      // Interpolates across the original quad, so the picture is cut rather than squeezed: x from
      // 0 to 100 clipped at 25 ends at a quarter of the u range.
      return q.uvMin + (q.uvMax - q.uvMin) * f;
    };
    out.push_back({lo, hi, uv(lo), uv(hi)});
  }
  quads = std::move(out);
}

constexpr float kPi = 3.14159265358979f;

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  _sprite = std::move(sprite);
  _texture.reset();
}

void Image::SetTexture(std::shared_ptr<Texture> texture) {
  _texture = std::move(texture);
  _sprite.reset();
}

Texture* Image::GetTexture() const {
  return _sprite ? _sprite->GetTexture() : _texture.get();
}

void Image::SetFillAmount(float amount) {
  // NaN and infinity are ignored and the previous amount stays.
  if (std::isfinite(amount)) _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetBorderScale(float s) {
  if (std::isfinite(s) && s > 0.0f) _borderScale = s;
}

void Image::SetNativeSize() {
  RectTransform* rect = Rect();
  if (!rect) return;
  if (_sprite)
    rect->SetSizeDelta(_sprite->Size());
  else if (_texture)
    rect->SetSizeDelta({static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height())});
}

void Image::Populate(UiMesh& mesh, const glm::mat4& toScreen, const glm::vec4& color) {
  UiRect r = Rect()->Rect();
  Texture* texture = GetTexture();
  glm::vec2 uvMin(0.0f), uvMax(1.0f);
  glm::vec2 native(0.0f);
  if (_sprite) {
    uvMin = _sprite->UvAt({0.0f, 0.0f});
    uvMax = _sprite->UvAt({1.0f, 1.0f});
    native = _sprite->Size();
  } else if (_texture) {
    native = {static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height())};
  }
  if (_preserveAspect && native.x > 0.0f && native.y > 0.0f && !r.Empty()) {
    // The smaller ratio makes the whole picture fit: 50 x 50 in a 200 x 100 rectangle scales by 2
    // to 100 x 100, centred.
    const float scale = std::min(r.Width() / native.x, r.Height() / native.y);
    const glm::vec2 size = native * scale;
    r = UiRect::FromMinSize(r.Center() - size * 0.5f, size);
  }
  if (r.Empty()) return;

  std::vector<LocalQuad> quads;
  // Radial fills are left out because their fan maps the whole picture as a single quad.
  const bool sliced = _sprite && _sprite->HasBorder() &&
                      (_type == Type::Sliced ||
                       (_type == Type::Filled && _fillSliced && _fillMethod != FillMethod::Radial360));
  if (sliced) {
    glm::vec4 b = _sprite->Border() * _borderScale;  // left, bottom, right, top
    // A rectangle smaller than its borders shrinks them evenly instead of folding over.
    const float fx = b.x + b.z > r.Width() ? r.Width() / (b.x + b.z) : 1.0f;
    // Borders of 20 + 20 in a height of 30 scale by 0.75 to 15 each, leaving no middle row.
    const float fy = b.y + b.w > r.Height() ? r.Height() / (b.y + b.w) : 1.0f;
    b.x *= fx, b.z *= fx, b.y *= fy, b.w *= fy;
    const glm::vec2 px = _sprite->Size();
    // Texture cuts use the sprite's own border, without _borderScale or the shrinking, so the same
    // part of the picture lands in each border whatever its drawn size.
    const glm::vec4 pb = _sprite->Border();
    const float xs[4] = {r.min.x, r.min.x + b.x, r.max.x - b.z, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + b.y, r.max.y - b.w, r.max.y};
    const float us[4] = {0.0f, pb.x / px.x, 1.0f - pb.z / px.x, 1.0f};
    const float vs[4] = {0.0f, pb.y / px.y, 1.0f - pb.w / px.y, 1.0f};
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) {
        // Skips cells without area, such as those of a zero border or a collapsed middle.
        if (!(xs[x + 1] > xs[x]) || !(ys[y + 1] > ys[y])) continue;
        quads.push_back({{xs[x], ys[y]},
                         {xs[x + 1], ys[y + 1]},
                         _sprite->UvAt({us[x], vs[y]}),
                         _sprite->UvAt({us[x + 1], vs[y + 1]})});
      }
  } else {
    quads.push_back({r.min, r.max, uvMin, uvMax});
  }

  if (_type == Type::Filled) {
    if (_fillAmount <= 0.0f) return;
    if (_fillMethod == FillMethod::Horizontal && _fillAmount < 1.0f) {
      // The clip is a share of the whole rectangle, not of each slice: at 0.25 of a width of 200,
      // the 50 units next to the origin side remain.
      UiRect clip = r;
      if (_fillOrigin == Right)
        clip.min.x = r.max.x - r.Width() * _fillAmount;
      else
        clip.max.x = r.min.x + r.Width() * _fillAmount;
      ClipQuads(quads, clip);
    } else if (_fillMethod == FillMethod::Vertical && _fillAmount < 1.0f) {
      UiRect clip = r;
      if (_fillOrigin == Top)
        clip.min.y = r.max.y - r.Height() * _fillAmount;
      else
        clip.max.y = r.min.y + r.Height() * _fillAmount;
      ClipQuads(quads, clip);
    } else if (_fillMethod == FillMethod::Radial360 && _fillAmount < 1.0f) {
      // A fan from the centre: the start and end rays plus every corner swept between them; the
      // boundary between two of those points is a straight edge, so the triangles are exact.
      const glm::vec2 c = r.Center(), h = r.Size() * 0.5f;
      // Indexed by _fillOrigin; with y pointing up these are bottom, right, top and left.
      const float startDeg[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
      const float start = startDeg[std::clamp(_fillOrigin, 0, 3)] * kPi / 180.0f;
      const float dir = _fillClockwise ? -1.0f : 1.0f;
      const float sweep = _fillAmount * 2.0f * kPi;
      // Steps are angles travelled from the start in the fill direction, so they sort the same way
      // for both directions.
      std::vector<float> steps = {0.0f, sweep};
      for (glm::vec2 corner :
           {glm::vec2(h.x, h.y), glm::vec2(-h.x, h.y), glm::vec2(-h.x, -h.y), glm::vec2(h.x, -h.y)}) {
        float s = dir * (std::atan2(corner.y, corner.x) - start);
        // fmod keeps the sign, hence the correction below. In a square filled clockwise from the
        // bottom, the top right corner gives -135 degrees, which becomes 225; the bottom left
        // gives 45, so a quarter fill includes only that corner.
        s = std::fmod(s, 2.0f * kPi);
        if (s < 0.0f) s += 2.0f * kPi;
        if (s > 0.0f && s < sweep) steps.push_back(s);
      }
      std::sort(steps.begin(), steps.end());
      auto edgePoint = [&](float s) {
        const float a = start + dir * s;
        const glm::vec2 d(std::cos(a), std::sin(a));
        // Distance along the ray to the vertical sides; a nearly parallel ray gets a huge value,
        // so the other pair of sides decides the minimum.
        const float tx = std::abs(d.x) > 1e-6f ? h.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? h.y / std::abs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
      };
      auto uv = [&](glm::vec2 p) { return uvMin + (uvMax - uvMin) * ((p - r.min) / r.Size()); };
      auto screen = [&](glm::vec2 p) {
        const glm::vec4 w = toScreen * glm::vec4(p, 0.0f, 1.0f);
        return glm::vec2(w.x, w.y);
      };
      for (size_t i = 0; i + 1 < steps.size(); ++i) {
        const glm::vec2 a = edgePoint(steps[i]), b = edgePoint(steps[i + 1]);
        // The last corner is repeated so that a quad carries a single triangle.
        const glm::vec2 pos[4] = {screen(c), screen(a), screen(b), screen(b)};
        const glm::vec2 tex[4] = {uv(c), uv(a), uv(b), uv(b)};
        mesh.AddQuad(pos, tex, color, texture);
      }
      // The quads prepared above must not be drawn as well, or the full image would cover the fan.
      return;
    }
  }
  for (const LocalQuad& q : quads)
    AddLocalQuad(mesh, toScreen, q.min, q.max, q.uvMin, q.uvMax, color, texture);
}

}  // namespace hc::engine
