#pragma once
// --report DIR: what each level of the run paid, for balancing prices against income. Every
// level plays in a freshly loaded game scene, so a level is one visit of a game scene: it starts
// when the scene loads and ends when it unloads (or the run quits). At the end the rows go to
// DIR/economy.csv and the chart to DIR/economy.png.
//
// It watches only what a player could see: the level counter and the money of the profile, and
// the pieces of the cookie on the table.
#include <filesystem>
#include <optional>
#include <vector>

#include "app/autoplay/EconomyRow.h"
#include "engine/core/EngineSystem.h"

namespace hc::app {

class EconomyReport : public hc::engine::EngineSystem {
 public:
  explicit EconomyReport(std::filesystem::path dir) : _dir(std::move(dir)) {}
  const char* SystemName() const override { return "EconomyReport"; }
  void OnFrameBegin() override;
  void OnSceneLoaded(hc::engine::Scene& scene) override;
  void OnSceneUnloading(hc::engine::Scene& scene) override;
  void OnApplicationQuit() override;

  const std::vector<EconomyRow>& Rows() const { return _rows; }
  // Writes both files now; false (logged) when either cannot be written.
  bool Write() const;
  static std::string Csv(const std::vector<EconomyRow>& rows);

 private:
  struct Visit {
    std::string mode;
    int levelBefore = 0;
    std::int64_t moneyBefore = 0;
    long long frames = 0;
    std::string figure;
    int piecesBroken = 0;
  };
  void Observe();
  void Finish();

  std::filesystem::path _dir;
  std::optional<Visit> _visit;
  std::vector<EconomyRow> _rows;
};

}  // namespace hc::app
