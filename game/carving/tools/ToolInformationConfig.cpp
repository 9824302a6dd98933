#include "game/carving/tools/ToolInformationConfig.h"

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace hc::carving {
namespace {

void ReadList(const nlohmann::json& j, const char* key, std::vector<ToolInfo>& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_array()) {
    engine::ConfigScope::Warn(std::string("ToolInformationConfig: ") + key + " is not a list; default kept");
    return;
  }
  std::vector<ToolInfo> list;
  for (const auto& entry : *it) {
    ToolInfo info;
    if (FromJson(entry, info))
      list.push_back(std::move(info));
    else
      engine::Log::Error(engine::ConfigScope::Prefix() + "ToolInformationConfig: an entry of " + key +
                         " was left out");
  }
  out = std::move(list);
}

}  // namespace

void FromJson(const nlohmann::json& j, ToolInformationConfig& out) {
  if (!j.is_object()) return;
  ReadList(j, "ToolInfos", out.ToolInfos);
  ReadList(j, "SpecialToolInfos", out.SpecialToolInfos);
  using Config = ToolInformationConfig;
  engine::ReadRanged(j, "_costUnlock", out._costUnlock, 0, Config::kMaxCost);
  engine::ReadRanged(j, "_costSpecialUnlock", out._costSpecialUnlock, 0, Config::kMaxCost);
  int ads = out._adsSpecialUnlock;
  if (engine::ReadRanged(j, "_adsSpecialUnlock", ads, 0, Config::kMaxAds)) {
    // The profile counts the videos watched toward a special tool only up to its own top, so a
    // higher price could never be paid; nor could none, which would hand the tool out at once.
    if (ads < 1 || ads > Config::kMaxAdsSpecialUnlock)
      engine::ConfigScope::Refuse("ToolInformationConfig: _adsSpecialUnlock = " + std::to_string(ads) +
                                  " videos can never be watched for a special tool; the price must be 1 to " +
                                  std::to_string(Config::kMaxAdsSpecialUnlock));
    else
      out._adsSpecialUnlock = ads;
  }
}

}  // namespace hc::carving
