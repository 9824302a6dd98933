#pragma once
// Every location's scenery path, and the locations to unlock in their unlock order.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/carving/locations/LocationUnlockData.h"
#include "game/carving/locations/VisualConfigData.h"

namespace hc::carving {

struct VisualsConfig {
  std::vector<VisualConfigData> _visualConfigDataset;
  std::vector<LocationUnlockData> _locationUnlockDataset;

  const std::vector<VisualConfigData>& VisualConfigDataset() const { return _visualConfigDataset; }
  const std::vector<LocationUnlockData>& LocationUnlockDataset() const { return _locationUnlockDataset; }
  // First entries of that location, or nullptr.
  const VisualConfigData* FindVisual(profile::TypeVisualEnum type) const;
  const LocationUnlockData* FindUnlock(profile::TypeVisualEnum type) const;
};

// An unlock record repeating a location already listed is left out with a warning: the second
// would never unlock, and the strip would wait for it forever.
void FromJson(const nlohmann::json& j, VisualsConfig& out);

}  // namespace hc::carving
