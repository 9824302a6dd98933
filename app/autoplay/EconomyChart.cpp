/*
 * Draws a run's money as a picture, one bar per row on a left scale and a line of running totals
 * on a right scale, and writes it out as a PNG. Save walks the rows twice: first for the ranges,
 * from which Scale picks rounded axis limits, then to draw. All drawing goes through Picture into
 * one RGBA buffer, and later strokes overwrite earlier ones, so the order is paper, gridlines,
 * axes, bars with the total line, then legend.
 */
#include "app/autoplay/EconomyChart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/TextRaster.h"

namespace hc::app {
namespace {

using engine::Rgba8;
using engine::TextRaster;

// kWon and kTotal also colour the numbers of the left and right scales, so a number's colour tells
// which axis it belongs to.
constexpr Rgba8 kPaper{252, 246, 236, 255};
constexpr Rgba8 kInk{70, 52, 38, 255};
constexpr Rgba8 kGrid{226, 214, 198, 255};
constexpr Rgba8 kWon{94, 168, 92, 255};
constexpr Rgba8 kLost{206, 84, 72, 255};
constexpr Rgba8 kTotal{178, 112, 30, 255};

struct Picture {
  TextRaster text;
  std::vector<std::uint8_t> rgba =
      std::vector<std::uint8_t>(size_t{EconomyChart::kWidth} * EconomyChart::kHeight * 4);

  // Clips every pixel here, so Fill and Line may run past the edges of the picture.
  void Dot(int x, int y, Rgba8 c) {
    if (x < 0 || y < 0 || x >= EconomyChart::kWidth || y >= EconomyChart::kHeight) return;
    std::uint8_t* d = &rgba[(static_cast<size_t>(y) * EconomyChart::kWidth + x) * 4];
    d[0] = c.r, d[1] = c.g, d[2] = c.b, d[3] = 255;
  }
  // Both corners are included and may come in either order: a loss gives a bar whose value end
  // lies below its zero end.
  void Fill(int x0, int y0, int x1, int y1, Rgba8 c) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Dot(x, y, c);
  }
  // A line `thickness` pixels wide, stamped along its length.
  void Line(float x0, float y0, float x1, float y1, int thickness, Rgba8 c) {
    // One step per pixel of the longer axis leaves no gaps; at least one step keeps a zero-length
    // line from dividing by zero.
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))));
    const int r = thickness / 2;
    for (int i = 0; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
      const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
      Fill(x - r, y - r, x + r, y + r, c);
    }
  }
  void Text(const std::string& s, int x, int top, int size, Rgba8 c,
            TextRaster::Align align = TextRaster::Align::Left) {
    text.Draw(rgba, EconomyChart::kWidth, EconomyChart::kHeight, s, x, top, size, c, align);
  }
};

// A round step for about `ticks` gridlines over [0, span]: 1, 2 or 5 times a power of ten.
double NiceStep(double span, int ticks) {
  // Written as a negation so that NaN is caught along with zero and negative spans, before the
  // logarithm.
  if (!(span > 0)) return 1;
  // For a span of 1234 and 5 ticks, raw is 246.8 and power 100; 100 and 200 are too small, so the
  // step is 500.
  const double raw = span / ticks;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (raw <= m * power) return m * power;
  return 10 * power;
}

struct Scale {
  double lo = 0, hi = 1, step = 1;
  static Scale Of(double lo, double hi) {
    // Zero is kept at or above the lower limit and the range is at least 1 wide, so dividing by hi
    // - lo is sound even when all values are equal.
    lo = std::min(lo, 0.0);
    hi = std::max(hi, lo + 1);
    Scale s;
    s.step = NiceStep(hi - lo, 5);
    // Rounding outward to whole steps puts zero on a gridline: -120 to 900 has step 500 and
    // becomes -500 to 1000.
    s.lo = std::floor(lo / s.step) * s.step;
    s.hi = std::ceil(hi / s.step) * s.step;
    return s;
  }
};

std::string Number(double v) {
  return std::to_string(std::llround(v));
}

}  // namespace

bool EconomyChart::Save(const std::filesystem::path& path, const std::vector<EconomyRow>& rows) {
  Picture pic;
  pic.Fill(0, 0, kWidth - 1, kHeight - 1, kPaper);
  const int left = 110, right = kWidth - 120, top = 90, bottom = kHeight - 90;

  // Starting from 0 to 1 gives usable axes with no rows, and keeps zero, where the bars stand,
  // inside the plot.
  double barLo = 0, barHi = 1, totalLo = 0, totalHi = 1;
  for (const EconomyRow& r : rows) {
    barLo = std::min(barLo, static_cast<double>(r.money));
    barHi = std::max(barHi, static_cast<double>(r.money));
    totalLo = std::min(totalLo, static_cast<double>(r.totalMoney));
    totalHi = std::max(totalHi, static_cast<double>(r.totalMoney));
  }
  const Scale bars = Scale::Of(barLo, barHi), totals = Scale::Of(totalLo, totalHi);
  // Pixel rows grow downward, so lo maps to bottom and hi to top.
  auto yOf = [&](const Scale& s, double v) {
    return static_cast<float>(bottom - (v - s.lo) / (s.hi - s.lo) * (bottom - top));
  };

  pic.Text("Money per level and money in total", kWidth / 2, 22, 28, kInk, TextRaster::Align::Centre);
  int won = 0, lost = 0;
  // A row with any other result adds to neither count, so the two may sum to less than the number
  // of levels.
  for (const EconomyRow& r : rows) won += r.result == "won", lost += r.result == "lost";
  pic.Text(std::to_string(rows.size()) + " levels played: " + std::to_string(won) + " won, " +
               std::to_string(lost) + " lost",
           kWidth / 2, 58, 18, kInk, TextRaster::Align::Centre);

  // Gridlines and the left scale (per level); the right scale (in total) shares the gridlines'
  // count so both read off the same lines.
  const int lines = static_cast<int>(std::lround((bars.hi - bars.lo) / bars.step));
  for (int i = 0; i <= lines; ++i) {
    const double v = bars.lo + i * bars.step;
    const int y = static_cast<int>(yOf(bars, v));
    pic.Fill(left, y, right, y, v == 0 ? kInk : kGrid);
    pic.Text(Number(v), left - 10, y - 9, 16, kWon, TextRaster::Align::Right);
    // The right labels split their range evenly and need not be round: with 3 intervals, 0 to
    // 10000 reads 0, 3333, 6667, 10000.
    const double t = totals.lo + (totals.hi - totals.lo) * i / std::max(1, lines);
    pic.Text(Number(t), right + 10, y - 9, 16, kTotal);
  }
  pic.Fill(left, top, left, bottom, kInk);
  pic.Fill(right, top, right, bottom, kInk);
  pic.Text("per level", left - 10, top - 30, 16, kWon, TextRaster::Align::Right);
  pic.Text("in total", right + 10, top - 30, 16, kTotal);

  // Counts an empty list as one row so the slot width can be computed; the loop below still uses
  // the real size.
  const int n = std::max<int>(1, static_cast<int>(rows.size()));
  const float slot = static_cast<float>(right - left) / static_cast<float>(n);
  const float zero = yOf(bars, 0);
  // Thins the level numbers on long runs: 100 rows label every fifth one, and fewer than 40 label
  // them all.
  const int labelEvery = std::max(1, n / 20);
  float lastX = 0, lastY = 0;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const EconomyRow& r = rows[static_cast<size_t>(i)];
    const float cx = left + slot * (i + 0.5f);
    // A slot 20 pixels wide gives half = 7, a bar of 15 pixels; the minimum of 1 keeps bars
    // visible on very long runs.
    const int half = std::max(1, static_cast<int>(slot * 0.35f));
    const Rgba8 colour = r.result == "won" ? kWon : r.result == "lost" ? kLost : kGrid;
    pic.Fill(static_cast<int>(cx) - half, static_cast<int>(yOf(bars, static_cast<double>(r.money))),
             static_cast<int>(cx) + half, static_cast<int>(zero), colour);
    const float ty = yOf(totals, static_cast<double>(r.totalMoney));
    // The first row has no earlier point to join, so it gets only its square marker.
    if (i > 0) pic.Line(lastX, lastY, cx, ty, 3, kTotal);
    pic.Fill(static_cast<int>(cx) - 3, static_cast<int>(ty) - 3, static_cast<int>(cx) + 3,
             static_cast<int>(ty) + 3, kTotal);
    lastX = cx, lastY = ty;
    if (i % labelEvery == 0)
      pic.Text(std::to_string(r.level), static_cast<int>(cx), bottom + 8, 14, kInk,
               TextRaster::Align::Centre);
  }
  pic.Text("level", (left + right) / 2, bottom + 30, 16, kInk, TextRaster::Align::Centre);

  // Legend along the bottom.
  const int ly = kHeight - 32;
  pic.Fill(left, ly, left + 18, ly + 14, kWon);
  pic.Text("won", left + 26, ly - 2, 16, kInk);
  pic.Fill(left + 90, ly, left + 108, ly + 14, kLost);
  pic.Text("lost", left + 116, ly - 2, 16, kInk);
  pic.Line(static_cast<float>(left + 190), static_cast<float>(ly + 7), static_cast<float>(left + 214),
           static_cast<float>(ly + 7), 3, kTotal);
  pic.Text("money in total", left + 222, ly - 2, 16, kInk);
  // The result is that of writing the PNG; nothing before it reports a failure.
  return engine::Texture::SavePng(path, kWidth, kHeight, pic.rgba);
}

}  // namespace hc::app
