#pragma once
// The opponent search shown before every battle: the player's card slides in beside a searching
// card, the search takes its staged while, the title turns to "found", the searching card gives way
// to the opponent's name, and the battle loads. The ticket is already spent, so the search can't
// be called off: the back key does nothing here.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class CanvasGroup;
class Text;
}  // namespace hc::engine

namespace hc::ui {
class AppearObject;
}

namespace hc::modes::battle {

class ScreenFoundBot : public ui::GUIScreen {
 public:
  static constexpr float kPanelsSeconds = 0.5f;
  static constexpr float kTitleFadeSeconds = 0.35f;
  static constexpr float kFoundSeconds = 0.5f;
  static constexpr float kNameSeconds = 1.0f;

  std::function<void()> OnLoadLevelAction;

  struct Setup {
    std::string namePlayer;  // shown as it is
    std::string nameBot;     // a text key ("nick_<n>")
    float waitTime = 0.0f;   // the staged search, seconds
    std::function<void()> onLoadLevelAction = nullptr;
  };

  // Configured by the screen's builder.
  engine::Handle<engine::Text> _titleText;
  std::string _keyTitleFounding = "battle_search_title";
  std::string _keyTitleFound = "battle_found_title";
  engine::Handle<engine::CanvasGroup> _titleCanvasGroup;
  engine::Handle<engine::Text> _playerText;
  engine::Handle<engine::Text> _botText;
  engine::Handle<ui::AppearObject> _playerFoundAppearObject;
  engine::Handle<ui::AppearObject> _botFoundAppearObject;
  engine::Handle<ui::AppearObject> _botNameAppearObject;

  void Awake() override;
  void Init(Setup setup);
  void OnShow() override;
  void OnHide() override;
  void BackButton() override {}

  float WaitTime() const { return _waitTime; }
  // The opponent has been announced (the title says so).
  bool IsFound() const { return _isFound; }

 private:
  engine::Routine Search();
  void SetTitle(const std::string& key);

  float _waitTime = 0.0f;
  bool _isFound = false;
  engine::RoutineHandle _search;
};

}  // namespace hc::modes::battle
