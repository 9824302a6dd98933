#pragma once
// The battle tickets as a plain number, counting toward each change, with an optional button that
// opens the "not enough tickets" message (interactive only at zero tickets when so configured). A
// plain record inside its screen; it listens to the profile from Init to OnDestroy.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/profile/ITicketsListener.h"
#include "game/ui/counters/SmoothInt64Changer.h"

namespace hc::engine {
class Button;
class Text;
}  // namespace hc::engine

namespace hc::ui {

class TicketsViewer : public profile::ITicketsListener {
 public:
  std::function<void(int tickets)> OnOpenTicketMessageAction;
  engine::Handle<engine::Button> _openTicketMessageButton;
  engine::Handle<engine::Text> _ratingText;  // the ticket label
  bool _isFastCounter = false;
  bool _isOnlyZeroButton = false;
  std::string _buttonClickAudioClip;

  TicketsViewer() = default;
  TicketsViewer(const TicketsViewer&) = delete;  // the profile holds its address
  TicketsViewer& operator=(const TicketsViewer&) = delete;

  void Init(std::function<void(int tickets)> onOpenTicketMessageAction);
  void UpdateTickets();
  void OnTicketsChange(int newTicket) override;
  void CheckButton(int ticket);
  void OpenTicketMessage();
  void OnDestroy();

  std::int64_t ShownValue() const { return _smoothIntChanger.CurValue(); }

 private:
  void Show();

  SmoothInt64Changer _smoothIntChanger;
  bool _listening = false;
};

}  // namespace hc::ui
