/*
 * Fills the boot configuration from JSON: the shape is checked first, then the names of the
 * fields, then their values. An unknown name doesn't end the loop, so one pass can report several
 * of them.
 */
#include "game/core/BootstrapperConfig.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/JsonRead.h"

namespace hc::core {
namespace {

// Must name the fields FromJson reads below; one that is read but not listed here would be refused
// as unknown.
constexpr std::array<std::string_view, 3> kFields{"_skipBootstrapperScene", "_initializeAdsWithFakeLoading",
                                                  "_maxAdsWaitSeconds"};

void ReadFlag(const nlohmann::json& j, const char* key, bool& out) {
  auto it = j.find(key);
  // An absent flag keeps the value the struct already holds, so its default stands.
  if (it == j.end()) return;
  if (!it->is_boolean()) {
    engine::ConfigScope::Refuse(std::string("field '") + key +
                                "' is not true or false; the asset is refused");
    return;
  }
  out = it->get<bool>();
}

}  // namespace

void FromJson(const nlohmann::json& j, BootstrapperConfig& out) {
  if (!j.is_object()) {
    engine::ConfigScope::Refuse("the boot configuration is not an object");
    return;
  }
  for (const auto& [key, value] : j.items())
    if (std::find(kFields.begin(), kFields.end(), key) == kFields.end())
      engine::ConfigScope::Refuse("unknown field '" + key + "'; the asset is refused");
  ReadFlag(j, "_skipBootstrapperScene", out._skipBootstrapperScene);
  ReadFlag(j, "_initializeAdsWithFakeLoading", out._initializeAdsWithFakeLoading);
  engine::ReadRanged(j, "_maxAdsWaitSeconds", out._maxAdsWaitSeconds, BootstrapperConfig::kMinAdsWaitSeconds,
                     BootstrapperConfig::kMaxAdsWaitSeconds, engine::OutOfRange::RefuseAsset);
}

}  // namespace hc::core
