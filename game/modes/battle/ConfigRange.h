#pragma once
// Readers of the battle configuration's [min, max] pairs. A pair that is missing, not two numbers,
// reversed or outside [lo, hi] refuses the asset with one line naming the field: the battle's
// ranges have no default worth playing with.
#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

namespace hc::modes::battle {

bool ReadFloatRange(const nlohmann::json& j, const char* key, glm::vec2& out, float lo, float hi);
// Whole numbers only; `allowEqual` false for ranges whose top is never drawn.
bool ReadIntRange(const nlohmann::json& j, const char* key, glm::ivec2& out, int lo, int hi, bool allowEqual);

}  // namespace hc::modes::battle
