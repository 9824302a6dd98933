#pragma once
// An on/off switch: each click flips it and tells onValueChanged; the check graphic shows while on.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace hc::engine {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  // Notifies only on a change.
  void SetIsOn(bool on);
  // For screens that show stored settings without re-saving them.
  void SetIsOnWithoutNotify(bool on);
  Graphic* CheckGraphic() const { return check_.Get(); }
  void SetCheckGraphic(Graphic* g);

  void OnPointerClick(PointerEventData& e) override;

 private:
  void RefreshCheck();
  Handle<Graphic> check_;
  bool isOn_ = true;
};

}  // namespace hc::engine
