// A cookie asset (content/cookies/<name>.json) and the level list that names cookies, read the
// way the game loads them. A cookie the reader hands out must be one the game can build: a
// usable plate, piece and thickness size and at least one piece, every piece on the plate.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "fuzz/support/Check.h"
#include "fuzz/support/ScratchDir.h"
#include "game/carving/level/CookieBlueprint.h"
#include "game/carving/level/LevelConfig.h"

namespace {
using hc::carving::CookieBlueprint;
using hc::fuzz::Check;

hc::fuzz::ScratchDir* g_content = nullptr;

bool Usable(float size) {
  return std::isfinite(size) && size > 0.0f;
}

void CheckBuildable(const CookieBlueprint& cookie) {
  Check(Usable(cookie.plateRadius),
        "cookie accepted with plate radius " + std::to_string(cookie.plateRadius));
  Check(Usable(cookie.pieceRadius),
        "cookie accepted with piece radius " + std::to_string(cookie.pieceRadius));
  Check(Usable(cookie.thickness), "cookie accepted with thickness " + std::to_string(cookie.thickness));
  Check(!cookie.pieces.empty(), "cookie accepted without pieces");
  for (const auto& piece : cookie.pieces) {
    Check(std::isfinite(piece.centre.x) && std::isfinite(piece.centre.y), "cookie piece off the number line");
    Check(std::hypot(piece.centre.x, piece.centre.y) <= cookie.plateRadius, "cookie piece off the plate");
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  hc::engine::Log::SetEcho(false);
  static hc::fuzz::ScratchDir content("hc-fuzz-cookie");
  g_content = &content;
  hc::engine::FileSystem::SetContentDir(content.Path());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  g_content->Write("cookies/fuzz.json", data, size);
  if (const auto cookie = CookieBlueprint::Load("cookies/fuzz")) {
    Check(cookie->name == "cookies/fuzz", "cookie lost its name");
    CheckBuildable(*cookie);
  }

  g_content->Write("levels/LevelConfig.json", data, size);
  hc::engine::Resources::Load<hc::carving::LevelConfig>("levels/LevelConfig");
  return 0;
}
