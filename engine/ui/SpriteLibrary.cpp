#include "engine/ui/SpriteLibrary.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace hc::engine {
namespace {

struct State {
  bool loaded = false;
  std::shared_ptr<Texture> atlas;
  std::map<std::string, std::shared_ptr<Sprite>> sprites;
};

State& S() {
  static State state;
  return state;
}

constexpr int kPad = 2;         // edge pixels repeated around each picture so filtering never bleeds
constexpr int kMaxSide = 4096;  // the largest atlas there is
constexpr double kMaxBorder = kMaxSide;

}  // namespace

void SpriteLibrary::Clear() {
  S() = State{};
}

void SpriteLibrary::EnsureLoaded() {
  State& s = S();
  if (s.loaded) return;
  s.loaded = true;
  struct Entry {
    std::string name;
    std::shared_ptr<Texture> image;
    float border[4];
    int x = 0, y = 0;
  };
  std::vector<Entry> entries;
  Resources::LoadJson("ui/sprites", [&](const nlohmann::json& sheet) {
    if (!sheet.is_object()) return;
    for (auto it = sheet.begin(); it != sheet.end(); ++it) {
      Entry e{it.key(),
              Texture::FromPngInBackground(FileSystem::ContentDir() / "ui" / (it.key() + ".png")),
              {0, 0, 0, 0}};
      if (!e.image) continue;
      const auto& b = it.value().contains("border") ? it.value()["border"] : nlohmann::json::array();
      for (size_t k = 0; k < 4 && k < b.size(); ++k) {
        if (!b[k].is_number()) continue;
        // Borders are pixels of the sprite; read wide so a wild value is caught, not converted.
        const double border = b[k].get<double>();
        if (border >= 0.0 && border <= kMaxBorder)
          e.border[k] = static_cast<float>(border);
        else
          ConfigScope::Warn(it.key() + ": border " + FormatNumber(border) + " is outside [0, " +
                            FormatNumber(kMaxBorder) + "]; 0 kept");
      }
      entries.push_back(std::move(e));
    }
  });
  if (entries.empty()) return;
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.image->Height() > b.image->Height(); });
  // Shelves of a power-of-two width, as tall as they need: whichever width wastes the least
  // wins. Every byte of the atlas is held twice, here and on the GPU (a third more there with its
  // mip levels), so a doubled side would double all of that for nothing. The height is rounded up
  // to a multiple of 16 so the first levels halve exactly.
  const auto shelve = [&entries](int width, bool place) {
    int x = 0, y = 0, shelf = 0;
    for (Entry& e : entries) {
      const int w = e.image->Width() + 2 * kPad, h = e.image->Height() + 2 * kPad;
      if (w > width) return kMaxSide + 1;
      if (x + w > width) y += shelf, x = 0, shelf = 0;
      if (place) e.x = x + kPad, e.y = y + kPad;
      x += w;
      shelf = std::max(shelf, h);
    }
    return (y + shelf + 15) / 16 * 16;
  };
  int width = kMaxSide, height = kMaxSide;
  for (int w = 256; w <= kMaxSide; w *= 2) {
    const int h = shelve(w, false);
    if (h <= kMaxSide && static_cast<long long>(w) * h < static_cast<long long>(width) * height)
      width = w, height = h;
  }
  if (shelve(width, true) > kMaxSide)
    Log::Error("ui atlas: the sprites do not fit " + std::to_string(kMaxSide) + " pixels; some are cut");
  // The packing above only needed the sprites' sizes. The pixels are copied in at the atlas's
  // first look (its upload, in a window), waiting for each sprite's decode in turn or decoding it
  // there when no worker got to it yet; a run that never draws never decodes them. Once uploaded
  // the atlas lets go of its pixels; a later look composes them again.
  struct Placed {
    std::shared_ptr<Texture> image;
    int x, y;
  };
  std::vector<Placed> placed;
  placed.reserve(entries.size());
  for (const Entry& e : entries) placed.push_back({e.image, e.x, e.y});
  s.atlas = Texture::FromPixelsLater(width, height, [placed = std::move(placed), width, height] {
    std::vector<std::uint8_t> px(static_cast<size_t>(width) * height * 4, 0);
    for (const Placed& e : placed) {
      const int w = e.image->Width(), h = e.image->Height();
      const auto& src = e.image->Pixels();
      for (int y = -kPad; y < h + kPad; ++y) {
        const int sy = std::clamp(y, 0, h - 1), dy = e.y + y;
        if (dy < 0 || dy >= height) continue;
        const std::uint8_t* from = &src[static_cast<size_t>(sy) * w * 4];
        std::uint8_t* to = &px[static_cast<size_t>(dy) * width * 4];
        // The row in one copy; the padding repeats its end pixels.
        const int first = std::max(0, -e.x), last = std::min(w, width - e.x);
        if (first < last)
          std::copy_n(from + static_cast<size_t>(first) * 4, static_cast<size_t>(last - first) * 4,
                      to + static_cast<size_t>(e.x + first) * 4);
        for (int x = 1; x <= kPad; ++x) {
          if (e.x - x >= 0) std::copy_n(from, 4, to + static_cast<size_t>(e.x - x) * 4);
          if (e.x + w - 1 + x < width)
            std::copy_n(from + static_cast<size_t>(w - 1) * 4, 4,
                        to + static_cast<size_t>(e.x + w - 1 + x) * 4);
        }
      }
      // Copied in: the sprite reads its file again should the atlas ever be made again.
      e.image->DropPixels();
    }
    return px;
  });
  if (!s.atlas) return;
  s.atlas->SetName("ui atlas");
  // Only the interface draws it, at its base level (UiRenderer), so smaller levels would be a
  // third more memory for nothing.
  s.atlas->SetMipmapped(false);
  for (const Entry& e : entries) {
    // Atlas rows run top to bottom; sprite rectangles count from the bottom.
    const float w = static_cast<float>(e.image->Width()), h = static_cast<float>(e.image->Height());
    const UiRect rect{{static_cast<float>(e.x), static_cast<float>(height - e.y) - h},
                      {e.x + w, static_cast<float>(height - e.y)}};
    s.sprites[e.name] =
        Sprite::Create(s.atlas, rect, {e.border[0], e.border[1], e.border[2], e.border[3]}, e.name);
  }
}

std::shared_ptr<Sprite> SpriteLibrary::Get(const std::string& name) {
  EnsureLoaded();
  auto it = S().sprites.find(name);
  if (it != S().sprites.end()) return it->second;
  Log::Error("ui sprite not found: " + name);
  return nullptr;
}

bool SpriteLibrary::Has(const std::string& name) {
  EnsureLoaded();
  return S().sprites.count(name) > 0;
}

std::shared_ptr<Texture> SpriteLibrary::AtlasTexture() {
  EnsureLoaded();
  return S().atlas;
}

}  // namespace hc::engine
