#pragma once
// The sticker level's play page: the clock and how much of the plate is gone. The back key goes
// back to the main mode.
#include <functional>

#include "engine/core/Object.h"
#include "game/carving/level/IProgressListener.h"
#include "game/modes/sticker/ITimeLevelListener.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Image;
class Text;
}  // namespace hc::engine

namespace hc::modes::sticker {

class ScreenGameStickerMode : public ui::GUIScreen,
                              public ITimeLevelListener,
                              public carving::IProgressListener {
 public:
  engine::Handle<engine::Text> _timerText;
  engine::Handle<engine::Image> _progressFill;  // a filled image: its amount is the progress
  engine::Handle<engine::Text> _progressText;

  using ProgressListenerChange = std::function<void(carving::IProgressListener*, bool)>;
  using TimeListenerChange = std::function<void(ITimeLevelListener*, bool)>;
  void InitAction(std::function<void()> onBack, ProgressListenerChange progress, TimeListenerChange time);
  void Init(float timeLevel);
  void OnTimerUpdate(float seconds) override;
  void OnProgressChange(float newProgress) override;
  void BackButton() override;
  void OnDestroy() override;

  bool IsInit() const { return _isInit; }
  float Progress() const { return _progress; }

 private:
  std::function<void()> _onBack;
  ProgressListenerChange _progressChange;
  TimeListenerChange _timeChange;
  bool _isInit = false;
  float _progress = 0.0f;
};

}  // namespace hc::modes::sticker
