#include "game/carving/level/CookieBlueprint.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/carving/level/BlueprintReader.h"

namespace hc::carving {

std::optional<CookieBlueprint> CookieBlueprint::Load(const std::string& name) {
  const auto text = engine::Resources::LoadText(name, ".json");
  if (!text) {
    engine::Log::Error(name + ".json: the cookie is not there");
    return std::nullopt;
  }
  return Parse(name, *text);
}

std::optional<CookieBlueprint> CookieBlueprint::Parse(const std::string& name, const std::string& text) {
  engine::ConfigScope scope(name + ".json");
  // The pieces straight out of the parser's events: a tree of some eight thousand values, made
  // and freed again, was most of a level's start that the loading bar could not hide.
  BlueprintReader reader;
  if (!nlohmann::json::sax_parse(text, &reader)) {
    engine::ConfigScope::Refuse("the cookie is not valid JSON");
    return std::nullopt;
  }
  const nlohmann::json& j = reader.Fields();
  using engine::OutOfRange;
  CookieBlueprint out;
  out.name = name;
  // A size nobody could carve is a broken bake rather than a field to default: the pieces were
  // laid out for the sizes written beside them.
  engine::ReadRanged(j, "plateRadius", out.plateRadius, kMinSize, kMaxPlateRadius, OutOfRange::RefuseAsset);
  engine::ReadRanged(j, "pieceRadius", out.pieceRadius, kMinSize, kMaxPieceSize, OutOfRange::RefuseAsset);
  engine::ReadRanged(j, "thickness", out.thickness, kMinSize, kMaxPieceSize, OutOfRange::RefuseAsset);
  engine::ReadField(j, "mask", out.mask);
  engine::ReadField(j, "materialPath", out.materialPath);
  if (!scope.Refused() && out.pieceRadius > out.plateRadius)
    engine::ConfigScope::Refuse("field 'pieceRadius' = " + engine::FormatNumber(out.pieceRadius) +
                                " is larger than the plate (" + engine::FormatNumber(out.plateRadius) +
                                "); the asset is refused");
  if (scope.Refused()) return std::nullopt;

  if (!reader.PiecesIsArray() || reader.PieceCount() == 0) {
    engine::ConfigScope::Refuse("the cookie has no pieces");
    return std::nullopt;
  }
  if (reader.PieceCount() > kMaxPieces) {
    engine::ConfigScope::Refuse("field 'pieces' holds " + std::to_string(reader.PieceCount()) +
                                " pieces, more than " + std::to_string(kMaxPieces) +
                                "; the asset is refused");
    return std::nullopt;
  }
  out.pieces.reserve(reader.Entries().size());
  int dropped = 0;
  for (const BlueprintReader::Entry& e : reader.Entries()) {
    // Read wide: a coordinate past the float range has no float value to check.
    if (!e.Usable() || !(std::hypot(e.values[0], e.values[1]) <= out.plateRadius)) {
      ++dropped;
      continue;
    }
    out.pieces.push_back(
        {glm::vec2(static_cast<float>(e.values[0]), static_cast<float>(e.values[1])), e.values[2] != 0.0});
  }
  if (dropped > 0)
    engine::ConfigScope::Warn(std::to_string(dropped) +
                              " pieces outside the plate or not [x, y, inner] dropped");
  if (out.pieces.empty()) {
    engine::ConfigScope::Refuse("the cookie has no pieces on its plate");
    return std::nullopt;
  }
  return out;
}

}  // namespace hc::carving
