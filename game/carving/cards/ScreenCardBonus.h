#pragma once
// The card draw that greets the player every few wins: a row of face-down cards, the first pick
// free, a second for a watched video, then a summary of what was won. Every prize is given the
// moment its card turns.
//
// The summary is the third step: once there, no card opens any more and the back key closes the
// screen. (The step used to stay at the second after "no, thanks", so the back key on the summary
// ran the summary again and again and never closed it.)
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/carving/cards/CardBonusInfo.h"
#include "game/profile/TypeCookieSkinEnum.h"
#include "game/profile/TypeToolEnum.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace hc::engine

namespace hc::carving {

class CardItem;

class ScreenCardBonus : public ui::GUIScreen {
 public:
  static constexpr int kFreePick = 0, kVideoPick = 1, kSummary = 2;

  struct Callbacks {
    std::function<void()> onShowAction = nullptr;
    std::function<void()> onHideAction = nullptr;
    std::function<void()> onResetCounterAction = nullptr;
    std::function<void(profile::TypeCookieSkinEnum)> onUnlockSkinAction = nullptr;
    std::function<void(profile::TypeToolEnum)> onUnlockToolAction = nullptr;
    std::function<std::string(profile::TypeCookieSkinEnum)> onGetSkinIconFunc = nullptr;
    std::function<std::string(profile::TypeToolEnum)> onGetToolIconFunc = nullptr;
    std::function<CardBonusInfo()> onGetRewardFunc = nullptr;
    std::function<CardBonusInfo(TypeCardBonusEnum)> onGetRewardForTypeFunc = nullptr;
    std::function<profile::TypeCookieSkinEnum()> onGenerateIdUnlockSkinFunc = nullptr;
    std::function<profile::TypeToolEnum()> onGenerateIdUnlockToolFunc = nullptr;
  };

  // Configured by the screen's builder.
  engine::Handle<engine::CanvasGroup> _cardsCanvasGroup;
  std::vector<engine::Handle<CardItem>> _cardsList;
  engine::Handle<engine::CanvasGroup> _cardsEndCanvasGroup;
  std::vector<engine::Handle<CardItem>> _cardsEndList;
  engine::Handle<engine::Text> _titleText;
  std::string _titleChooseKey = "card_bonus_title";
  std::string _titleSecondKey = "cards_title_second";
  std::string _titleEndKey = "cards_title_end";
  engine::Handle<engine::CanvasGroup> _blockCanvasGroup;
  engine::Handle<engine::CanvasGroup> _nextButtonGroup;
  engine::Handle<engine::Button> _nextButton;
  engine::Handle<engine::CanvasGroup> _endButtonGroup;
  engine::Handle<engine::Button> _endButton;
  std::string _buttonClickAudioClip;
  std::string _skipClickAudioClip;
  std::string _cardClickAudioClip;
  std::string _showScreenAudioClip;
  std::string _musicScreenAudioClip;
  float _fadeSeconds = 0.5f;
  float _secondPickSummarySeconds = 1.0f;

  void Awake() override;
  void InitAction(Callbacks callbacks);
  void OnShow() override;
  void OnHide() override;
  void SelectCard(CardItem& card);
  void SetReward(CardItem& card, const CardBonusInfo& cardBonusInfo);
  void ShowStepOne();
  void StepTwo();
  void ShowStepTwo();
  void Close();
  void BackButton() override;

  int IdStep() const { return _idStep; }
  bool CanOpenCard() const { return _canOpenCard; }
  const std::vector<CardBonusInfo>& RewardList() const { return _rewardList; }
  ui::ScreenButtons Buttons() const override;

 private:
  engine::Routine StepOneRoutine();
  engine::Routine StepTwoRoutine();
  void SetTitle(const std::string& key);
  void CenterPrizes();
  void Fade(const engine::Handle<engine::CanvasGroup>& group, float to, bool interactive);

  Callbacks _callbacks;
  int _idStep = kFreePick;
  bool _canOpenCard = true;
  std::vector<CardBonusInfo> _rewardList;
  engine::RoutineHandle _step;
};

}  // namespace hc::carving
