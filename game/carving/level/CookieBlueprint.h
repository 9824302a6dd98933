#pragma once
// A baked cookie as the cookie baker wrote it (content/cookies/<name>.json): the honeycomb's
// piece centres in the cookie plane, which of them form the figure, and the figure's mask.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace hc::carving {

struct CookieBlueprint {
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

  // Loads content/<name>.json; nullopt (logged) when missing or malformed. Pieces outside the
  // plate or with non-finite values are dropped with a warning.
  static std::optional<CookieBlueprint> Load(const std::string& name);
  static std::optional<CookieBlueprint> Parse(const std::string& name, const std::string& text);
};

}  // namespace hc::carving
