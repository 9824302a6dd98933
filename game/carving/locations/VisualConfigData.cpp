/*
 * Reads the entry that links a location to its scenery config, and holds the location check that
 * unlock records share. Both readers return false to have an entry dropped.
 */
#include "game/carving/locations/VisualConfigData.h"

#include "engine/core/JsonRead.h"

namespace hc::carving {

bool ReadTypeVisual(const nlohmann::json& j, profile::TypeVisualEnum& out) {
  int type = -1;
  if (!engine::ReadField(j, "_typeVisual", type)) {
    engine::ConfigScope::Warn("a location without _typeVisual was left out");
    return false;
  }
  const auto visual = static_cast<profile::TypeVisualEnum>(type);
  // Default needs its own test because it is a member of the enum but stands for no location.
  if (!profile::IsKnown(visual) || visual == profile::TypeVisualEnum::Default) {
    engine::ConfigScope::Warn("_typeVisual " + std::to_string(type) +
                              " is no location; the entry was left out");
    return false;
  }
  out = visual;
  return true;
}

bool FromJson(const nlohmann::json& j, VisualConfigData& out) {
  if (!j.is_object() || !ReadTypeVisual(j, out._typeVisual)) return false;
  // An empty path is refused like a missing one. The location has already been written to out by
  // now, so a caller must discard out on false.
  if (!engine::ReadField(j, "_visualInformationConfigPath", out._visualInformationConfigPath) ||
      out._visualInformationConfigPath.empty()) {
    engine::ConfigScope::Warn("a location without _visualInformationConfigPath was left out");
    return false;
  }
  return true;
}

}  // namespace hc::carving
