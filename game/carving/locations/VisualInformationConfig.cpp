/*
 * Reads the scenery description from its nested object, and refuses the config when the root or
 * that object is missing or not an object.
 */
#include "game/carving/locations/VisualInformationConfig.h"

#include "engine/core/JsonRead.h"

namespace hc::carving {

void FromJson(const nlohmann::json& j, VisualInformationConfig& out) {
  const auto it = j.is_object() ? j.find("_visualInformationData") : j.end();
  if (!j.is_object() || it == j.end() || !it->is_object()) {
    engine::ConfigScope::Refuse("no _visualInformationData");
    return;
  }
  FromJson(*it, out._visualInformationData);
}

}  // namespace hc::carving
