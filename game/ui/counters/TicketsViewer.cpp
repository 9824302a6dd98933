/*
 * Shows the profile's ticket count and controls a button that passes the count to a callback. The
 * label follows through the changer, while the button follows the real count at once. Init stores
 * the callback, registers with the profile and wires the button; OnDestroy ends the registration.
 */
#include "game/ui/counters/TicketsViewer.h"

#include "engine/audio/SoundSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/DataManager.h"

namespace hc::ui {

void TicketsViewer::Init(std::function<void(int tickets)> onOpenTicketMessageAction) {
  // Stored before CheckButton runs below, because without an action the button is made
  // non-interactive.
  OnOpenTicketMessageAction = std::move(onOpenTicketMessageAction);
  auto& data = profile::DataManager::Instance();
  _smoothIntChanger.Init(data.Tickets());
  Show();
  data.AddTicketsListener(this);
  _listening = true;
  if (engine::Button* button = _openTicketMessageButton.Get()) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { OpenTicketMessage(); });
  }
  CheckButton(data.Tickets());
}

void TicketsViewer::UpdateTickets() {
  if (_smoothIntChanger.UpdateValue()) Show();
}

void TicketsViewer::OnTicketsChange(int newTicket) {
  if (_isFastCounter) {
    _smoothIntChanger.Init(newTicket);
    Show();
  } else {
    _smoothIntChanger.SetNewValue(newTicket);
  }
  // Uses the new count, not the shown one: on a drop from 3 to 0 the button can open while the
  // label still counts down.
  CheckButton(newTicket);
}

void TicketsViewer::CheckButton(int ticket) {
  if (engine::Button* button = _openTicketMessageButton.Get())
    button->SetInteractable(OnOpenTicketMessageAction && (!_isOnlyZeroButton || ticket <= 0));
}

void TicketsViewer::OpenTicketMessage() {
  if (!_buttonClickAudioClip.empty()) engine::Sound::PlayEffect(_buttonClickAudioClip);
  // The callback gets the profile's count at the moment of the press, which may differ from the
  // number on the label.
  if (OnOpenTicketMessageAction) OnOpenTicketMessageAction(profile::DataManager::Instance().Tickets());
}

void TicketsViewer::OnDestroy() {
  if (_listening && profile::DataManager::IsAwake())
    profile::DataManager::Instance().RemoveTicketsListener(this);
  _listening = false;
}

void TicketsViewer::Show() {
  if (engine::Text* text = _ratingText.Get()) text->SetText(std::to_string(_smoothIntChanger.CurValue()));
}

}  // namespace hc::ui
