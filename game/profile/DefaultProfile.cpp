/*
 * Fills a starting profile from its parsed asset by passing the "profileData" value to the
 * serializer, which overwrites only the fields it can read.
 */
#include "game/profile/DefaultProfile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/profile/ProfileSerializer.h"

namespace hc::profile {

void FromJson(const nlohmann::json& j, DefaultProfile& out) {
  if (!j.is_object()) {
    engine::Log::Error("DefaultProfile: the asset is not a JSON object; record defaults used");
    return;
  }
  const auto it = j.find("profileData");
  // A missing key leaves out untouched and logs nothing.
  if (it == j.end()) return;
  std::vector<std::string> problems;
  ProfileSerializer::ReadInto(*it, out.profileData, problems);
  for (const auto& p : problems) engine::Log::Error("DefaultProfile: " + p);
}

}  // namespace hc::profile
