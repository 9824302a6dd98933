#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "tools/uiart/ArtCanvas.h"
#include "tools/uiart/ArtSheet.h"

namespace hc::tools {
namespace {

using glm::vec2;
using glm::vec4;

// The warm shadow every card and button casts on the wooden table.
const vec4 kShadow = Rgb(64, 32, 12, 0.42f);

struct Candy {
  vec4 top, bottom, lip;
};

// A pill-shaped candy button: a soft shadow, a darker lip under the body that reads as its
// thickness, a vertical gradient and a glossy band over the upper half. Coloured in the art, not
// tinted in game, so the lip and the gloss keep their own hues.
ArtCanvas Pill(int w, int h, const Candy& c) {
  ArtCanvas art(w, h);
  const float shadowPad = 8.0f, lip = 9.0f;
  const float bodyH = h - 2 * shadowPad - lip;
  const vec2 half((w - 2 * shadowPad) * 0.5f, bodyH * 0.5f);
  const float radius = half.y;
  const vec2 body(w * 0.5f, shadowPad + lip + half.y);
  const vec2 under = body - vec2(0, lip);
  art.Shadow([&](vec2 p) { return ArtCanvas::RoundedBox(p, under - vec2(0, 2), half, radius); }, kShadow,
             7.0f);
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, under, half, radius); }, c.lip);
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, body, half, radius); },
           [&](vec2 p) { return Mix(c.bottom, c.top, (p.y - (body.y - half.y)) / (2 * half.y)); });
  // A thin light rim just inside the top edge, then the gloss.
  art.Fill(
      [&](vec2 p) {
        return std::max(std::abs(ArtCanvas::RoundedBox(p, body, half - 2.5f, radius - 2.5f)) - 1.2f,
                        body.y + 2.0f - p.y);
      },
      vec4(1, 1, 1, 0.35f));
  const vec2 glossHalf(half.x - radius * 0.55f, half.y * 0.26f);
  art.Fill(
      [&](vec2 p) {
        return ArtCanvas::RoundedBox(p, body + vec2(0, half.y * 0.52f), glossHalf, glossHalf.y);
      },
      vec4(1, 1, 1, 0.30f));
  return art;
}

// The popup card: a warm honey rim around a cream body, with a deep soft shadow under it.
ArtCanvas PopupFrame(int size) {
  ArtCanvas art(size, size);
  const float pad = 18.0f;
  const vec2 c(size * 0.5f, size * 0.5f + 4.0f);
  const vec2 half(size * 0.5f - pad, size * 0.5f - pad);
  art.Shadow([&](vec2 p) { return ArtCanvas::RoundedBox(p, c - vec2(0, 8), half, 46); }, kShadow, 18.0f);
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, c - vec2(0, 5), half, 46); }, Rgb(196, 112, 38));
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, c, half, 46); },
           [&](vec2 p) { return Mix(Rgb(240, 150, 52), Rgb(255, 200, 96), (p.y - pad) / (size - 2 * pad)); });
  art.Fill(
      [&](vec2 p) { return ArtCanvas::RoundedBox(p, c, half - 9.0f, 38); },
      [&](vec2 p) { return Mix(Rgb(255, 236, 204), Rgb(255, 249, 236), (p.y - pad) / (size - 2 * pad)); });
  // The inner edge catches light at the top and sinks at the bottom.
  art.Fill(
      [&](vec2 p) {
        return std::max(std::abs(ArtCanvas::RoundedBox(p, c, half - 9.0f, 38)) - 1.5f, c.y - p.y);
      },
      [&](vec2 p) {
        return Rgb(255, 255, 255, 0.8f * glm::clamp((p.y - c.y) / (half.y * 0.7f), 0.0f, 1.0f));
      });
  art.Fill(
      [&](vec2 p) {
        return std::max(std::abs(ArtCanvas::RoundedBox(p, c, half - 9.0f, 38)) - 1.5f,
                        p.y - c.y + half.y * 0.6f);
      },
      Rgb(214, 146, 74, 0.45f));
  return art;
}

// A round red button with a white cross for closing popups.
ArtCanvas CloseButton(int size) {
  ArtCanvas art(size, size);
  const vec2 c(size * 0.5f, size * 0.5f + 3.0f);
  const float r = size * 0.5f - 8.0f;
  art.Shadow([&](vec2 p) { return ArtCanvas::Circle(p, c - vec2(0, 6), r); }, kShadow, 6.0f);
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, r); }, Rgb(255, 250, 240));
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c - vec2(0, 3), r - 5.0f); }, Rgb(170, 40, 48));
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, r - 5.0f); },
           [&](vec2 p) { return Mix(Rgb(226, 62, 64), Rgb(255, 118, 102), (p.y - c.y + r) / (2 * r)); });
  const float arm = r * 0.38f, width = r * 0.13f;
  art.Fill(
      [&](vec2 p) {
        return std::min(ArtCanvas::Segment(p, c + vec2(-arm, -arm), c + vec2(arm, arm), width),
                        ArtCanvas::Segment(p, c + vec2(-arm, arm), c + vec2(arm, -arm), width));
      },
      vec4(1.0f));
  return art;
}

// The toast: a cocoa pill, a little see-through, over a soft shadow.
ArtCanvas ToastPill(int w, int h) {
  ArtCanvas art(w, h);
  const float pad = 10.0f;
  const vec2 c(w * 0.5f, h * 0.5f + 2.0f), half(w * 0.5f - pad, h * 0.5f - pad);
  art.Shadow([&](vec2 p) { return ArtCanvas::RoundedBox(p, c - vec2(0, 4), half, half.y); },
             Rgb(30, 14, 4, 0.4f), 9.0f);
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, c, half, half.y); },
           [&](vec2 p) {
             return Mix(Rgb(60, 34, 20, 0.92f), Rgb(92, 56, 32, 0.92f), (p.y - pad) / (2 * half.y));
           });
  art.Fill(
      [&](vec2 p) {
        return std::max(std::abs(ArtCanvas::RoundedBox(p, c, half - 2.0f, half.y - 2.0f)) - 1.0f, c.y - p.y);
      },
      Rgb(255, 220, 160, 0.35f));
  return art;
}

// A honeycomb cookie looking sad: the quit popup's face.
ArtCanvas SadCookie(int size) {
  ArtCanvas art(size, size);
  const vec2 c(size * 0.5f, size * 0.5f + 3.0f);
  const float r = size * 0.5f - 10.0f;
  art.Shadow([&](vec2 p) { return ArtCanvas::Circle(p, c - vec2(0, 6), r); }, kShadow, 8.0f);
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c - vec2(0, 3), r); }, Rgb(186, 112, 40));
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, r); },
           [&](vec2 p) { return Mix(Rgb(232, 160, 64), Rgb(255, 214, 120), (p.y - c.y + r) / (2 * r)); });
  // Honeycomb cells pressed into the dough.
  const float cell = r * 0.2f, dx = cell * std::sqrt(3.0f), dy = cell * 1.5f;
  for (int row = -6; row <= 6; ++row)
    for (int col = -6; col <= 6; ++col) {
      const vec2 at = c + vec2(col * dx + (row % 2 ? dx * 0.5f : 0.0f), row * dy);
      if (glm::length(at - c) > r - cell) continue;
      art.Fill([&](vec2 p) { return std::abs(ArtCanvas::Hexagon(p, at, cell * 0.92f)) - 0.8f; },
               Rgb(200, 120, 40, 0.35f));
    }
  const vec4 cocoa = Rgb(84, 44, 20);
  for (float side : {-1.0f, 1.0f}) {
    const vec2 eye = c + vec2(side * r * 0.33f, r * 0.12f);
    art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, eye, r * 0.11f); }, cocoa);
    art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, eye + vec2(-r * 0.03f, r * 0.04f), r * 0.035f); },
             vec4(1.0f));
    // Brows tilted up in the middle.
    art.Fill(
        [&](vec2 p) {
          return ArtCanvas::Segment(p, eye + vec2(-side * r * 0.02f, r * 0.26f),
                                    eye + vec2(side * r * 0.16f, r * 0.18f), r * 0.03f);
        },
        cocoa);
  }
  // A frown: the upper arc of a circle below the mouth.
  const vec2 mouth = c - vec2(0, r * 0.5f);
  art.Fill(
      [&](vec2 p) {
        const float ring = std::abs(ArtCanvas::Circle(p, mouth, r * 0.26f)) - r * 0.035f;
        return std::max(ring, mouth.y + r * 0.1f - p.y);
      },
      cocoa);
  // A crumb-tear.
  const vec2 tear = c + vec2(r * 0.38f, -r * 0.08f);
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, tear, r * 0.07f); }, Rgb(120, 200, 255, 0.9f));
  return art;
}

}  // namespace

void PaintScreenArt(ArtSheet& out) {
  const int pillW = 200, pillH = 128;
  // Borders leave the rounded ends and the lip whole; the body stretches between them.
  const vec4 pillBorder(60, 60, 60, 60);
  out.Save("pill_green", Pill(pillW, pillH, {Rgb(150, 230, 96), Rgb(76, 182, 64), Rgb(44, 128, 44)}),
           pillBorder);
  out.Save("pill_orange", Pill(pillW, pillH, {Rgb(255, 206, 92), Rgb(255, 150, 44), Rgb(196, 96, 24)}),
           pillBorder);
  out.Save("pill_red", Pill(pillW, pillH, {Rgb(255, 132, 112), Rgb(232, 70, 70), Rgb(160, 40, 50)}),
           pillBorder);
  out.Save("pill_blue", Pill(pillW, pillH, {Rgb(120, 208, 255), Rgb(54, 150, 234), Rgb(32, 98, 176)}),
           pillBorder);
  out.Save("pill_cream", Pill(pillW, pillH, {Rgb(255, 250, 238), Rgb(244, 222, 186), Rgb(196, 150, 102)}),
           pillBorder);
  // A purchase out of reach: warm grey, so a cream price still reads on it.
  out.Save("pill_grey", Pill(pillW, pillH, {Rgb(196, 184, 172), Rgb(160, 146, 134), Rgb(116, 102, 92)}),
           pillBorder);
  out.Save("popup_frame", PopupFrame(200), {72, 72, 72, 72});
  out.Save("button_close", CloseButton(112));
  out.Save("toast_pill", ToastPill(160, 84), {48, 40, 48, 40});
  out.Save("icon_cookie_sad", SadCookie(220));
}

}  // namespace hc::tools
