// cookiebaker: writes the cookies of the main mode (content/cookies/<figure>.json and the figure's
// mask <figure>_mask.png) and the level list (content/levels/LevelConfig.json), and the holiday
// modes' cookies with their lists (content/seasonal/HalloweenLevelConfig.json, ChristmasLevelConfig.json).
//   cookiebaker [--content DIR] [--pieces N] [--preview DIR]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "tools/cookiebaker/Baker.h"
#include "tools/cookiebaker/Figures.h"
#include "tools/cookiebaker/SeasonalFigures.h"

namespace fs = std::filesystem;
using hc::tools::BakedCookie;

namespace {
double Round3(double v) {
  return std::round(v * 1000.0) / 1000.0;
}

void WriteCookie(const BakedCookie& cookie, const fs::path& dir) {
  nlohmann::ordered_json j;
  j["name"] = cookie.name;
  j["plateRadius"] = Round3(cookie.plateRadius);
  j["pieceRadius"] = std::round(static_cast<double>(cookie.pieceRadius) * 1e5) / 1e5;
  j["thickness"] = Round3(cookie.thickness);
  j["mask"] = "cookies/" + cookie.name + "_mask";
  j["materialPath"] = "cookies/" + cookie.name + "_materials";
  auto pieces = nlohmann::ordered_json::array();
  for (const auto& p : cookie.pieces)
    pieces.push_back({Round3(p.centre.x), Round3(p.centre.y), p.inner ? 1 : 0});
  j["pieces"] = std::move(pieces);
  std::ofstream(dir / (cookie.name + ".json")) << j.dump() << "\n";
  stbi_write_png((dir / (cookie.name + "_mask.png")).c_str(), cookie.maskSize, cookie.maskSize, 1,
                 cookie.mask.data(), cookie.maskSize);
}

// A contact sheet of top views, inner pieces dark, for checking each figure reads well as a honeycomb.
void WritePreviewSheet(const std::vector<BakedCookie>& cookies, const fs::path& file) {
  const int tile = 160, columns = 7;
  const int rows = (static_cast<int>(cookies.size()) + columns - 1) / columns;
  const int width = tile * columns, height = tile * rows;
  std::vector<unsigned char> rgb(static_cast<size_t>(width * height * 3), 40);
  for (size_t i = 0; i < cookies.size(); ++i) {
    const BakedCookie& cookie = cookies[i];
    const int ox = static_cast<int>(i % columns) * tile, oy = static_cast<int>(i / columns) * tile;
    const float scale = static_cast<float>(tile - 8) / (2.0f * cookie.plateRadius);
    const int rad = std::max(1, static_cast<int>(cookie.pieceRadius * scale * 0.75f));
    for (const auto& p : cookie.pieces) {
      const int cx = ox + 4 + static_cast<int>((p.centre.x + cookie.plateRadius) * scale);
      const int cy = oy + 4 + static_cast<int>((cookie.plateRadius - p.centre.y) * scale);
      for (int y = cy - rad; y <= cy + rad; ++y)
        for (int x = cx - rad; x <= cx + rad; ++x) {
          if (x < 0 || y < 0 || x >= width || y >= height) continue;
          unsigned char* px = &rgb[static_cast<size_t>((y * width + x) * 3)];
          px[0] = p.inner ? 140 : 235;
          px[1] = p.inner ? 80 : 190;
          px[2] = p.inner ? 35 : 120;
        }
    }
  }
  stbi_write_png(file.c_str(), width, height, 3, rgb.data(), width * 3);
}

// Difficulty rises gently: more of the plate must go and fewer figure pieces may be lost.
nlohmann::ordered_json LevelList(const std::vector<BakedCookie>& cookies) {
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  const int n = static_cast<int>(cookies.size());
  for (int i = 0; i < n; ++i) {
    const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    const bool tutorial = i == 0;
    nlohmann::ordered_json level;
    // Most levels play on the player's own location (0: the one unlocked last or picked in the
    // shop); every tenth visits a location of its own, a glimpse of one still to come.
    level["_typeVisual"] = i % 10 == 9 ? 10 - (i / 10) % 10 : 0;
    level["_cookieModel"] = "cookies/" + cookies[static_cast<size_t>(i)].name;
    // The curve asks a little more every level, but never more than a steady hand can break
    // around this figure.
    const double curve = tutorial ? 85.0 : 88.0 + 9.0 * t;
    level["_winPercent"] = Round3(std::min(curve, cookies[static_cast<size_t>(i)].breakablePercent - 2.5));
    level["_lossPercent"] = tutorial ? 20.0f : Round3(14.0f - 9.0f * t);
    levels.push_back(level);
  }
  nlohmann::ordered_json config;
  config["_levelsData"] = levels;
  config["_minRandom"] = 1;
  config["_addMoney"] = {1.0, 3.0};
  return config;
}
// A holiday list has no tutorial: it starts where the main mode's second level stands and asks a
// little more each level. After the list it repeats from its second level.
nlohmann::ordered_json HolidayLevelList(const std::vector<BakedCookie>& cookies) {
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  const int n = static_cast<int>(cookies.size());
  for (int i = 0; i < n; ++i) {
    const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    nlohmann::ordered_json level;
    level["_cookieModel"] = "cookies/" + cookies[static_cast<size_t>(i)].name;
    level["_winPercent"] = Round3(std::min(
        87.0 + 8.0 * t, static_cast<double>(cookies[static_cast<size_t>(i)].breakablePercent) - 2.5));
    level["_lossPercent"] = Round3(14.0f - 7.0f * t);
    levels.push_back(level);
  }
  nlohmann::ordered_json config;
  config["_levelsData"] = levels;
  config["_minRandom"] = 1;
  config["_addMoney"] = {1.0, 3.0};
  return config;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path content = "content";
  fs::path preview;
  hc::tools::BakeSettings settings;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--content")
      content = argv[i + 1];
    else if (arg == "--pieces")
      settings.targetPieces = std::stoi(argv[i + 1]);
    else if (arg == "--preview")
      preview = argv[i + 1];
    else {
      std::fprintf(stderr, "cookiebaker: unknown option %s\n", arg.c_str());
      return 2;
    }
  }
  fs::create_directories(content / "cookies");
  fs::create_directories(content / "levels");
  if (!preview.empty()) fs::create_directories(preview);
  std::vector<BakedCookie> cookies;
  for (const auto& figure : hc::tools::AllFigures()) {
    BakedCookie cookie = hc::tools::Bake(figure.name, figure.shape, settings);
    WriteCookie(cookie, content / "cookies");
    std::printf("%-10s %4zu pieces, %4d inner, %5.1f%% of the plate breakable\n", cookie.name.c_str(),
                cookie.pieces.size(), cookie.InnerCount(), cookie.breakablePercent);
    cookies.push_back(std::move(cookie));
  }
  if (!preview.empty()) WritePreviewSheet(cookies, preview / "cookies.png");
  std::ofstream(content / "levels" / "LevelConfig.json") << LevelList(cookies).dump(2) << "\n";

  fs::create_directories(content / "seasonal");
  const std::pair<const char*, std::vector<hc::tools::Figure>> holidays[] = {
      {"HalloweenLevelConfig.json", hc::tools::HalloweenFigures()},
      {"ChristmasLevelConfig.json", hc::tools::ChristmasFigures()}};
  std::vector<BakedCookie> holidayCookies;
  for (const auto& [file, figures] : holidays) {
    std::vector<BakedCookie> baked;
    for (const auto& figure : figures) {
      BakedCookie cookie = hc::tools::Bake(figure.name, figure.shape, settings);
      WriteCookie(cookie, content / "cookies");
      std::printf("%-22s %4zu pieces, %4d inner, %5.1f%% of the plate breakable\n", cookie.name.c_str(),
                  cookie.pieces.size(), cookie.InnerCount(), cookie.breakablePercent);
      baked.push_back(cookie);
      holidayCookies.push_back(std::move(cookie));
    }
    std::ofstream(content / "seasonal" / file) << HolidayLevelList(baked).dump(2) << "\n";
  }
  if (!preview.empty()) WritePreviewSheet(holidayCookies, preview / "holiday_cookies.png");
  return 0;
}
