/*
 * Drives the card bonus through a free pick, an optional second pick paid for with a video, and a
 * summary of what was won. _idStep holds the stage and _canOpenCard says whether a pick is
 * accepted right now; SelectCard checks both. Each pick grants its prize immediately and records
 * it in _rewardList, so the summary only shows that list again on the end cards. The two timed
 * parts are routines that share _step, and starting one stops the other.
 */
#include "game/carving/cards/ScreenCardBonus.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsService.h"
#include "game/carving/cards/CardItem.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/profile/DataManager.h"
#include "game/util/Invoker.h"

namespace hc::carving {
namespace {

// Sets a group's state with no fade; a running fade is stopped first, or it would overwrite the
// alpha.
void Set(const engine::Handle<engine::CanvasGroup>& group, float alpha, bool interactive) {
  engine::CanvasGroup* g = group.Get();
  if (!g) return;
  engine::Tweens::KillTarget(g);
  g->SetAlpha(alpha);
  g->SetInteractable(interactive);
  g->SetBlocksRaycasts(interactive);
}

void SetShown(const engine::Handle<engine::CanvasGroup>& group, bool shown) {
  if (engine::CanvasGroup* g = group.Get()) g->GetGameObject().SetActive(shown);
}

}  // namespace

void ScreenCardBonus::Awake() {
  for (const auto& handle : _cardsList)
    if (CardItem* card = handle.Get()) card->Init([this](CardItem& picked) { SelectCard(picked); });
  for (const auto& handle : _cardsEndList)
    if (CardItem* card = handle.Get()) card->SetBlock();
  if (engine::Button* b = _nextButton.Get()) b->onClick.AddListener([this] { StepTwo(); });
  if (engine::Button* b = _endButton.Get()) b->onClick.AddListener([this] { Close(); });
  Set(_cardsCanvasGroup, 1.0f, true);
  Set(_cardsEndCanvasGroup, 0.0f, false);
  Set(_nextButtonGroup, 0.0f, false);
  Set(_endButtonGroup, 0.0f, false);
  _idStep = kFreePick;
  SetShown(_blockCanvasGroup, false);
  SetTitle(_titleChooseKey);
  _rewardList.clear();
  _canOpenCard = true;
}

void ScreenCardBonus::InitAction(Callbacks callbacks) {
  _callbacks = std::move(callbacks);
}

void ScreenCardBonus::OnShow() {
  PlayClip(_showScreenAudioClip);
  if (!_musicScreenAudioClip.empty()) engine::Sound::PlayMusic(_musicScreenAudioClip, true, 1.0f);
  _canOpenCard = _idStep != kSummary;
  if (_callbacks.onShowAction) _callbacks.onShowAction();
}

void ScreenCardBonus::OnHide() {
  if (_callbacks.onHideAction) _callbacks.onHideAction();
}

void ScreenCardBonus::SetTitle(const std::string& key) {
  if (engine::Text* title = _titleText.Get())
    title->SetText("<b>" + localization::ZLocalizationManager::Instance().GetLocalText(key) + "</b>");
}

// Clicks are switched at once while only the alpha takes time, so a group fading out stops
// responding immediately. The fade runs on real time, so a stopped game clock does not freeze the
// screen.
void ScreenCardBonus::Fade(const engine::Handle<engine::CanvasGroup>& group, float to, bool interactive) {
  engine::CanvasGroup* g = group.Get();
  if (!g) return;
  engine::Tweens::KillTarget(g);
  engine::Tweens::Fade(*g, to, _fadeSeconds).SetUnscaled();
  g->SetInteractable(interactive);
  g->SetBlocksRaycasts(interactive);
}

void ScreenCardBonus::SelectCard(CardItem& card) {
  if (!_canOpenCard || _idStep == kSummary || card.IsBlocked()) return;
  // Closed before the prize is handled, so a second card cannot open meanwhile; StepOneRoutine
  // opens it again.
  _canOpenCard = false;
  PlayClip(_cardClickAudioClip);
  SetShown(_blockCanvasGroup, true);
  if (_idStep == kFreePick) {
    // The step moves on before the routine starts, because StepOneRoutine gives up unless it finds
    // this value after its wait.
    _idStep = kVideoPick;
    // Without a callback the default prize is money with the range {0, 0}, which pays 0.
    SetReward(card, _callbacks.onGetRewardFunc ? _callbacks.onGetRewardFunc() : CardBonusInfo());
    ShowStepOne();
    // Called right after the free pick, so it happens even if the player never takes the second
    // one.
    if (_callbacks.onResetCounterAction) _callbacks.onResetCounterAction();
    return;
  }
  // The video pick: the card has already played its video.
  _idStep = kSummary;
  if (engine::CanvasGroup* next = _nextButtonGroup.Get()) {
    next->SetInteractable(false);
    next->SetBlocksRaycasts(false);
  }
  // The kind of the first prize goes to the callback, so the second draw can avoid repeating it.
  const TypeCardBonusEnum first =
      _rewardList.empty() ? TypeCardBonusEnum::Money : _rewardList.front()._typeCardBonus;
  SetReward(card,
            _callbacks.onGetRewardForTypeFunc ? _callbacks.onGetRewardForTypeFunc(first) : CardBonusInfo());
  util::Invoker::InvokeDelayed(
      *this, [this] { ShowStepTwo(); }, _secondPickSummarySeconds);
}

// Settles the concrete prize once, then shows, grants and records that same id or amount, so the
// card, the grant and the summary agree.
void ScreenCardBonus::SetReward(CardItem& card, const CardBonusInfo& info) {
  glm::ivec2 won(0);
  switch (info._typeCardBonus) {
    case TypeCardBonusEnum::Tool: {
      const auto tool = _callbacks.onGenerateIdUnlockToolFunc ? _callbacks.onGenerateIdUnlockToolFunc()
                                                              : profile::TypeToolEnum::Tool1;
      card.SetReward(_callbacks.onGetToolIconFunc ? _callbacks.onGetToolIconFunc(tool) : std::string(),
                     TypeCardBonusEnum::Tool);
      if (_callbacks.onUnlockToolAction) _callbacks.onUnlockToolAction(tool);
      won = glm::ivec2(static_cast<int>(tool));
      break;
    }
    case TypeCardBonusEnum::CookieSkin: {
      const auto skin = _callbacks.onGenerateIdUnlockSkinFunc ? _callbacks.onGenerateIdUnlockSkinFunc()
                                                              : profile::TypeCookieSkinEnum::Default;
      card.SetReward(_callbacks.onGetSkinIconFunc ? _callbacks.onGetSkinIconFunc(skin) : std::string(),
                     TypeCardBonusEnum::CookieSkin);
      if (_callbacks.onUnlockSkinAction) _callbacks.onUnlockSkinAction(skin);
      won = glm::ivec2(static_cast<int>(skin));
      break;
    }
    case TypeCardBonusEnum::Money: {
      const int amount = CardBonusInfo::RollMoney(info._helperValue);
      profile::DataManager::Instance().AddMoney(amount);
      card.SetReward(amount);
      won = glm::ivec2(amount);
      break;
    }
  }
  _rewardList.emplace_back(info._typeCardBonus, 0.0f, won);
}

void ScreenCardBonus::ShowStepOne() {
  engine::Log::Info("ShowStepOne");
  if (_step.Valid()) StopRoutine(_step);
  _step = StartRoutine(StepOneRoutine());
}

engine::Routine ScreenCardBonus::StepOneRoutine() {
  Fade(_nextButtonGroup, 0.0f, false);
  co_await engine::WaitForSecondsRealtime{_fadeSeconds};
  if (_idStep != kVideoPick) co_return;  // gone on to the summary meanwhile
  // From here a click on a remaining card plays a video before it reaches SelectCard.
  for (const auto& handle : _cardsList)
    if (CardItem* card = handle.Get())
      if (!card->IsBlocked()) card->SetShowAds(true);
  SetTitle(_titleSecondKey);
  SetShown(_blockCanvasGroup, false);
  Fade(_nextButtonGroup, 1.0f, true);
  // Opened last: before the video marks are on, a second card could be taken for free.
  _canOpenCard = true;
}

void ScreenCardBonus::StepTwo() {
  // Counts only between the two picks, so a repeated press cannot start the summary twice.
  if (_idStep != kVideoPick) return;
  PlayClip(_skipClickAudioClip);
  ShowStepTwo();
}

void ScreenCardBonus::ShowStepTwo() {
  engine::Log::Info("ShowStepTwo");
  // A video still playing for one of the cards can earn nothing after this: SelectCard refuses in
  // this step, and the card itself is blocked below.
  _idStep = kSummary;
  _canOpenCard = false;
  // The cards left face down ask for no video any more.
  for (const auto& handle : _cardsList)
    if (CardItem* card = handle.Get())
      if (!card->IsBlocked()) card->SetBlock();
  if (_step.Valid()) StopRoutine(_step);
  _step = StartRoutine(StepTwoRoutine());
}

engine::Routine ScreenCardBonus::StepTwoRoutine() {
  Fade(_nextButtonGroup, 0.0f, false);
  SetShown(_blockCanvasGroup, true);
  if (engine::CanvasGroup* summary = _cardsEndCanvasGroup.Get()) {
    summary->SetInteractable(true);
    summary->SetBlocksRaycasts(true);
  }
  for (size_t i = _rewardList.size(); i < _cardsEndList.size(); ++i)
    if (CardItem* card = _cardsEndList[i].Get()) card->GetGameObject().SetActive(false);
  // The end cards move while their group is still at alpha 0, so the shift is not seen.
  CenterPrizes();
  Fade(_cardsCanvasGroup, 0.0f, false);
  co_await engine::WaitForSecondsRealtime{_fadeSeconds};
  SetTitle(_titleEndKey);
  Fade(_cardsEndCanvasGroup, 1.0f, true);
  // Shows the recorded prizes in the order they were won. SetReward works on these blocked cards
  // because blocking stops clicks, not the flip.
  for (size_t i = 0; i < _cardsEndList.size(); ++i) {
    CardItem* card = _cardsEndList[i].Get();
    if (!card) continue;
    if (i >= _rewardList.size()) {
      card->GetGameObject().SetActive(false);
      continue;
    }
    card->GetGameObject().SetActive(true);
    const CardBonusInfo& prize = _rewardList[i];
    switch (prize._typeCardBonus) {
      case TypeCardBonusEnum::Tool:
        card->SetReward(
            _callbacks.onGetToolIconFunc
                ? _callbacks.onGetToolIconFunc(static_cast<profile::TypeToolEnum>(prize._helperValue.x))
                : std::string(),
            TypeCardBonusEnum::Tool);
        break;
      case TypeCardBonusEnum::CookieSkin:
        card->SetReward(
            _callbacks.onGetSkinIconFunc
                ? _callbacks.onGetSkinIconFunc(static_cast<profile::TypeCookieSkinEnum>(prize._helperValue.x))
                : std::string(),
            TypeCardBonusEnum::CookieSkin);
        break;
      case TypeCardBonusEnum::Money:
        card->SetReward(prize._helperValue.x);
        break;
    }
  }
  // The end button fades out of whatever it showed and in again, after the cards.
  Fade(_endButtonGroup, 0.0f, false);
  co_await engine::WaitForSecondsRealtime{_fadeSeconds};
  Fade(_endButtonGroup, 1.0f, true);
}

void ScreenCardBonus::CenterPrizes() {
  // The prizes won stand centred in the summary's row, however many there are.
  std::vector<engine::RectTransform*> row;
  for (const auto& handle : _cardsEndList)
    if (CardItem* card = handle.Get())
      if (auto* rect = card->GetGameObject().GetComponent<engine::RectTransform>()) row.push_back(rect);
  const size_t shown = _rewardList.size();
  // With no prizes, or when every card in the row is used, the layout stays as built.
  if (row.size() < 2 || shown == 0 || shown >= row.size()) return;
  glm::vec2 middle(0.0f);
  for (engine::RectTransform* rect : row) middle += rect->AnchoredPosition();
  middle /= static_cast<float>(row.size());
  // The spacing comes from the first and last cards, so the row has to be evenly spaced and in
  // order.
  const glm::vec2 step =
      (row.back()->AnchoredPosition() - row.front()->AnchoredPosition()) / static_cast<float>(row.size() - 1);
  // Four cards at x -300, -100, 100 and 300 give a middle of 0 and a step of 200: two prizes land
  // at -100 and 100, a single one at 0.
  for (size_t i = 0; i < shown; ++i)
    row[i]->SetAnchoredPosition(middle +
                                step * (static_cast<float>(i) - static_cast<float>(shown - 1) * 0.5f));
}

void ScreenCardBonus::Close() {
  if (!IsShowed()) return;
  PlayClip(_buttonClickAudioClip);
  Hide();
  ads::AdsService::Instance().ShowInterstitial(ads::InterstitialType::Interstitial);
}

void ScreenCardBonus::BackButton() {
  // Between the picks, going back acts like the next button and leads to the summary, so the prize
  // already won is still shown; in the other steps it closes the screen.
  if (_idStep == kVideoPick)
    StepTwo();
  else
    Close();
}

ui::ScreenButtons ScreenCardBonus::Buttons() const {
  ui::ScreenButtons buttons = {{"nextButton", _nextButton.Get()}, {"endButton", _endButton.Get()}};
  static constexpr std::string_view kCardNames[] = {"card0", "card1", "card2", "card3", "card4"};
  // There are names for five cards; the second bound keeps a longer list from reading past the
  // array, and the extra cards are not listed.
  for (size_t i = 0; i < _cardsList.size() && i < std::size(kCardNames); ++i)
    if (CardItem* card = _cardsList[i].Get()) buttons.push_back({kCardNames[i], card->_selectButton.Get()});
  return buttons;
}

}  // namespace hc::carving
