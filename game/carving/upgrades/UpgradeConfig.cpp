/*
 * Loads the upgrade list as all or nothing: one bad entry, price or count refuses the asset and
 * leaves the caller's configuration as it was. FromJson reads each entry into a local list through
 * ReadInfo, which reads its prices through ReadCost, and a false result from either stops the
 * whole load. The list is then checked for one entry per type before it replaces the old one, and
 * Find searches it by type afterwards.
 */
#include "game/carving/upgrades/UpgradeConfig.h"

#include <cmath>
#include <string>

#include "engine/core/JsonRead.h"

namespace hc::carving {
namespace {

using engine::ConfigScope;
using profile::TypeUpgradeEnum;

// The types FromJson counts; one left out here could be missing or doubled in an asset without
// being refused.
constexpr TypeUpgradeEnum kAllTypes[] = {TypeUpgradeEnum::ChanceError, TypeUpgradeEnum::Money};

const char* Name(TypeUpgradeEnum type) {
  switch (type) {
    case TypeUpgradeEnum::ChanceError:
      return "ChanceError";
    case TypeUpgradeEnum::Money:
      return "Money";
  }
  return "?";
}

// False (the asset refused) for a price that is not a whole number in [0, kMaxCost].
bool ReadCost(const nlohmann::json& j, const std::string& where, CostUpgrade& out) {
  if (!j.is_object()) {
    ConfigScope::Refuse(where + " is not an object; the asset is refused");
    return false;
  }
  // A failed read means either an absent field or a bad value. An absent price keeps its default
  // of 0, while one that is present but unreadable fails the level.
  if (!engine::ReadRanged(j, "_costUpgrade", out._costUpgrade, 0, UpgradeConfig::kMaxCost,
                          engine::OutOfRange::RefuseAsset))
    if (j.contains("_costUpgrade")) return false;
  const auto ads = j.find("_adsUpgrade");
  if (ads != j.end() && !ads->is_null()) {
    if (!ads->is_boolean()) {
      ConfigScope::Refuse(where + ": field '_adsUpgrade' is not true or false; the asset is refused");
      return false;
    }
    out._adsUpgrade = ads->get<bool>();
  }
  return true;
}

bool ReadInfo(const nlohmann::json& j, const std::string& where, UpgradeInfo& out) {
  if (!j.is_object()) {
    ConfigScope::Refuse(where + " is not an object; the asset is refused");
    return false;
  }
  int type = -1;
  const auto typeField = j.find("_typeUpgrade");
  // The integer test comes first so that a fraction or a text is turned away before the range
  // check, and the cast is made once the number is known to be 0 or 1.
  if (typeField == j.end() || !typeField->is_number_integer() ||
      !engine::ReadRanged(j, "_typeUpgrade", type, 0, 1) ||
      !profile::IsKnown(static_cast<TypeUpgradeEnum>(type))) {
    ConfigScope::Refuse(where + " names no upgrade type in '_typeUpgrade'; the asset is refused");
    return false;
  }
  out._typeUpgrade = static_cast<TypeUpgradeEnum>(type);
  if (!engine::ReadRanged(j, "_addValue", out._addValue, 0.0f, UpgradeConfig::kMaxAddValue,
                          engine::OutOfRange::RefuseAsset) &&
      j.contains("_addValue"))
    return false;
  const auto costs = j.find("_costUpgrades");
  if (costs == j.end() || !costs->is_array()) {
    ConfigScope::Refuse(where + " has no '_costUpgrades' list; the asset is refused");
    return false;
  }
  if (costs->size() > UpgradeConfig::kMaxLevels) {
    ConfigScope::Refuse(where + " lists " + std::to_string(costs->size()) + " levels, more than " +
                        std::to_string(UpgradeConfig::kMaxLevels) + "; the asset is refused");
    return false;
  }
  // Messages count levels from 1, taken from the prices already stored: with two read, a bad third
  // entry is reported as level 3. This needs out to arrive with an empty list.
  for (const auto& cost : *costs) {
    CostUpgrade level;
    if (!ReadCost(cost, where + " level " + std::to_string(out._costUpgrades.size() + 1), level))
      return false;
    out._costUpgrades.push_back(level);
  }
  return true;
}

}  // namespace

const UpgradeInfo* UpgradeConfig::Find(TypeUpgradeEnum type) const {
  for (const UpgradeInfo& info : _upgradeInformations)
    if (info.TypeUpgrade() == type) return &info;
  return nullptr;
}

void FromJson(const nlohmann::json& j, UpgradeConfig& out) {
  const auto list = j.is_object() ? j.find("_upgradeInformations") : j.end();
  if (!j.is_object() || list == j.end() || !list->is_array()) {
    ConfigScope::Refuse("field '_upgradeInformations' is not a list; the asset is refused");
    return;
  }
  std::vector<UpgradeInfo> read;
  for (const auto& entry : *list) {
    UpgradeInfo info;
    if (!ReadInfo(entry, "upgrade " + std::to_string(read.size()), info)) return;
    read.push_back(std::move(info));
  }
  // Two ChanceError entries each pass ReadInfo, but they give a count of 2 here and are refused; a
  // list without Money gives 0 for it and is refused too.
  for (TypeUpgradeEnum type : kAllTypes) {
    int count = 0;
    for (const UpgradeInfo& info : read) count += info.TypeUpgrade() == type ? 1 : 0;
    if (count != 1) {
      ConfigScope::Refuse(std::string("upgrade ") + Name(type) + " is listed " + std::to_string(count) +
                          " times instead of once; the asset is refused");
      return;
    }
  }
  out._upgradeInformations = std::move(read);
}

}  // namespace hc::carving
