/*
 * Turns one JSON entry into an achievement and works out its progress and service id. The required
 * member names are checked first, then the limit, then the optional fields are read. A refusal is
 * logged and returns false, and may leave the output partly filled, so the caller must discard it.
 */
#include "game/services/AchievementInfo.h"

#include <algorithm>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace hc::services {
namespace {

// Returns false so that a failed check can log and leave in one statement.
bool Refuse(const std::string& problem) {
  engine::Log::Error(engine::ConfigScope::Prefix() + "AchievementInfo: " + problem +
                     "; the entry is left out");
  return false;
}

// The parser returns something testable like an optional; out is written on success alone.
template <class T, class Parse>
bool ReadMember(const nlohmann::json& j, const char* key, T& out, Parse parse) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return Refuse(std::string(key) + " is not a member name");
  const auto parsed = parse(it->template get<std::string>());
  if (!parsed) return Refuse(std::string(key) + " '" + it->template get<std::string>() + "' is no member");
  out = *parsed;
  return true;
}

}  // namespace

float AchievementInfo::Progress(int value) const {
  // With a limit of 5, a value of 3 gives 0.6, 7 gives 1 and -2 gives 0. The effective limit is at
  // least 1, so the division is defined.
  return std::clamp(static_cast<float>(value) / static_cast<float>(EffectiveLimit()), 0.0f, 1.0f);
}

std::string AchievementInfo::ServiceId() const {
  return GooglePlayServiceId.empty() ? std::string(ToString(Id)) : GooglePlayServiceId;
}

bool FromJson(const nlohmann::json& j, AchievementInfo& out) {
  if (!j.is_object()) return Refuse("an entry is not an object");
  if (!ReadMember(j, "Id", out.Id, ParseAchievementName)) return false;
  if (!ReadMember(j, "StatValue", out.StatValue, ParseStatistic)) return false;
  const auto limit = j.find("Limit");
  // A missing Limit keeps the default of 1, but an explicit null is refused.
  if (limit != j.end()) {
    // The type test comes first so that get runs on integers alone. Comparing in 64 bits catches
    // 5000000000 before it is narrowed to int.
    if (!limit->is_number_integer() || limit->get<std::int64_t>() < 0 ||
        limit->get<std::int64_t>() > AchievementInfo::kMaxLimit)
      return Refuse(std::string(ToString(out.Id)) + ": Limit " + limit->dump() +
                    " is not a whole number in [0, " + std::to_string(AchievementInfo::kMaxLimit) + "]");
    out.Limit = limit->get<int>();
  }
  engine::ReadField(j, "HelperValue", out.HelperValue);
  engine::ReadField(j, "Reward", out.Reward);
  engine::ReadField(j, "TitleKey", out.TitleKey);
  engine::ReadField(j, "DescriptionKey", out.DescriptionKey);
  engine::ReadField(j, "GooglePlayServiceId", out.GooglePlayServiceId);
  engine::ReadField(j, "GameCenterServiceId", out.GameCenterServiceId);
  engine::ReadField(j, "iconSprite", out.iconSprite);
  // The running value is the statistic's, never the file's.
  out.CurrentValue = 0;
  return true;
}

}  // namespace hc::services
