/*
 * Fills the achievement configuration from JSON and looks entries up by member name or by enum
 * value. Loading checks each entry on its own, so one bad entry costs itself and not the list.
 */
#include "game/services/AchievementConfig.h"

#include <utility>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace hc::services {

// Hands out a copy, so the result outlives later changes to the list, unlike the pointer from
// Find.
std::optional<AchievementInfo> AchievementConfig::TryGetValue(std::string_view id) const {
  const auto name = ParseAchievementName(id);
  if (!name) return std::nullopt;
  const AchievementInfo* info = Find(*name);
  if (!info) return std::nullopt;
  return *info;
}

const AchievementInfo* AchievementConfig::Find(profile::AchievementNames id) const {
  for (const AchievementInfo& info : Achievements)
    if (info.Id == id) return &info;
  return nullptr;
}

void FromJson(const nlohmann::json& j, AchievementConfig& out) {
  if (!j.is_object()) {
    engine::ConfigScope::Refuse("AchievementConfig is not an object");
    return;
  }
  engine::ReadField(j, "_keyLeadBoardGooglePlayServiceId", out._keyLeadBoardGooglePlayServiceId);
  engine::ReadField(j, "_keyLeadBoardGameCenterServiceId", out._keyLeadBoardGameCenterServiceId);
  const auto list = j.find("Achievements");
  // With the list absent or null, out.Achievements keeps what it held before the call.
  if (list == j.end() || list->is_null()) return;
  if (!list->is_array()) {
    engine::ConfigScope::Refuse("Achievements is not a list");
    return;
  }
  // Built aside and moved in at the end, so a list of the wrong type leaves the old one whole.
  std::vector<AchievementInfo> achievements;
  for (const auto& entry : *list) {
    AchievementInfo info;
    if (!FromJson(entry, info)) continue;
    bool twice = false;
    // The first entry wins: Ids A, B, A load as A, B.
    for (const AchievementInfo& kept : achievements) twice |= kept.Id == info.Id;
    if (twice) {
      engine::Log::Error(engine::ConfigScope::Prefix() +
                         "AchievementConfig: " + std::string(ToString(info.Id)) +
                         " is configured twice; the second entry is left out");
      continue;
    }
    achievements.push_back(std::move(info));
  }
  out.Achievements = std::move(achievements);
}

}  // namespace hc::services
