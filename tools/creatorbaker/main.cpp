// creatorbaker: writes the cookie creator's content into content/creator/: the part list
// (CreateCookiePartConfig.json: 50 bases, the figure and plate colourings with their prices and
// video flags), the carve's money range (LevelConfig.json), the creator's own baked shapes
// (shapes/*.json with their masks) and the pictures of the choice buttons (icons/*.png).
//   creatorbaker [--content DIR]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "tools/cookiebaker/Baker.h"
#include "tools/cookiebaker/Figures.h"
#include "tools/creatorbaker/CreatorShapes.h"

namespace fs = std::filesystem;
using hc::tools::BakedCookie;
using Json = nlohmann::ordered_json;

namespace {

// Width and height of the square icons in pixels; layout sizes are mostly derived from it.
constexpr int kIconSide = 128;

// Channels run from 0 to 1 and become bytes only when a disc is blended.
struct Rgb {
  float r, g, b;
};

// The tint and the swatch colour are kept apart because skinned entries have a white tint, which
// would make a blank button. Name, tint and texture go into the part list; the swatch colour is
// used only for the picture.
struct Coloring {
  const char* name;
  Rgb color;            // the tint the material carries
  const char* texture;  // a skin picture under the tint, or empty for the plain dough
  Rgb icon;             // how the swatch shows it
};

// The figure colourings: bold icings that stand out from the plate.
const std::vector<Coloring> kCenterColorings = {
    {"center_caramel", {0.86f, 0.58f, 0.30f}, "", {0.86f, 0.58f, 0.30f}},
    {"center_cocoa", {0.55f, 0.34f, 0.22f}, "", {0.55f, 0.34f, 0.22f}},
    {"center_strawberry", {1.0f, 0.55f, 0.62f}, "", {1.0f, 0.55f, 0.62f}},
    {"center_mint", {0.55f, 0.88f, 0.72f}, "", {0.55f, 0.88f, 0.72f}},
    {"center_lemon", {1.0f, 0.90f, 0.40f}, "", {1.0f, 0.90f, 0.40f}},
    {"center_blueberry", {0.50f, 0.58f, 0.95f}, "", {0.50f, 0.58f, 0.95f}},
    {"center_grape", {0.72f, 0.50f, 0.90f}, "", {0.72f, 0.50f, 0.90f}},
    {"center_orange", {1.0f, 0.64f, 0.30f}, "", {1.0f, 0.64f, 0.30f}},
    {"center_cherry", {0.90f, 0.30f, 0.34f}, "", {0.90f, 0.30f, 0.34f}},
    {"center_pistachio", {0.70f, 0.82f, 0.45f}, "", {0.70f, 0.82f, 0.45f}},
    {"center_sky", {0.55f, 0.85f, 1.0f}, "", {0.55f, 0.85f, 1.0f}},
    {"center_chocolate", {1.0f, 1.0f, 1.0f}, "skins/chocolate", {0.42f, 0.26f, 0.16f}},
    {"center_strawberry_swirl", {1.0f, 1.0f, 1.0f}, "skins/strawberry", {0.95f, 0.56f, 0.62f}},
    {"center_matcha", {1.0f, 1.0f, 1.0f}, "skins/matcha", {0.60f, 0.74f, 0.44f}},
    {"center_sprinkles", {1.0f, 1.0f, 1.0f}, "skins/sprinkles", {0.98f, 0.80f, 0.86f}},
    {"center_marble", {1.0f, 1.0f, 1.0f}, "skins/marble", {0.86f, 0.84f, 0.82f}},
};

// The plate colourings: softer doughs, so the figure stays the eye's first stop.
const std::vector<Coloring> kMainColorings = {
    {"main_butter", {1.0f, 0.95f, 0.82f}, "", {0.98f, 0.88f, 0.66f}},
    {"main_vanilla", {1.0f, 0.98f, 0.92f}, "", {0.99f, 0.93f, 0.80f}},
    {"main_toffee", {0.90f, 0.72f, 0.52f}, "", {0.84f, 0.62f, 0.40f}},
    {"main_rose", {1.0f, 0.84f, 0.86f}, "", {0.98f, 0.76f, 0.78f}},
    {"main_peach", {1.0f, 0.82f, 0.66f}, "", {0.99f, 0.74f, 0.56f}},
    {"main_lilac", {0.88f, 0.82f, 1.0f}, "", {0.80f, 0.72f, 0.95f}},
    {"main_mint", {0.84f, 1.0f, 0.90f}, "", {0.72f, 0.92f, 0.80f}},
    {"main_sky", {0.82f, 0.92f, 1.0f}, "", {0.72f, 0.85f, 0.98f}},
    {"main_lemon", {1.0f, 0.96f, 0.70f}, "", {0.98f, 0.90f, 0.56f}},
    {"main_cocoa", {0.62f, 0.46f, 0.36f}, "", {0.56f, 0.40f, 0.30f}},
    {"main_caramel", {1.0f, 1.0f, 1.0f}, "skins/caramel", {0.82f, 0.56f, 0.30f}},
    {"main_honey", {1.0f, 1.0f, 1.0f}, "skins/honey", {0.94f, 0.70f, 0.28f}},
    {"main_gingerbread", {1.0f, 1.0f, 1.0f}, "skins/gingerbread", {0.70f, 0.44f, 0.24f}},
    {"main_chocolate", {1.0f, 1.0f, 1.0f}, "skins/chocolate", {0.42f, 0.26f, 0.16f}},
    {"main_sprinkles", {1.0f, 1.0f, 1.0f}, "skins/sprinkles", {0.98f, 0.80f, 0.86f}},
};

double Round3(double v) {
  return std::round(v * 1000.0) / 1000.0;
}

// An RGBA picture that starts fully transparent. Discs blend over what is already there, so the
// order of the calls is the order of the layers and a shadow must come first.
struct Canvas {
  std::vector<unsigned char> rgba =
      std::vector<unsigned char>(static_cast<size_t>(kIconSide * kIconSide * 4), 0);
  // The loop bounds are clipped to the picture, so a disc may lie partly or wholly outside it.
  void Disc(float cx, float cy, float r, Rgb c, float alpha = 1.0f) {
    for (int y = std::max(0, static_cast<int>(cy - r - 1));
         y <= std::min(kIconSide - 1, static_cast<int>(cy + r + 1)); ++y)
      for (int x = std::max(0, static_cast<int>(cx - r - 1));
           x <= std::min(kIconSide - 1, static_cast<int>(cx + r + 1)); ++x) {
        // Measures from the pixel's middle, hence the added half.
        const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
        // Fades the edge over one pixel. With r = 10, a pixel at distance 9.5 is fully covered, at
        // 10 half covered and at 10.5 not at all.
        const float cover = std::clamp(r - d + 0.5f, 0.0f, 1.0f) * alpha;
        // Besides saving work, this keeps the combined alpha a above zero, which mix divides by.
        if (cover <= 0.0f) continue;
        unsigned char* p = &rgba[static_cast<size_t>((y * kIconSide + x) * 4)];
        // Colours are stored without alpha multiplied in, so mix weighs old and new by their cover
        // and divides by the total. A first disc at alpha 0.35 on an empty pixel therefore keeps
        // its full colour and gives a = 0.35.
        const float a0 = p[3] / 255.0f, a = cover + a0 * (1.0f - cover);
        const Rgb old{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
        const auto mix = [&](float n, float o) {
          return static_cast<unsigned char>(
              std::clamp((n * cover + o * a0 * (1.0f - cover)) / a, 0.0f, 1.0f) * 255.0f);
        };
        p[0] = mix(c.r, old.r), p[1] = mix(c.g, old.g), p[2] = mix(c.b, old.b);
        p[3] = static_cast<unsigned char>(a * 255.0f);
      }
  }
  bool Save(const fs::path& file) const {
    return stbi_write_png(file.c_str(), kIconSide, kIconSide, 4, rgba.data(), kIconSide * 4) != 0;
  }
};

// A base's button: the shape seen from above, figure in cocoa on the dough plate.
void WriteBaseIcon(const BakedCookie& cookie, const fs::path& file) {
  Canvas canvas;
  // Fits the plate's diameter into 122 of the 128 pixels, 3 free on each side. A plate radius of 1
  // gives 61 pixels per unit.
  const float scale = (kIconSide - 6) / (2.0f * cookie.plateRadius);
  const float half = kIconSide * 0.5f;
  // Set 2 pixels lower and 2 larger than the plate, so it shows mainly below. Its lowest edge
  // passes the picture's border and is clipped by Disc.
  canvas.Disc(half, half + 2.0f, cookie.plateRadius * scale + 2.0f, {0.45f, 0.27f, 0.14f}, 0.35f);  // shadow
  // y is subtracted because plate units grow upwards while picture rows grow downwards. Pieces are
  // drawn 5% larger than baked.
  for (const auto& p : cookie.pieces)
    canvas.Disc(half + p.centre.x * scale, half - p.centre.y * scale, cookie.pieceRadius * scale * 1.05f,
                p.inner ? Rgb{0.58f, 0.34f, 0.16f} : Rgb{0.97f, 0.82f, 0.55f});
  canvas.Save(file);
}

// A colouring's button: a round swatch of honeycomb cells in its colour, lit from the top left.
void WriteSwatch(const Coloring& c, const fs::path& file) {
  Canvas canvas;
  const float half = kIconSide * 0.5f, radius = kIconSide * 0.44f;
  canvas.Disc(half, half + 2.0f, radius + 2.0f, {0.30f, 0.18f, 0.10f}, 0.35f);
  // A darker disc in the same colour, which shows through between the cells as the grooves.
  canvas.Disc(half, half, radius, {c.icon.r * 0.78f, c.icon.g * 0.78f, c.icon.b * 0.78f});
  const float cell = kIconSide / 11.0f;
  for (int row = -6; row <= 6; ++row)
    for (int col = -6; col <= 6; ++col) {
      // Odd rows shift by half a cell for the honeycomb pattern. For negative odd rows row % 2 is
      // -1, which still counts as true, so the rows above the middle shift as well.
      const float x = half + (static_cast<float>(col) + (row % 2 ? 0.5f : 0.0f)) * cell;
      // 0.866 is the height of an equilateral triangle with side 1, the row distance that keeps
      // neighbouring cells equally far apart.
      const float y = half + static_cast<float>(row) * cell * 0.866f;
      // Drops cells that would stick out: a kept centre is at least 0.45 of a cell inside the rim,
      // and the cell's own radius is only 0.42.
      if (std::hypot(x - half, y - half) > radius - cell * 0.45f) continue;
      // Both differences are positive towards the top left, so light runs from about 1.15 there to
      // 0.85 at the lower right. Bright colours can then pass 1, hence the limit below.
      const float light = 1.0f + 0.12f * ((half - x) + (half - y)) / radius;
      canvas.Disc(x, y, cell * 0.42f,
                  {std::min(1.0f, c.icon.r * light), std::min(1.0f, c.icon.g * light),
                   std::min(1.0f, c.icon.b * light)});
    }
  canvas.Save(file);
}

// Writes the same fields as the cookie baker does for its cookies, with the mask path pointing
// into the creator's folder and no material path. The mask entry has no extension, and its stem
// must match the picture written at the end.
void WriteShape(const BakedCookie& cookie, const fs::path& dir) {
  Json j;
  j["name"] = cookie.name;
  j["plateRadius"] = Round3(cookie.plateRadius);
  // Keeps five decimals because the radius is small: at three, 0.01234 would become 0.012, almost
  // 3% off.
  j["pieceRadius"] = std::round(static_cast<double>(cookie.pieceRadius) * 1e5) / 1e5;
  j["thickness"] = Round3(cookie.thickness);
  j["mask"] = "creator/shapes/" + cookie.name + "_mask";
  j["materialPath"] = "";
  auto pieces = Json::array();
  for (const auto& p : cookie.pieces)
    pieces.push_back({Round3(p.centre.x), Round3(p.centre.y), p.inner ? 1 : 0});
  j["pieces"] = std::move(pieces);
  std::ofstream(dir / (cookie.name + ".json")) << j.dump() << "\n";
  stbi_write_png((dir / (cookie.name + "_mask.png")).c_str(), cookie.maskSize, cookie.maskSize, 1,
                 cookie.mask.data(), cookie.maskSize);
}

// Prices rise along the list; the first few of each kind are free so a first design needs nothing
// bought, and every third locked one asks for a video instead of money.
void Price(Json& entry, int index, int freeCount, long long base, long long step) {
  const bool locked = index >= freeCount;
  // Counted from the first locked entry: with four free ones, indices 6, 9 and 12 ask for a video.
  const bool video = locked && (index - freeCount) % 3 == 2;
  entry["_isLock"] = locked;
  entry["_isAdsUnlock"] = video;
  // Whole-number division rounds down to a multiple of 50. With 4 free, base 150 and step 40,
  // index 4 costs 150, index 5 gives 190 and so 150, and index 7 gives 270 and so 250. Free and
  // video entries cost 0.
  entry["_costMoneyUnlock"] = locked && !video ? (base + step * (index - freeCount)) / 50 * 50 : 0;
}

// Serves both colouring lists, which differ only in field names and icon prefix. It also writes
// the swatches, so the icon folder must exist and the prefixes must differ, or one list would
// overwrite the other's pictures.
Json ColoringEntries(const std::vector<Coloring>& list, const char* typeField, const char* materialField,
                     const char* iconPrefix, const fs::path& icons) {
  Json out = Json::array();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Coloring& c = list[i];
    const std::string icon = std::string(iconPrefix) + std::to_string(i + 1);
    WriteSwatch(c, icons / (icon + ".png"));
    Json entry;
    // Colourings count from 1, matching their icon numbers, whereas the bases in main count from
    // 0.
    entry[typeField] = static_cast<int>(i + 1);
    entry["_iconSprite"] = "creator/icons/" + icon;
    Price(entry, static_cast<int>(i), 4, 150, 40);
    // The JSON library reads this as an object because each inner pair starts with a string; the
    // three numbers of the colour stay an array.
    entry[materialField] = {{"_name", c.name},
                            {"_color", {Round3(c.color.r), Round3(c.color.g), Round3(c.color.b)}},
                            {"_texture", c.texture}};
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path content = "content";
  // Options come in pairs, and the condition makes sure that a value follows the name before it is
  // read.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--content") {
      content = argv[i + 1];
    } else {
      std::fprintf(stderr, "creatorbaker: unknown option %s\n", arg.c_str());
      return 2;
    }
  }
  const fs::path root = content / "creator", shapes = root / "shapes", icons = root / "icons";
  // The folders come first, because opening an output file does not create them.
  fs::create_directories(shapes);
  fs::create_directories(icons);
  hc::tools::BakeSettings settings;  // the main mode's cookies are baked with these too

  // Remembers where a figure comes from, which decides whether its shape files are written here
  // and which folder its entry points to.
  struct Source {
    hc::tools::Figure figure;
    bool own;
  };
  std::vector<Source> sources;
  // The main figures go first and the creator's own after them. The position becomes the base's
  // type, icon number and price, so inserting a figure in the middle shifts these for the ones
  // behind it.
  for (auto& f : hc::tools::AllFigures()) sources.push_back({std::move(f), false});
  for (auto& f : hc::tools::CreatorShapes()) sources.push_back({std::move(f), true});
  // The cut falls at the end of the list, so the creator's own shapes are the first to go.
  if (sources.size() > 50) sources.resize(50);

  Json bases = Json::array();
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const Source& source = sources[i];
    const BakedCookie cookie = hc::tools::Bake(source.figure.name, source.figure.shape, settings);
    // Main figures are baked here only for their icon and win share. Their entries point to the
    // files that the cookie baker writes under cookies/, so those must be present in the content
    // folder.
    if (source.own) WriteShape(cookie, shapes);
    const std::string icon = "base_" + std::to_string(i + 1);
    WriteBaseIcon(cookie, icons / (icon + ".png"));
    Json entry;
    entry["_typeBaseCookie"] = static_cast<int>(i);
    entry["_iconSprite"] = "creator/icons/" + icon;
    Price(entry, static_cast<int>(i), 6, 200, 25);
    entry["_baseCookieModel"] = "creator/base_" + std::to_string(i + 1);
    entry["_figure"] = (source.own ? "creator/shapes/" : "cookies/") + cookie.name;
    // A steady hand must be able to reach the win on every shape.
    const double win = Round3(std::min(92.0, cookie.breakablePercent - 3.0));
    entry["_winPercent"] = win;
    entry["_lossPercent"] = 10.0;
    bases.push_back(std::move(entry));
    std::printf("base %2zu %-12s %4zu pieces, %4d inner, win at %.1f%%\n", i + 1, cookie.name.c_str(),
                cookie.pieces.size(), cookie.InnerCount(), win);
  }

  Json config;
  config["_baseCookieDataset"] = std::move(bases);
  // This call also writes the outer_ swatches, and the next one the inner_ swatches.
  config["_mainBackCookieDataset"] =
      ColoringEntries(kMainColorings, "_typeMainBackCookie", "_mainBackMaterial", "outer_", icons);
  config["_centerBackCookieDataset"] =
      ColoringEntries(kCenterColorings, "_typeCenterBackCookie", "_centerBackMaterial", "inner_", icons);
  std::ofstream(root / "CreateCookiePartConfig.json") << config.dump(2) << "\n";

  // Holds the same money range as the cookie baker's level lists.
  Json level;
  level["_addMoney"] = {1.0, 3.0};
  std::ofstream(root / "LevelConfig.json") << level.dump(2) << "\n";
  return 0;
}
