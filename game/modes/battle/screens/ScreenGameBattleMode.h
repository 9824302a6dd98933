#pragma once
// The race display: both names, the player's and the opponent's progress toward the win, the
// player's rating and tickets. The back key offers to leave the battle.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "game/base/IProgressListener.h"
#include "game/ui/counters/ProgressViewer.h"
#include "game/ui/counters/RatingViewer.h"
#include "game/ui/counters/TicketsViewer.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class RectTransform;
class Text;
}  // namespace hc::engine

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

  // Where an element of the display goes in each shape of the split screen: the opponent's view a
  // band at the top in portrait, the right half in landscape.
  struct SplitPlacement {
    engine::Handle<engine::RectTransform> rect;
    glm::vec2 portraitAnchor{0.5f}, portraitPosition{0.0f}, portraitSize{0.0f};
    glm::vec2 landscapeAnchor{0.5f}, landscapePosition{0.0f}, landscapeSize{0.0f};
  };

  // Configured by the screen's builder.
  std::vector<SplitPlacement> _splitPlacements;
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
  bool IsLandscape() const { return _landscape == 1; }

 private:
  void Unlisten();
  // Lays the elements out for the screen's shape when it changed.
  void Place();

  bool _isInit = false;
  bool _listening = false;
  int _landscape = -1;  // not placed yet
};

}  // namespace hc::modes::battle
