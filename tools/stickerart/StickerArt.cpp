/*
 * Turns the figure masks into sticker pictures and writes the two JSON configs that go with them.
 * For each entry of kStickers, DrawSticker loads the mask into a FigureField, whose signed
 * distances come from two runs of DistanceTo over Edt1d, and paints the layers on an ArtCanvas
 * from that one field. The position in kStickers ties everything together: it gives the picture's
 * number and the _typeCookieSticker value in both configs, so reordering the table changes all of
 * them. A failed picture or config doesn't stop the rest; it only makes the final result false.
 */
#include "tools/stickerart/StickerArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include <stb/stb_image.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "tools/uiart/ArtCanvas.h"

namespace hc::tools {
namespace {

constexpr int kSize = 192;        // picture side, pixels
constexpr float kBorder = 10.0f;  // the white die-cut margin around the figure
// Four hours, written to the config as 14400 seconds.
constexpr float kWaitSeconds = 4.0f * 3600.0f;

// `figure` names both the mask file and the cookies/ model in the level config; `color` is the
// base every shade of the picture is mixed from.
struct StickerLook {
  const char* figure;
  glm::vec3 color;
};

// The collection in its order: animals first, then the garden, the sky and the treasures.
constexpr std::array<StickerLook, 25> kStickers{{
    {"cat", {0.98f, 0.62f, 0.22f}},       {"bird", {0.30f, 0.66f, 0.96f}},
    {"fish", {0.20f, 0.78f, 0.80f}},      {"butterfly", {0.80f, 0.42f, 0.94f}},
    {"paw", {0.62f, 0.40f, 0.26f}},       {"heart", {0.94f, 0.24f, 0.36f}},
    {"flower", {0.98f, 0.46f, 0.70f}},    {"mushroom", {0.90f, 0.22f, 0.20f}},
    {"leaf", {0.40f, 0.76f, 0.26f}},      {"tree", {0.16f, 0.60f, 0.32f}},
    {"cactus", {0.34f, 0.70f, 0.40f}},    {"star", {1.00f, 0.80f, 0.12f}},
    {"moon", {0.98f, 0.88f, 0.46f}},      {"lightning", {1.00f, 0.70f, 0.10f}},
    {"snowflake", {0.52f, 0.80f, 1.00f}}, {"umbrella", {0.36f, 0.46f, 0.96f}},
    {"rocket", {0.92f, 0.34f, 0.28f}},    {"sailboat", {0.22f, 0.50f, 0.86f}},
    {"ghost", {0.74f, 0.76f, 0.92f}},     {"note", {0.56f, 0.36f, 0.90f}},
    {"bell", {0.96f, 0.74f, 0.20f}},      {"crown", {1.00f, 0.76f, 0.16f}},
    {"diamond", {0.36f, 0.84f, 0.96f}},   {"key", {0.86f, 0.64f, 0.24f}},
    {"anchor", {0.24f, 0.36f, 0.62f}},
}};

// Squared distance transform of one line (Felzenszwalb and Huttenlocher's lower envelope).
void Edt1d(const std::vector<float>& f, std::vector<float>& d) {
  // Each entry q raises a parabola f[q] + (x - q)^2, and d is the lowest of them at each x. v
  // holds the roots of the parabolas that are lowest somewhere, and z[k] to z[k + 1] is the
  // stretch where v[k] wins. The line must have at least one entry.
  const int n = static_cast<int>(f.size());
  std::vector<int> v(n);
  std::vector<float> z(n + 1);
  int k = 0;
  v[0] = 0;
  z[0] = -std::numeric_limits<float>::infinity();
  z[1] = std::numeric_limits<float>::infinity();
  for (int q = 1; q < n; ++q) {
    float s = 0;
    while (true) {
      const int p = v[k];
      // Where the parabolas of p and q cross. With f zero at p = 0 and q = 3, s = 9 / 6 = 1.5, the
      // midpoint.
      s = ((f[q] + q * q) - (f[p] + p * p)) / (2.0f * q - 2.0f * p);
      // A crossing at or before z[k] means q is already lower where v[k] would begin to win, so
      // v[k] is dropped and q is tried against the one before.
      if (s > z[k] || k == 0) break;
      --k;
    }
    if (s <= z[k]) s = z[k];
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = std::numeric_limits<float>::infinity();
  }
  // The second pass only moves k forward, as the stretches are sorted, so the whole line takes
  // linear time.
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    const float dq = static_cast<float>(q - v[k]);
    d[q] = dq * dq + f[v[k]];
  }
}

// Distance (in mask pixels) from each pixel to the nearest pixel where `on` is true.
std::vector<float> DistanceTo(const std::vector<bool>& on, int w, int h) {
  // Large but finite: with infinity, two unset pixels would give infinity minus infinity in Edt1d,
  // which is NaN.
  constexpr float kFar = 1e10f;
  std::vector<float> grid(static_cast<std::size_t>(w) * h);
  for (std::size_t i = 0; i < grid.size(); ++i) grid[i] = on[i] ? 0.0f : kFar;
  std::vector<float> f(std::max(w, h)), d(std::max(w, h));
  // Columns first, leaving squared vertical distances in the grid. The root has to wait for the
  // row pass, which adds squares: 4 down and 3 across gives 16, then 16 + 9 = 25, then 5.
  for (int x = 0; x < w; ++x) {
    f.assign(h, 0);
    d.assign(h, 0);
    for (int y = 0; y < h; ++y) f[y] = grid[y * w + x];
    Edt1d(f, d);
    for (int y = 0; y < h; ++y) grid[y * w + x] = d[y];
  }
  for (int y = 0; y < h; ++y) {
    f.assign(grid.begin() + y * w, grid.begin() + (y + 1) * w);
    d.assign(w, 0);
    Edt1d(f, d);
    for (int x = 0; x < w; ++x) grid[y * w + x] = std::sqrt(d[x]);
  }
  return grid;
}

// The figure's signed distance (negative inside), in mask pixels, sampled bilinearly.
class FigureField {
 public:
  // False when the picture can't be read or no pixel of it is above the threshold.
  bool Load(const std::filesystem::path& path) {
    int channels = 0;
    unsigned char* px = stbi_load(path.string().c_str(), &_w, &_h, &channels, 1);
    if (!px) return false;
    std::vector<bool> inside(static_cast<std::size_t>(_w) * _h), outside(inside.size());
    for (std::size_t i = 0; i < inside.size(); ++i) {
      inside[i] = px[i] > 127;
      outside[i] = !inside[i];
    }
    stbi_image_free(px);
    const auto toInside = DistanceTo(inside, _w, _h);
    const auto toOutside = DistanceTo(outside, _w, _h);
    _field.resize(inside.size());
    // The half pixel puts the zero line between two neighbouring pixels: the last one inside gets
    // 0.5 - 1 = -0.5 and the first one outside 1 - 0.5 = 0.5.
    for (std::size_t i = 0; i < inside.size(); ++i)
      _field[i] = inside[i] ? 0.5f - toOutside[i] : toInside[i] - 0.5f;
    // The figure's bounds, to fit it into the picture.
    _min = {_w, _h};
    // The bounds start inside out, so a mask with no figure keeps _max.x below _min.x and fails
    // the check at the end.
    _max = {0, 0};
    for (int y = 0; y < _h; ++y)
      for (int x = 0; x < _w; ++x)
        if (inside[y * _w + x]) {
          _min = glm::min(_min, glm::ivec2(x, y));
          _max = glm::max(_max, glm::ivec2(x, y));
        }
    return _max.x >= _min.x;
  }
  float At(glm::vec2 m) const {
    // Keeps x + 1 and y + 1 within the field: for a 192 wide mask x is at most 190. Points beyond
    // the mask take the value at its edge.
    m = glm::clamp(m, glm::vec2(0), glm::vec2(_w - 1.001f, _h - 1.001f));
    const int x = static_cast<int>(m.x), y = static_cast<int>(m.y);
    const float fx = m.x - x, fy = m.y - y;
    auto f = [&](int xx, int yy) { return _field[yy * _w + xx]; };
    return glm::mix(glm::mix(f(x, y), f(x + 1, y), fx), glm::mix(f(x, y + 1), f(x + 1, y + 1), fx), fy);
  }
  glm::vec2 Center() const { return glm::vec2(_min + _max) * 0.5f; }
  // The bounds include both end pixels, hence the + 1: columns 10 to 19 are 10 pixels. The longer
  // side is used so the figure fits both ways.
  float Extent() const { return static_cast<float>(std::max(_max.x - _min.x, _max.y - _min.y) + 1); }

 private:
  int _w = 0, _h = 0;
  std::vector<float> _field;
  glm::ivec2 _min{0}, _max{0};
};

bool DrawSticker(const StickerLook& look, const std::filesystem::path& masks,
                 const std::filesystem::path& out) {
  FigureField field;
  if (!field.Load(masks / (std::string(look.figure) + "_mask.png"))) {
    std::fprintf(stderr, "stickerart: cannot read the %s mask\n", look.figure);
    return false;
  }
  // Picture pixels per mask pixel: the figure fills the picture less its border and shadow.
  const float scale = (kSize - 2.0f * kBorder - 14.0f) / field.Extent();
  // The longer side of the figure gets 192 - 20 - 14 = 158 pixels, so an extent of 316 is drawn at
  // scale 0.5.
  const glm::vec2 center = field.Center();
  // Picture y grows up; mask rows grow down.
  auto figure = [&](glm::vec2 p) {
    // Dividing by the scale goes from picture to mask pixels, around a centre raised by 2 to leave
    // room for the shadow. The distance is multiplied back below, because the border, the rim and
    // the canvas's soft edge are all measured in picture pixels.
    const glm::vec2 rel = (p - glm::vec2(kSize * 0.5f, kSize * 0.5f + 2.0f)) / scale;
    return field.At({center.x + rel.x, center.y - rel.y}) * scale;
  };
  ArtCanvas canvas(kSize, kSize);
  const glm::vec3 base = look.color;
  // Taking kBorder off the distance grows the shape by 10 pixels. Sampling 4 higher draws the
  // shadow 4 lower. Layers cover what came before, so the order of these calls matters.
  canvas.Shadow([&](glm::vec2 p) { return figure(p + glm::vec2(0, 4)) - kBorder; },
                {0.20f, 0.10f, 0.05f, 0.40f}, 7);
  canvas.Fill([&](glm::vec2 p) { return figure(p) - kBorder; }, {1.0f, 0.99f, 0.96f, 1.0f});
  canvas.Fill(figure, [&](glm::vec2 p) {
    const float t = glm::clamp(p.y / kSize, 0.0f, 1.0f);  // lighter towards the top
    return glm::vec4(glm::mix(base * 0.80f, glm::mix(base, glm::vec3(1), 0.22f), t), 1.0f);
  });
  // A darker rim just inside the edge, and a gloss on the upper left.
  canvas.Fill(
      [&](glm::vec2 p) {
        const float d = figure(p);
        // The larger of two distances is their overlap: inside the edge, but no deeper than 3.5
        // pixels.
        return std::max(d, -d - 3.5f);
      },
      glm::vec4(base * 0.55f, 0.55f));
  canvas.Fill(
      [&](glm::vec2 p) {
        // The figure shrunk by 7 pixels, cut to a circle, so the gloss never touches the rim.
        return std::max(figure(p) + 7.0f,
                        ArtCanvas::Circle(p, {kSize * 0.30f, kSize * 0.78f}, kSize * 0.36f));
      },
      {1.0f, 1.0f, 1.0f, 0.28f});
  return canvas.SavePng(out);
}

}  // namespace

// Needs the masks in content/cookies beforehand. If the stickers folder can't be created, this
// throws instead of returning false.
bool GenerateStickerArt(const std::filesystem::path& content) {
  const auto dir = content / "stickers";
  std::filesystem::create_directories(dir);
  bool ok = true;
  nlohmann::json list = nlohmann::json::array();
  for (std::size_t i = 0; i < kStickers.size(); ++i) {
    const std::string name = "sticker_" + std::to_string(i + 1);
    // The call stands before `&& ok` so that it still runs after an earlier failure. File names
    // count from 1 and types from 0: the cat is sticker_1 with type 0.
    ok = DrawSticker(kStickers[i], content / "cookies", dir / (name + ".png")) && ok;
    list.push_back({{"_typeCookieSticker", static_cast<int>(i)},
                    {"_stickerSprite", "stickers/" + name},
                    {"_figure", kStickers[i].figure}});
  }
  // Later stickers are harder: a shorter clock, more of the plate to clear, less figure to spare.
  nlohmann::json levels = nlohmann::json::array();
  for (std::size_t i = 0; i < kStickers.size(); ++i) {
    const float step = static_cast<float>(i);
    // From the first sticker to the last (step 24) the timer goes from 75 to 51, the win
    // percentage from 88 to about 95.2 and the loss percentage from 16 to about 8.8.
    levels.push_back({{"_typeCookieSticker", static_cast<int>(i)},
                      {"_cookieModel", std::string("cookies/") + kStickers[i].figure},
                      {"_timer", 75.0f - step},
                      {"_winPercent", std::round((88.0f + step * 0.3f) * 10.0f) / 10.0f},
                      {"_lossPercent", std::round((16.0f - step * 0.3f) * 10.0f) / 10.0f}});
  }
  const nlohmann::json levelConfig{{"_addMoney", {1, 3}}, {"_levelsData", levels}};
  ok = engine::FileSystem::WriteFileAtomic(dir / "StickerLevelConfig.json", levelConfig.dump(2) + "\n") && ok;
  const nlohmann::json config{{"_timeWaitMode", kWaitSeconds}, {"_stickerInformationDataset", list}};
  ok = engine::FileSystem::WriteFileAtomic(dir / "StickerConfig.json", config.dump(2) + "\n") && ok;
  if (!ok) std::fprintf(stderr, "stickerart: could not write every file into %s\n", dir.c_str());
  return ok;
}

}  // namespace hc::tools
