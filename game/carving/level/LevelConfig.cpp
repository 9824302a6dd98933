/*
 * Reads the level list and its levels from JSON, checking each value before it is stored. A fault
 * in the list itself refuses the asset and returns at once, which can leave the output partly
 * filled, while a bad location or reward only warns and keeps its default. The list reader runs
 * the level reader on each element in turn, then reads the repeat index, whose range depends on
 * how many levels were read.
 */
#include "game/carving/level/LevelConfig.h"

#include <algorithm>

#include "engine/core/JsonRead.h"

namespace hc::carving {
namespace {

using engine::ConfigScope;
using engine::FormatNumber;
using profile::TypeVisualEnum;

// Two groups pass: the unbroken run from Default to Visual10, and the multiples of 100 between the
// two mode values. An enumerator added outside both groups is rejected until this test knows it.
bool IsTypeVisual(int value) {
  if (value >= static_cast<int>(TypeVisualEnum::Default) &&
      value <= static_cast<int>(TypeVisualEnum::Visual10))
    return true;
  return value % 100 == 0 && value >= static_cast<int>(TypeVisualEnum::VisualHalloweenMode) &&
         value <= static_cast<int>(TypeVisualEnum::VisualBattleMode);
}

void ReadAddMoney(const nlohmann::json& j, LevelConfig& out) {
  const auto it = j.find("_addMoney");
  // A missing or null member is no mistake, so the default stays without a warning.
  if (it == j.end() || it->is_null()) return;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    ConfigScope::Warn("field '_addMoney' is not [min, max]; default kept");
    return;
  }
  const double lo = (*it)[0].get<double>(), hi = (*it)[1].get<double>();
  const auto usable = [](double v) { return v >= 0.0 && v <= LevelConfig::kMaxPieceReward; };
  // The pair is taken whole or not at all: [5, 2] and [-1, 3] both leave the default untouched.
  // The test is done on doubles, before the narrowing to float.
  if (!usable(lo) || !usable(hi) || lo > hi) {
    ConfigScope::Warn("field '_addMoney' = [" + FormatNumber(lo) + ", " + FormatNumber(hi) +
                      "] is not a range within [0, " + FormatNumber(LevelConfig::kMaxPieceReward) +
                      "]; default kept");
    return;
  }
  out._addMoney = {static_cast<float>(lo), static_cast<float>(hi)};
}

}  // namespace

void FromJson(const nlohmann::json& j, LevelData& out) {
  int visual = static_cast<int>(out._typeVisual);
  // Read as a plain int, so that a number which is no location never becomes an enum value.
  if (engine::ReadField(j, "_typeVisual", visual)) {
    if (IsTypeVisual(visual))
      out._typeVisual = static_cast<TypeVisualEnum>(visual);
    else
      ConfigScope::Warn("field '_typeVisual' = " + std::to_string(visual) +
                        " is not a location; default kept");
  }
  engine::ReadField(j, "_cookieModel", out._cookieModel);
  // Zero is out at both ends: a level won at zero is won before the first touch, and one lost at
  // zero is lost before it.
  engine::ReadRanged(j, "_winPercent", out._winPercent, LevelData::kMinPercent, 100.0f);
  engine::ReadRanged(j, "_lossPercent", out._lossPercent, LevelData::kMinPercent, 100.0f);
}

void FromJson(const nlohmann::json& j, LevelConfig& out) {
  if (!j.is_object()) {
    ConfigScope::Refuse("the level list is not an object");
    return;
  }
  // The profile counts levels by their place in this list, so a level that can't be played is
  // not skipped (every later one would shift under the players' saves): the list is refused.
  const auto it = j.find("_levelsData");
  if (it == j.end() || !it->is_array() || it->empty()) {
    ConfigScope::Refuse("field '_levelsData' holds no levels; the asset is refused");
    return;
  }
  if (it->size() > LevelConfig::kMaxLevels) {
    ConfigScope::Refuse("field '_levelsData' holds " + std::to_string(it->size()) + " levels, more than " +
                        std::to_string(LevelConfig::kMaxLevels) + "; the asset is refused");
    return;
  }
  // Emptied first so that reading into a filled config replaces its levels; the growing size also
  // serves as the index in the messages below.
  out._levelsData.clear();
  for (const auto& level : *it) {
    const std::string index = std::to_string(out._levelsData.size());
    if (!level.is_object()) {
      ConfigScope::Refuse("level " + index + " is not an object; the asset is refused");
      return;
    }
    // A fresh object for each level keeps one level's values from carrying over into the next.
    LevelData data;
    FromJson(level, data);
    if (data._cookieModel.empty()) {
      ConfigScope::Refuse("level " + index + " names no '_cookieModel'; the asset is refused");
      return;
    }
    out._levelsData.push_back(std::move(data));
  }
  // At least 0, since an empty list was refused above. Three levels allow 0 to 2, the range
  // ChooseIndex needs for its repeating block.
  const int last = static_cast<int>(out._levelsData.size()) - 1;
  engine::ReadRanged(j, "_minRandom", out._minRandom, 0, last);
  ReadAddMoney(j, out);
}

}  // namespace hc::carving
