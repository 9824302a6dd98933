#pragma once
// The battle as the game runs it, headless: the main scene's menu with its battle door, the
// opponent search, the battle scene with its countdown, both cookies and the opponent's needle,
// and the result screens; videos from a fake network that ends each one when the test says.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "engine/ui/Text.h"
#include "game/modes/battle/BattleController.h"
#include "game/modes/battle/BattleModeGame.h"
#include "game/modes/battle/LevelController.h"
#include "game/modes/battle/screens/ScreenFoundBot.h"
#include "game/modes/battle/screens/ScreenGameBattleMode.h"
#include "game/modes/battle/screens/ScreenMenuBattleMode.h"
#include "game/ui/daily/ScreenDailyRewards.h"
#include "game/ui/menu/ScreenMenu.h"
#include "tests/flow/maingame/MainGameFixture.h"

namespace hc::testing {

class BattleFlow : public MainGameFlow {
 protected:
  static modes::battle::BattleModeGame* Battle() {
    return engine::FindObjectOfType<modes::battle::BattleModeGame>();
  }
  static modes::battle::LevelController* Race() {
    return engine::FindObjectOfType<modes::battle::LevelController>();
  }
  static const profile::SaveBattleModeData& Saved() { return Data().PlayerData().BattleModeData; }
  static bool Racing() {
    modes::battle::BattleModeGame* battle = Battle();
    carving::InputsController* inputs = Inputs();
    return battle && battle->IsPlaying() && inputs && inputs->IsEnableInput() &&
           Manager().CurrentStateGame() == base::StateGameEnum::Game;
  }

  // The main scene's menu for a player past the tutorial, as `prepare` leaves the profile.
  template <class F>
  void OpenTheMenu(F prepare) {
    engine().Scenes().LoadScene("game_universal");
    engine().LoadPendingSceneNow();
    ASSERT_TRUE(RunUntil([] { return profile::DataManager::IsAwake() && Game() && Game()->IsInitial(); }, 5));
    OwnEverySkinAndPlace(Data());
    Data().SetIdLevel(3);
    prepare(Data());
    Manager().SetNeedSkipMenu(false);
    Manager().LoadMenu();
    ASSERT_TRUE(RunUntil([this] { return Active() == "loading"; }, 5));
    ASSERT_TRUE(RunUntil(
        [this] {
          if (Active() == "game_universal") {
            TryClick("ScreenDailyRewards", "claimButton");
            // A holiday's announcement, in its season.
            TryClick("ScreenMessageHalloweenMode", "closeButton");
            TryClick("ScreenMessageChristmasMode", "closeButton");
          }
          return Active() == "game_universal" && Shown<ui::ScreenMenu>() &&
                 !Shown<ui::ScreenDailyRewards>() && !ShownByName("ScreenMessageHalloweenMode") &&
                 !ShownByName("ScreenMessageChristmasMode") && !Screen<ui::ScreenMenu>()->IsEffectRunning();
        },
        15))
        << "no menu";
  }
  void OpenTheMenu() {
    OpenTheMenu([](profile::DataManager&) {});
  }
  static bool ShownByName(const std::string& name) {
    ui::GUIController* screens = ui::GUIController::Current();
    ui::GUIScreen* screen = screens ? screens->FoundScreenByName(name) : nullptr;
    return screen && screen->IsShowed();
  }
  // From the battle door's opponent search into the battle scene and its countdown.
  void IntoTheBattle() {
    ASSERT_TRUE(RunUntil([] { return Shown<modes::battle::ScreenFoundBot>(); }, 5)) << "no opponent search";
    ASSERT_TRUE(RunUntil([this] { return Active() == "game_battle_mode"; }, 15)) << "no battle";
    ASSERT_TRUE(RunUntil([] { return Shown<modes::battle::ScreenMenuBattleMode>(); }, 15)) << "no countdown";
  }
  void UntilTheRace() {
    ASSERT_TRUE(RunUntil([] { return Racing(); }, 5)) << "the race did not start";
  }
  // Breaks the player's plate pieces (or figure pieces) as the needle would, until the race ends.
  void HitPlayer(bool figure) {
    carving::CookieModel* cookie = Race()->CurrentCookieModel();
    ASSERT_TRUE(cookie);
    for (carving::CookiePart* part : std::vector<carving::CookiePart*>(cookie->PartsObject())) {
      if (Race()->IsEndLevel() || Race()->IsRegenerate() || part->IsEnterPart() != figure || part->IsBroken())
        continue;
      part->GetDamage(part->GetTransform(), part->GetTransform().Position());
    }
  }
  // The score the local games service keeps on its main board, or -1 without one.
  long long ServiceScore() const {
    const auto text = engine::FileSystem::ReadFile(dataDir() / "games_service.json");
    if (!text) return -1;
    const auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object() || !j.contains("leaderboards")) return -1;
    long long best = -1;
    for (const auto& [id, score] : j["leaderboards"].items())
      if (score.is_number_integer()) best = std::max<long long>(best, score.get<long long>());
    return best;
  }
};

}  // namespace hc::testing
