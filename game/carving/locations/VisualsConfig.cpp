/*
 * Reads the scenery paths and the unlock order from JSON and looks entries up by location. Both
 * lists go through ReadList; unlock records then pass a duplicate check that runs FindUnlock on
 * the records accepted so far. Lookups scan from the front and return pointers into the vectors,
 * valid only until those change.
 */
#include "game/carving/locations/VisualsConfig.h"

#include "engine/core/JsonRead.h"

namespace hc::carving {
namespace {

template <class T>
bool ReadList(const nlohmann::json& j, const char* key, std::vector<T>& out) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  if (!it->is_array()) {
    engine::ConfigScope::Warn(std::string(key) + " is not a list; default kept");
    return false;
  }
  std::vector<T> list;
  for (const auto& entry : *it) {
    T value;
    // An entry its FromJson rejects is skipped; the rest keep their order.
    if (FromJson(entry, value)) list.push_back(std::move(value));
  }
  out = std::move(list);
  return true;
}

}  // namespace

const VisualConfigData* VisualsConfig::FindVisual(profile::TypeVisualEnum type) const {
  for (const VisualConfigData& data : _visualConfigDataset)
    if (data._typeVisual == type) return &data;
  return nullptr;
}

const LocationUnlockData* VisualsConfig::FindUnlock(profile::TypeVisualEnum type) const {
  for (const LocationUnlockData& data : _locationUnlockDataset)
    if (data._typeVisual == type) return &data;
  return nullptr;
}

void FromJson(const nlohmann::json& j, VisualsConfig& out) {
  if (!j.is_object()) {
    engine::ConfigScope::Refuse("the location list is not an object");
    return;
  }
  ReadList(j, "_visualConfigDataset", out._visualConfigDataset);
  std::vector<LocationUnlockData> unlocks;
  ReadList(j, "_locationUnlockDataset", unlocks);
  out._locationUnlockDataset.clear();
  for (LocationUnlockData& data : unlocks) {
    // The first record wins: locations 2, 3, 2 become 2, 3, and the last one only causes a
    // warning.
    if (out.FindUnlock(data._typeVisual)) {
      engine::ConfigScope::Warn("location " + std::to_string(static_cast<int>(data._typeVisual)) +
                                " is listed twice to unlock; the repeat was left out");
      continue;
    }
    out._locationUnlockDataset.push_back(std::move(data));
  }
}

}  // namespace hc::carving
