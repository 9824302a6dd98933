#pragma once
// An on/off switch: each click flips it and tells onValueChanged; the check graphic shows while on.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace hc::engine {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;

  bool IsOn() const { return _isOn; }
  // Notifies only on a change.
  void SetIsOn(bool on);
  // For screens that show stored settings without re-saving them.
  void SetIsOnWithoutNotify(bool on);
  Graphic* CheckGraphic() const { return _check.Get(); }
  void SetCheckGraphic(Graphic* g);

  void OnPointerClick(PointerEventData& e) override;

 private:
  void RefreshCheck();
  Handle<Graphic> _check;
  bool _isOn = true;
};

}  // namespace hc::engine
