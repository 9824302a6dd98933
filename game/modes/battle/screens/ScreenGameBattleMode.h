#pragma once
// The race display: both names, the player's and the opponent's progress toward the win, the
// player's rating and tickets. The back key offers to leave the battle.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/base/IProgressListener.h"
#include "game/ui/counters/ProgressViewer.h"
#include "game/ui/counters/RatingViewer.h"
#include "game/ui/counters/TicketsViewer.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Text;
}

namespace hc::modes::battle {

class ScreenGameBattleMode : public ui::GUIScreen {
 public:
  using ListenerAction = std::function<void(base::IProgressListener*, bool isAdd)>;

  std::function<void()> OnBackAction;
  ListenerAction OnChangeProgressListenerAction;
  ListenerAction OnChangeProgressBotListenerAction;

  struct Callbacks {
    std::function<void()> onBackAction = nullptr;
    ListenerAction onChangeProgressListenerAction = nullptr;
    ListenerAction onChangeProgressBotListenerAction = nullptr;
    std::function<void(int tickets)> onOpenTicketMessageAction = nullptr;
  };

  // Configured by the screen's builder.
  ui::ProgressViewer _progressPlayerViewer;
  ui::ProgressViewer _progressBotViewer;
  engine::Handle<engine::Text> _playerNameText;
  engine::Handle<engine::Text> _botNameText;
  ui::RatingViewer _ratingViewer;
  ui::TicketsViewer _ticketsViewer;
  std::string _buttonClickAudioClip;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void InitAction(Callbacks callbacks);
  // The player's name as it is, the opponent's a text key.
  void Init(const std::string& namePlayer, const std::string& nameBot);
  void BackButton() override;

  bool IsInit() const { return _isInit; }

 private:
  void Unlisten();

  bool _isInit = false;
  bool _listening = false;
};

}  // namespace hc::modes::battle
