#pragma once
// A baked cookie as the cookie baker wrote it (content/cookies/<name>.json): the honeycomb's
// piece centres in the cookie plane, which of them form the figure, and the figure's mask.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace hc::carving {

struct CookieBlueprint {
  // What a cookie file may hold, in world units. Anything outside refuses the cookie.
  static constexpr float kMinSize = 1e-3f;
  static constexpr float kMaxPlateRadius = 100.0f;
  static constexpr float kMaxPieceSize = 10.0f;  // piece radius and thickness
  static constexpr std::size_t kMaxPieces = 100000;

  struct Piece {
    glm::vec2 centre{0.0f};  // x right, y away from the player (world +Z)
    bool inner = false;
  };
  std::string name;
  float plateRadius = 2.5f;
  float pieceRadius = 0.06f;  // circumradius of a hexagon
  float thickness = 0.08f;
  std::string mask;          // content path of the figure's mask PNG, without extension
  std::string materialPath;  // skin materials of this cookie model
  std::vector<Piece> pieces;

  // Loads content/<name>.json; nullopt (logged, naming the file) when missing, malformed or out of
  // range. Pieces outside the plate or not of the form [x, y, inner] are dropped with a warning.
  static std::optional<CookieBlueprint> Load(const std::string& name);
  static std::optional<CookieBlueprint> Parse(const std::string& name, const std::string& text);
};

}  // namespace hc::carving
