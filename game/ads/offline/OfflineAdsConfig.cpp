/*
 * Fills an OfflineAdsConfig from parsed JSON. FromJson reads the network-wide fields first, then
 * passes each known entry under "formats" to ReadFormat, which writes into the matching member.
 * Problems are reported through ConfigScope::Refuse rather than a return value. Nothing here
 * undoes values already written, so the caller has to go by the refusal and not by what out holds.
 */
#include "game/ads/offline/OfflineAdsConfig.h"

#include <string>
#include <utility>

#include "engine/core/JsonRead.h"

namespace hc::ads::offline {
namespace {

using engine::OutOfRange;

void ReadFormat(const nlohmann::json& j, OfflineFormatSettings& out) {
  if (!j.is_object()) {
    engine::ConfigScope::Refuse("a format's settings are not an object; the asset is refused");
    return;
  }
  engine::ReadRanged(j, "latency", out.latency, 0.0f, 60.0f, OutOfRange::RefuseAsset);
  // A fill of 1.5, say, lies outside 0 to 1 and refuses the asset rather than being clamped.
  engine::ReadRanged(j, "fill", out.fill, 0.0f, 1.0f, OutOfRange::RefuseAsset);
  engine::ReadRanged(j, "failToPresent", out.failToPresent, 0.0f, 1.0f, OutOfRange::RefuseAsset);
}

}  // namespace

void FromJson(const nlohmann::json& j, OfflineAdsConfig& out) {
  if (!j.is_object()) {
    engine::ConfigScope::Refuse("not an object; the asset is refused");
    return;
  }
  engine::ReadRanged(j, "initLatency", out.initLatency, 0.0f, 30.0f, OutOfRange::RefuseAsset);
  engine::ReadRanged(j, "rewardedSeconds", out.rewardedSeconds, 1.0f, 120.0f, OutOfRange::RefuseAsset);
  engine::ReadRanged(j, "interstitialCloseAfter", out.interstitialCloseAfter, 0.0f, 30.0f,
                     OutOfRange::RefuseAsset);
  engine::ReadRanged(j, "bannerHeightDp", out.bannerHeightDp, 32.0f, 120.0f, OutOfRange::RefuseAsset);
  // An absent key keeps the value out came with; a wrong type is refused, but reading still goes
  // on to the formats.
  if (auto it = j.find("consentRequired"); it != j.end()) {
    if (it->is_boolean())
      out.consentRequired = it->get<bool>();
    else
      engine::ConfigScope::Refuse("field 'consentRequired' has the wrong type; the asset is refused");
  }
  const auto formats = j.find("formats");
  if (formats == j.end()) return;
  if (!formats->is_object()) {
    engine::ConfigScope::Refuse("field 'formats' is not an object; the asset is refused");
    return;
  }
  // Names are matched exactly, so "Rewarded" with a capital is refused as unknown. A new format
  // needs a row here as well as its member.
  const std::pair<const char*, OfflineFormatSettings*> known[] = {
      {"banner", &out.banner},     {"interstitial", &out.interstitial},
      {"rewarded", &out.rewarded}, {"rewardedInterstitial", &out.rewardedInterstitial},
      {"appOpen", &out.appOpen},   {"display", &out.display},
  };
  for (const auto& [name, value] : formats->items()) {
    bool found = false;
    for (const auto& [knownName, settings] : known)
      if (name == knownName) {
        ReadFormat(value, *settings);
        found = true;
      }
    if (!found) engine::ConfigScope::Refuse("unknown format '" + name + "'; the asset is refused");
  }
}

}  // namespace hc::ads::offline
