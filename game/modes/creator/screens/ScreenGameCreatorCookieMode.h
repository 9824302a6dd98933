#pragma once
// The creator's carving page: how far the plate is on its way to the win. The back key leaves to
// the creator menu.
#include <functional>

#include "engine/core/Object.h"
#include "game/carving/level/IProgressListener.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Image;
class Text;
}  // namespace hc::engine

namespace hc::modes::creator {

class ScreenGameCreatorCookieMode : public ui::GUIScreen, public carving::IProgressListener {
 public:
  engine::Handle<engine::Image> _progressFill;  // a filled image: its amount is the progress
  engine::Handle<engine::Text> _progressText;

  using ProgressListenerChange = std::function<void(carving::IProgressListener*, bool)>;
  void InitAction(std::function<void()> onBack, ProgressListenerChange onChangeProgressListener);
  void Init() { _isInit = true; }
  void OnProgressChange(float newProgress) override;
  void Update() override;
  void BackButton() override;
  void OnDestroy() override;

  float Progress() const { return _progress; }

 private:
  std::function<void()> _onBack;
  ProgressListenerChange _progressChange;
  bool _isInit = false;
  float _progress = 0.0f;
  float _shown = 0.0f;
};

}  // namespace hc::modes::creator
