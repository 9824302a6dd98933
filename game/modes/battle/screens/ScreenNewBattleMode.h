#pragma once
// After a won race: another battle for a ticket (or, with none left, for a video), or back to the
// menu. The screen after a lost race (ScreenFailBattleMode) is built on the same design.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class Text;
}  // namespace hc::engine

namespace hc::modes::battle {

class ScreenNewBattleMode : public ui::GUIScreen {
 public:
  std::function<void()> OnLoadBattleAction;
  std::function<void()> OnOpenMainModeAction;

  // Configured by the screen's builder.
  engine::Handle<engine::Text> _countTicketsText;
  engine::Handle<engine::Button> _restartButton;
  engine::Handle<engine::Button> _restartAdsButton;
  engine::Handle<engine::Button> _menuButton;
  std::string _buttonClickAudioClip;

  void Awake() override;
  // Shows the tickets owned now and offers the ticket, or the video when none is left.
  void Init(std::function<void()> onLoadBattleAction, std::function<void()> onOpenMainModeAction);

  // Spends one ticket for the next battle; does nothing when none is left by now.
  void Restart();
  void RestartAds();
  void OpenMainMode();
  void BackButton() override { OpenMainMode(); }

  bool IsAdsRestart() const { return _isAdsRestart; }
  bool IsVideoPending() const { return _videoPending; }

  ui::ScreenButtons Buttons() const override;

 protected:
  bool _isAdsRestart = false;

 private:
  // The battle's action runs once, whichever button got there first.
  void LoadBattle();

  bool _videoPending = false;
};

}  // namespace hc::modes::battle
