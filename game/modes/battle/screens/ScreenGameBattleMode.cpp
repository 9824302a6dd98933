/*
 * Keeps the race display up to date and ties its two progress viewers to the level's progress
 * lists. InitAction stores the callbacks and hands both viewers over as listeners; Init fills in
 * the names and lets the progress viewers start updating. Update then drives the layout and the
 * viewers from frame to frame. OnDestroy takes the listeners out again through the same callbacks
 * that added them.
 */
#include "game/modes/battle/screens/ScreenGameBattleMode.h"

#include "engine/core/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/ZLocalizationManager.h"

namespace hc::modes::battle {

void ScreenGameBattleMode::Awake() {
  _ratingViewer.Init();
}

void ScreenGameBattleMode::InitAction(Callbacks callbacks) {
  // Listeners registered by an earlier call would be left in the level's lists.
  Unlisten();
  // The old listeners leave through the stored callbacks, so Unlisten has to run before these are
  // replaced.
  OnBackAction = std::move(callbacks.onBackAction);
  OnChangeProgressListenerAction = std::move(callbacks.onChangeProgressListenerAction);
  OnChangeProgressBotListenerAction = std::move(callbacks.onChangeProgressBotListenerAction);
  _ticketsViewer.Init(std::move(callbacks.onOpenTicketMessageAction));
  base::IProgressListener* player = _progressPlayerViewer.Init(0.0f);
  base::IProgressListener* bot = _progressBotViewer.Init(0.0f);
  // True adds the listener to the level's list; Unlisten passes false to take it out.
  if (OnChangeProgressListenerAction) OnChangeProgressListenerAction(player, true);
  if (OnChangeProgressBotListenerAction) OnChangeProgressBotListenerAction(bot, true);
  _listening = true;
}

void ScreenGameBattleMode::Init(const std::string& namePlayer, const std::string& nameBot) {
  // The player's name is whatever they typed: shown as text, never read as markup.
  if (engine::Text* player = _playerNameText.Get()) {
    player->SetRichText(false);
    player->SetText(namePlayer);
  }
  if (engine::Text* bot = _botNameText.Get())
    bot->SetText(localization::ZLocalizationManager::Instance().GetLocalText(nameBot));
  _isInit = true;
}

void ScreenGameBattleMode::Place() {
  // A square screen counts as portrait: 1000 x 1000 gives 0, 1001 x 1000 gives 1.
  const int landscape = engine::Application::ScreenWidth() > engine::Application::ScreenHeight() ? 1 : 0;
  // The field starts at -1, which matches neither shape, so the first call places the elements.
  if (landscape == _landscape) return;
  _landscape = landscape;
  for (const SplitPlacement& p : _splitPlacements)
    if (engine::RectTransform* rect = p.rect.Get()) {
      rect->Place(landscape ? p.landscapeAnchor : p.portraitAnchor,
                  landscape ? p.landscapePosition : p.portraitPosition,
                  landscape ? p.landscapeSize : p.portraitSize);
      rect->SetPivot({0.5f, 0.5f});
    }
}

void ScreenGameBattleMode::Update() {
  Place();
  if (_isInit) {
    _progressPlayerViewer.UpdateProgress();
    _progressBotViewer.UpdateProgress();
  }
  _ratingViewer.UpdateRating();
  _ticketsViewer.UpdateTickets();
}

void ScreenGameBattleMode::OnDestroy() {
  _ratingViewer.OnDestroy();
  _ticketsViewer.OnDestroy();
  Unlisten();
}

void ScreenGameBattleMode::Unlisten() {
  // Makes the call harmless before the first InitAction and when repeated.
  if (!_listening) return;
  if (OnChangeProgressListenerAction)
    OnChangeProgressListenerAction(_progressPlayerViewer.OnDestroyProgress(), false);
  if (OnChangeProgressBotListenerAction)
    OnChangeProgressBotListenerAction(_progressBotViewer.OnDestroyProgress(), false);
  _listening = false;
}

void ScreenGameBattleMode::BackButton() {
  PlayClip(_buttonClickAudioClip);
  if (OnBackAction) OnBackAction();
}

}  // namespace hc::modes::battle
