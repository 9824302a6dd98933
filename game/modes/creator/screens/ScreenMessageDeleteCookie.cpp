#include "game/modes/creator/screens/ScreenMessageDeleteCookie.h"

#include "engine/ui/Button.h"

namespace hc::modes::creator {

void ScreenMessageDeleteCookie::Awake() {
  if (_deleteButton) _deleteButton->onClick.AddListener([this] { Delete(); });
  if (_closeButton) _closeButton->onClick.AddListener([this] { Close(); });
}

void ScreenMessageDeleteCookie::InitAction(std::function<void(const profile::CreateCookieData&)> onDelete,
                                           std::function<void()> onAfterDelete,
                                           std::function<void()> onClose) {
  _onDelete = std::move(onDelete);
  _onAfterDelete = std::move(onAfterDelete);
  _onClose = std::move(onClose);
}

// Taps that land while the question shrinks away are not answers: a second delete would take the
// design the grid now shows in that place.
void ScreenMessageDeleteCookie::Delete() {
  if (!IsShowed()) return;
  PlayClip(_buttonClickAudioClip);
  if (!_onDelete) return;
  _onDelete(_createCookieData);
  if (_onAfterDelete) _onAfterDelete();
}

void ScreenMessageDeleteCookie::Close() {
  if (!IsShowed()) return;
  PlayClip(_buttonClickAudioClip);
  if (_onClose) _onClose();
}

}  // namespace hc::modes::creator
