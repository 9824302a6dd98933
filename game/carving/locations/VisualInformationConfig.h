#pragma once
// A location's scenery description, loaded by the path its VisualConfigData names.
#include <nlohmann/json_fwd.hpp>

#include "game/carving/locations/VisualInformationData.h"

namespace hc::carving {

struct VisualInformationConfig {
  carving::VisualInformationData _visualInformationData;

  const carving::VisualInformationData& VisualInformationData() const { return _visualInformationData; }
};

void FromJson(const nlohmann::json& j, VisualInformationConfig& out);

}  // namespace hc::carving
