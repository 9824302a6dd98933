#pragma once
// The battle's roster and ticket rules, in the main scene and in the battle scene: the player's
// name, the opponent announced for the next battle, spending a ticket to start one, and loading
// the battle. The main menu's battle door and ticket counter go through it too.
//
// The opponent is drawn where the battle is entered and saved with the profile; the battle scene
// reads it back, so the opponent announced on the search screen is the one met in the race.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/modes/battle/BattleConfig.h"

namespace hc::modes::battle {

class BattleController : public engine::Component {
 public:
  static constexpr const char* kKeyBot = "nick_{0}";
  static constexpr const char* kPlayerNameFormat = "PLAYER #{0}{1}{2}{3}";

  // `needGenerateNick`: draw a new opponent (the main scene) or read the one announced before the
  // battle scene loaded.
  void Init(const BattleConfig& battleConfig, bool needGenerateNick);
  // The games service's name when signed in with one, else the stored name, else a new
  // "PLAYER #" and four digits (stored).
  std::string UpdateNickName();
  // A new opponent, drawn from the configured numbers and saved; its text key.
  std::string GenerateBotName();
  void GenerateNewBotName() { _botName = GenerateBotName(); }
  // One ticket for a battle: false, and nothing spent, without one.
  bool StartBattle();
  // Loads the battle scene, once per scene.
  void OnLoadBattleMode();

  // The main menu's battle door: a ticket and on to the opponent search; without a ticket, the
  // purchase screen, whose purchase goes on to the search.
  void EnterBattle();
  // The main menu's ticket counter: one ticket for money or a video.
  void OpenTicketPurchase();
  // The opponent search for the announced opponent, loading the battle at its end; without the
  // screen the battle loads at once.
  void ShowOpponentSearch();

  const std::string& BotName() const { return _botName; }
  // A fresh staged wait, seconds; 0 before Init.
  float WaitFakeTime() const { return _battleConfig ? _battleConfig->WaitTime() : 0.0f; }
  std::int64_t CostTicket() const { return _battleConfig ? _battleConfig->CostTicket() : 0; }
  bool IsInit() const { return _battleConfig.has_value(); }
  bool IsLoading() const { return _isLoading; }

  // "nick_<n>".
  static std::string BotKey(int number);

 private:
  std::optional<BattleConfig> _battleConfig;
  std::string _botName;
  bool _isLoading = false;
};

}  // namespace hc::modes::battle
