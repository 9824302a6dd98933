/*
 * Turns each visit of a game scene into one row of result, money and running totals, then writes
 * all rows as a table and a picture. Loading a scene opens _visit with the profile's level and
 * money as the baseline, each frame refreshes what is seen of the cookie, and unloading or
 * quitting closes the visit into _rows. With no visit open these steps do nothing, so a scene that
 * matches no mode leaves no row.
 */
#include "app/autoplay/EconomyReport.h"

#include "app/autoplay/EconomyChart.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/carving/CookieModel.h"
#include "game/carving/CookiePart.h"
#include "game/carving/level/LevelController.h"
#include "game/core/GameManager.h"
#include "game/core/GameModes.h"
#include "game/profile/DataManager.h"

namespace hc::app {
namespace {

// The manager's current mode is tried first, so it wins when several rows name the same scene;
// otherwise the first built row with that name is taken.
const core::GameModeInfo* ModeOfScene(const std::string& sceneName) {
  if (auto* manager = engine::FindObjectOfType<core::GameManager>(true))
    if (const auto* row = core::GameModes::Find(manager->CurrentTypeGame());
        row && sceneName == row->sceneName)
      return row;
  for (const auto& row : core::GameModes::All())
    if (row.built && sceneName == row.sceneName) return &row;
  return nullptr;
}

profile::DataManager* Profile() {
  return engine::FindObjectOfType<profile::DataManager>(true);
}

// CSV fields are names we chose, but a figure name is content: quote anything that needs it.
std::string Field(const std::string& s) {
  if (s.find_first_of(",\"\n") == std::string::npos) return s;
  std::string quoted = "\"";
  // Inner quotes are doubled and the whole is wrapped: 5" star becomes "5"" star".
  for (char c : s) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace

void EconomyReport::OnSceneLoaded(engine::Scene& scene) {
  const core::GameModeInfo* mode = ModeOfScene(scene.Name());
  if (!mode) return;
  Visit v;
  v.mode = mode->name;
  if (auto* profile = Profile()) {
    v.levelBefore = profile->LastLevel();
    v.moneyBefore = profile->Money();
  }
  _visit = v;
}

void EconomyReport::OnFrameBegin() {
  if (!_visit) return;
  ++_visit->frames;
  Observe();
}

void EconomyReport::Observe() {
  // Read every frame while the scene stands, so the last look before it goes is what counts.
  auto* level = engine::FindObjectOfType<carving::LevelController>();
  if (!level) return;
  // An empty name does not wipe out one seen on an earlier frame.
  if (!level->GetLevelData().CookieModel().empty()) _visit->figure = level->GetLevelData().CookieModel();
  if (const carving::CookieModel* cookie = level->CurrentCookieModel()) {
    // Counted afresh on each look, so the field holds the latest state and not a sum over frames.
    int broken = 0;
    for (const carving::CookiePart* part : cookie->PartsObject()) broken += part->IsBroken() ? 1 : 0;
    _visit->piecesBroken = broken;
  }
}

void EconomyReport::OnSceneUnloading(engine::Scene& /*scene*/) {
  // The last look must come before Finish, which closes the visit.
  if (_visit) Observe();
  Finish();
}

void EconomyReport::OnApplicationQuit() {
  if (_visit) Observe();
  // Finish precedes Write so that a level still being played gets its row.
  Finish();
  Write();
}

void EconomyReport::Finish() {
  if (!_visit) return;
  const Visit v = *_visit;
  // Cleared at once, so a second Finish, as on quitting after an unload, adds no row.
  _visit.reset();
  EconomyRow row;
  row.visit = static_cast<int>(_rows.size()) + 1;
  row.level = v.levelBefore + 1;
  row.figure = v.figure;
  row.mode = v.mode;
  row.piecesBroken = v.piecesBroken;
  row.frames = v.frames;
  if (auto* profile = Profile()) {
    // A net figure: 100 before and 80 after gives -20.
    row.money = profile->Money() - v.moneyBefore;
    // A raised level counter decides first; broken pieces only tell "lost" from "none".
    row.result = profile->LastLevel() > v.levelBefore ? "won" : v.piecesBroken > 0 ? "lost" : "none";
  } else {
    row.result = "none";
  }
  // Points into _rows, so it is read only before push_back, which may move the elements.
  const EconomyRow* last = _rows.empty() ? nullptr : &_rows.back();
  row.totalMoney = (last ? last->totalMoney : 0) + row.money;
  row.totalWon = (last ? last->totalWon : 0) + (row.result == "won");
  row.totalLost = (last ? last->totalLost : 0) + (row.result == "lost");
  row.totalFrames = (last ? last->totalFrames : 0) + row.frames;
  _rows.push_back(row);
}

std::string EconomyReport::Csv(const std::vector<EconomyRow>& rows) {
  std::string csv =
      "visit,level,figure,mode,result,pieces_broken,money,frames,total_money,total_won,total_lost,total_"
      "frames\n";
  for (const EconomyRow& r : rows)
    csv += std::to_string(r.visit) + "," + std::to_string(r.level) + "," + Field(r.figure) + "," +
           Field(r.mode) + "," + r.result + "," + std::to_string(r.piecesBroken) + "," +
           std::to_string(r.money) + "," + std::to_string(r.frames) + "," + std::to_string(r.totalMoney) +
           "," + std::to_string(r.totalWon) + "," + std::to_string(r.totalLost) + "," +
           std::to_string(r.totalFrames) + "\n";
  return csv;
}

bool EconomyReport::Write() const {
  std::error_code ec;
  std::filesystem::create_directories(_dir, ec);
  bool ok = engine::FileSystem::WriteFileAtomic(_dir / "economy.csv", Csv(_rows));
  // Save stands left of && so the picture is attempted even when the table failed.
  ok = EconomyChart::Save(_dir / "economy.png", _rows) && ok;
  if (!ok) engine::Log::Error("EconomyReport: could not write the report into " + _dir.string());
  return ok;
}

}  // namespace hc::app
