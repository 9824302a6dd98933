#include "game/carving/level/LevelConfig.h"

#include "engine/core/JsonRead.h"

namespace hc::carving {

void FromJson(const nlohmann::json& j, LevelData& out) {
  int visual = static_cast<int>(out._typeVisual);
  if (engine::ReadField(j, "_typeVisual", visual))
    out._typeVisual = static_cast<profile::TypeVisualEnum>(visual);
  engine::ReadField(j, "_cookieModel", out._cookieModel);
  engine::ReadField(j, "_winPercent", out._winPercent);
  engine::ReadField(j, "_lossPercent", out._lossPercent);
}

void FromJson(const nlohmann::json& j, LevelConfig& out) {
  if (auto it = j.find("_levelsData"); it != j.end() && it->is_array()) {
    out._levelsData.clear();
    for (const auto& level : *it) {
      LevelData data;
      FromJson(level, data);
      out._levelsData.push_back(std::move(data));
    }
  }
  engine::ReadField(j, "_minRandom", out._minRandom);
  if (auto it = j.find("_addMoney");
      it != j.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
    out._addMoney = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

}  // namespace hc::carving
