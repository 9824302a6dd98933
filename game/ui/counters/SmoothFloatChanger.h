#pragma once
// The shown value of the progress bar: each step covers a fifteenth of the distance left.
namespace hc::ui {

class SmoothFloatChanger {
 public:
  // Closer than this the value lands on its target. A fifteenth of the rest never reaches it, so
  // without a floor the bar would move by invisible amounts for ever.
  static constexpr float kArrive = 1e-4f;

  void Init(float value) { _curValue = _newValue = value; }
  void SetNewValue(float value) { _newValue = value; }
  float CurValue() const { return _curValue; }
  // One step toward the target; false when it was there already.
  bool UpdateValue();

 private:
  float _curValue = 0.0f;
  float _newValue = 0.0f;
};

}  // namespace hc::ui
