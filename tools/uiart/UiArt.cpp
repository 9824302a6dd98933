/*
 * Paints the interface sprites and writes them beside a sprites.json that lists the stretch border
 * of each. GenerateUiArt passes one ArtSheet through its own blocks and then through the Paint
 * functions. ArtSheet::Save writes a PNG, records its border under the sprite's name and keeps in
 * ok whether every save so far has worked. The JSON comes last because it holds what those calls
 * have gathered, and the result is true only if the images and the JSON were all written.
 */
#include "tools/uiart/UiArt.h"

#include <cmath>
#include <cstdio>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "tools/uiart/ArtCanvas.h"
#include "tools/uiart/ArtSheet.h"
#include "tools/uiart/LoadingArt.h"

namespace hc::tools {
namespace {

using glm::vec2;
using glm::vec4;

// A pressable pill or disc: white-to-light-grey body (tinted in game) over a darker lip, with a
// glossy band across the top half, so a tinted button reads as a raised candy.
ArtCanvas Candy(int w, int h, float radius, float lip) {
  ArtCanvas art(w, h);
  // Body and lip are the same box, set apart vertically by lip. For 128 by 96 with lip 8 the body
  // spans y from 11 to 93 and the lip 3 to 85, so 8 pixels of lip show below and 3 stay free at
  // each end.
  const vec2 c(w * 0.5f, h * 0.5f + lip * 0.5f), half(w * 0.5f - 3.0f, h * 0.5f - 3.0f - lip * 0.5f);
  const vec2 lipC(w * 0.5f, h * 0.5f - lip * 0.5f);
  art.Shadow([&](vec2 p) { return ArtCanvas::RoundedBox(p, lipC - vec2(0, 1), half, radius); },
             Rgb(0, 0, 0, 0.25f), 3.0f);
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, lipC, half, radius); }, Rgb(150, 150, 150));
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, c, half, radius); },
           [&](vec2 p) {
             return Mix(Rgb(214, 214, 214), Rgb(255, 255, 255), (p.y - (c.y - half.y)) / (2 * half.y));
           });
  const vec2 glossHalf(half.x - radius * 0.35f, half.y * 0.32f);
  art.Fill(
      [&](vec2 p) {
        // The corner radius is held to the band's half height. For the 128 by 96 button min(20.4,
        // 13.12) gives 13.12, which makes both ends half circles.
        return ArtCanvas::RoundedBox(p, c + vec2(0, half.y * 0.5f), glossHalf,
                                     std::min(radius * 0.6f, glossHalf.y));
      },
      [&](vec2 p) { return vec4(1, 1, 1, 0.35f * glm::clamp((p.y - c.y) / half.y, 0.0f, 1.0f)); });
  return art;
}

}  // namespace

vec4 Mix(vec4 a, vec4 b, float t) {
  return a + (b - a) * glm::clamp(t, 0.0f, 1.0f);
}

void ArtSheet::Save(const std::string& name, const ArtCanvas& art, vec4 border) {
  // SavePng stands before && so that it still runs after an earlier failure; with ok first, one
  // failed file would skip all later ones.
  ok = art.SavePng(dir / (name + ".png")) && ok;
  // Saving again under the same name replaces the entry. It is recorded even when the image could
  // not be written.
  sheet[name] = {{"border", {border.x, border.y, border.z, border.w}}};
}

bool GenerateUiArt(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  ArtSheet out{dir};

  {  // Cream card with a warm rim and a soft drop shadow.
    ArtCanvas art(96, 96);
    const vec2 c(48, 50), half(42, 42);
    art.Shadow([&](vec2 p) { return ArtCanvas::RoundedBox(p, c - vec2(0, 3), half, 26); },
               Rgb(90, 52, 26, 0.35f), 5.0f);
    art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, c, half, 26); }, Rgb(236, 200, 150));
    // The inset loses 4 from its half size and from its corner radius, 26 - 4 = 22, which keeps
    // the rim evenly wide around the corners.
    art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, c, half - 4.0f, 22); }, Rgb(255, 246, 228));
    // The border has to clear the rounded corners, or stretching would distort them: the card
    // starts at x = 6 and its corner ends at 6 + 26 = 32, within 36.
    out.Save("panel", art, {36, 36, 36, 36});
  }
  {  // Translucent dark strip for the top bar and counters.
    ArtCanvas art(64, 64);
    art.Fill(
        [&](vec2 p) {
          return ArtCanvas::RoundedBox(p, {32, 32}, {30, 30}, 22);
        },
        Rgb(90, 52, 26, 0.55f));
    out.Save("panel_dark", art, {26, 26, 26, 26});
  }
  out.Save("button", Candy(128, 96, 34, 8), {44, 44, 44, 44});
  out.Save("button_round", Candy(128, 128, 58, 8));
  {  // Progress bar track and fill.
    ArtCanvas back(64, 32);
    back.Fill(
        [&](vec2 p) {
          return ArtCanvas::RoundedBox(p, {32, 16}, {31, 15}, 15);
        },
        Rgb(90, 52, 26, 0.45f));
    back.Fill(
        [&](vec2 p) {
          return ArtCanvas::RoundedBox(p, {32, 15}, {29, 12}, 12);
        },
        Rgb(60, 34, 16, 0.35f));
    out.Save("bar_back", back, {16, 15, 16, 15});
    ArtCanvas fill(64, 32);
    fill.Fill(
        [&](vec2 p) {
          return ArtCanvas::RoundedBox(p, {32, 16}, {28, 12}, 12);
        },
        [&](vec2 p) { return Mix(Rgb(200, 200, 200), Rgb(255, 255, 255), (p.y - 4) / 24); });
    fill.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, {32, 22}, {22, 3}, 3); }, vec4(1, 1, 1, 0.55f));
    out.Save("bar_fill", fill, {14, 14, 14, 14});
  }
  {  // Item frame: a thick golden rim around a light inset.
    ArtCanvas art(128, 128);
    const vec2 c(64, 65);
    art.Shadow(
        [&](vec2 p) {
          return ArtCanvas::RoundedBox(p, c - vec2(0, 3), {58, 58}, 26);
        },
        Rgb(90, 52, 26, 0.3f), 4.0f);
    art.Fill(
        [&](vec2 p) {
          return ArtCanvas::RoundedBox(p, c, {58, 58}, 26);
        },
        [&](vec2 p) { return Mix(Rgb(226, 150, 40), Rgb(255, 214, 90), p.y / 128.0f); });
    art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, c, {48, 48}, 18); }, Rgb(255, 244, 220));
    out.Save("frame", art, {40, 40, 40, 40});
  }
  {  // Plain disc and ring, tinted in game (radial fills, joystick).
    ArtCanvas disc(128, 128);
    disc.Fill([&](vec2 p) { return ArtCanvas::Circle(p, {64, 64}, 62); }, vec4(1.0f));
    out.Save("circle", disc);
    ArtCanvas ring(128, 128);
    ring.Fill([&](vec2 p) { return ArtCanvas::Circle(p, {64, 64}, 62); }, vec4(1, 1, 1, 0.25f));
    ring.Fill(
        [&](vec2 p) {
          return std::abs(ArtCanvas::Circle(p, {64, 64}, 58)) - 4.0f;
        },
        vec4(1, 1, 1, 0.9f));
    out.Save("ring", ring);
  }
  {  // Check mark.
    ArtCanvas art(64, 64);
    art.Fill(
        [&](vec2 p) {
          return std::min(ArtCanvas::Segment(p, {14, 34}, {27, 19}, 5.5f),
                          ArtCanvas::Segment(p, {27, 19}, {51, 47}, 5.5f));
        },
        vec4(1.0f));
    out.Save("check", art);
  }
  {  // Gold coin with a rim and a shine.
    ArtCanvas art(64, 64);
    art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, {32, 31}, 29); }, Rgb(196, 120, 20));
    art.Fill(
        [&](vec2 p) {
          return ArtCanvas::Circle(p, {32, 33}, 28);
        },
        [&](vec2 p) { return Mix(Rgb(240, 160, 30), Rgb(255, 222, 90), p.y / 64.0f); });
    art.Fill(
        [&](vec2 p) {
          return std::abs(ArtCanvas::Circle(p, {32, 33}, 20)) - 2.0f;
        },
        Rgb(214, 132, 20, 0.8f));
    art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, {24, 44}, {3, 6}, 3); }, vec4(1, 1, 1, 0.7f));
    out.Save("coin", art);
  }
  {  // Gear for the settings button.
    ArtCanvas art(64, 64);
    art.Fill(
        [&](vec2 p) {
          const vec2 d = p - vec2(32, 32);
          const float a = std::atan2(d.y, d.x);
          // Eight whole waves per turn give eight teeth and meet without a jump where atan2 wraps
          // from pi to -pi. The smoothstep below steepens their flanks between a radius of 19 in
          // the gaps and 25 on the teeth.
          const float teeth = 0.5f + 0.5f * std::cos(a * 8.0f);
          const float body = glm::length(d) - (19.0f + 6.0f * glm::smoothstep(0.35f, 0.65f, teeth));
          return std::max(body, -(glm::length(d) - 8.0f));
        },
        vec4(1.0f));
    out.Save("gear", art);
  }
  {  // Warm honey background with a faint honeycomb.
    ArtCanvas art(180, 320);
    // A constant -1 is inside everywhere, so the gradient fills the whole canvas.
    art.Fill([](vec2) { return -1.0f; },
             [](vec2 p) { return Mix(Rgb(255, 170, 40), Rgb(255, 214, 102), p.y / 320.0f); });
    const float r = 18.0f, dx = r * std::sqrt(3.0f), dy = r * 1.5f;
    // Both loops start at -1 and run past the far edges, so cut-off cells fill the borders. Row -1
    // gives a remainder of -1, which is true, and shifts like the other odd rows.
    for (int row = -1; row < 16; ++row)
      for (int col = -1; col < 8; ++col) {
        const vec2 c(col * dx + (row % 2 ? dx * 0.5f : 0.0f), row * dy);
        art.Fill(
            [&](vec2 p) {
              return glm::length(p - c) > r + 2 ? 1.0f : std::abs(ArtCanvas::Hexagon(p, c, r * 0.9f)) - 0.9f;
            },
            Rgb(255, 240, 190, 0.28f));
      }
    out.Save("background", art);
  }

  PaintScreenArt(out);
  PaintGameScreenArt(out);
  PaintMenuArt(out);
  PaintBattleArt(out);
  PaintLoadingArt(out);
  PaintMiniGameArt(out);

  // Has to follow the Paint calls, since dump takes only what the sheet holds by now. It is tried
  // even if an image failed.
  const bool sheet = hc::engine::FileSystem::WriteFileAtomic(dir / "sprites.json", out.sheet.dump(2) + "\n");
  if (!out.ok || !sheet) std::fprintf(stderr, "uiart: could not write every file into %s\n", dir.c_str());
  return out.ok && sheet;
}

}  // namespace hc::tools
