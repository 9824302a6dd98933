/*
 * Stages the search for an opponent as one routine: two panels appear, a wait passes, the title
 * fades over to its found text, the opponent's name appears and the load callback runs. Init
 * supplies the names, the wait and that callback, so it belongs before the show. OnShow starts the
 * routine afresh and OnHide stops it, so hiding the screen before the end keeps the battle from
 * loading.
 */
#include "game/modes/battle/screens/ScreenFoundBot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/ui/screens/AppearObject.h"

namespace hc::modes::battle {
namespace {

std::string Localized(const std::string& key) {
  return localization::ZLocalizationManager::Instance().GetLocalText(key);
}

void HideAtOnce(const engine::Handle<ui::AppearObject>& panel) {
  if (ui::AppearObject* p = panel.Get()) p->HideForce(false);
}

}  // namespace

void ScreenFoundBot::Awake() {
  SetTitle(_keyTitleFounding);
}

// A wait of 90 becomes 60, while -3 and NaN both fail the comparison and become 0.
void ScreenFoundBot::Init(Setup setup) {
  if (engine::Text* player = _playerText.Get()) player->SetText(setup.namePlayer);
  // The opponent's name is a localization key, while the player's is shown as given.
  if (engine::Text* bot = _botText.Get()) bot->SetText(Localized(setup.nameBot));
  // A negative or broken wait from a hand-made configuration would hang or skip the search.
  _waitTime = setup.waitTime > 0.0f ? std::min(setup.waitTime, 60.0f) : 0.0f;
  OnLoadLevelAction = std::move(setup.onLoadLevelAction);
}

void ScreenFoundBot::SetTitle(const std::string& key) {
  if (engine::Text* title = _titleText.Get()) title->SetText(Localized(key));
}

void ScreenFoundBot::OnShow() {
  if (_search.Valid()) StopRoutine(_search);
  _search = StartRoutine(Search());
}

void ScreenFoundBot::OnHide() {
  if (_search.Valid()) StopRoutine(_search);
  _search = {};
}

engine::Routine ScreenFoundBot::Search() {
  _isFound = false;
  SetTitle(_keyTitleFounding);
  if (engine::CanvasGroup* title = _titleCanvasGroup.Get()) title->SetAlpha(1.0f);
  // An earlier run may have left these showing, so they are hidden before they appear again.
  HideAtOnce(_playerFoundAppearObject);
  HideAtOnce(_botFoundAppearObject);
  HideAtOnce(_botNameAppearObject);
  if (ui::AppearObject* p = _playerFoundAppearObject.Get()) p->Appear(false, true);
  if (ui::AppearObject* p = _botFoundAppearObject.Get()) p->Appear(false, true);
  co_await engine::WaitForSecondsRealtime{kPanelsSeconds};
  co_await engine::WaitForSecondsRealtime{_waitTime};

  // The fade's callback may run after this screen is gone, so it checks a handle instead of
  // capturing this.
  engine::Handle<ScreenFoundBot> self(this);
  if (engine::CanvasGroup* title = _titleCanvasGroup.Get()) {
    engine::Tweens::KillTarget(title);
    engine::Tweens::Fade(*title, 0.0f, kTitleFadeSeconds).SetUnscaled().OnComplete([self] {
      ScreenFoundBot* live = self.Get();
      if (!live) return;
      live->SetTitle(live->_keyTitleFound);
      if (engine::CanvasGroup* group = live->_titleCanvasGroup.Get())
        engine::Tweens::Fade(*group, 1.0f, kTitleFadeSeconds).SetUnscaled();
    });
  } else {
    SetTitle(_keyTitleFound);
  }
  // The routine does not wait for the title: this is set while the old text is still fading out.
  _isFound = true;
  if (ui::AppearObject* p = _botFoundAppearObject.Get()) p->Hide(false);
  co_await engine::WaitForSecondsRealtime{kFoundSeconds};

  if (ui::AppearObject* p = _botNameAppearObject.Get()) p->Appear(false, true);
  co_await engine::WaitForSecondsRealtime{kNameSeconds};
  // Cleared before the load, which may hide this screen: OnHide would otherwise stop the routine
  // that is making the call.
  _search = {};
  // Once: the battle loads a single time however the screen is shown again meanwhile.
  if (auto load = std::move(OnLoadLevelAction)) {
    // A moved-from std::function is not guaranteed to be empty. Clearing it before the call also
    // keeps any callback that load() itself sets.
    OnLoadLevelAction = nullptr;
    load();
  }
}

}  // namespace hc::modes::battle
