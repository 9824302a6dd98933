#pragma once
// The sticker schedule of the main scene: one sticker is the target at a time; a win closes the
// door until the waiting period ends, and every period end moves the target on to the next sticker
// not yet owned, won or not. The period end lives in the profile so it survives restarts.
#include <chrono>
#include <ctime>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "game/modes/sticker/IStickerUnlockingListener.h"
#include "game/modes/sticker/StickerConfig.h"

namespace hc::modes::sticker {

class StickerController : public engine::Component {
 public:
  // The configuration must outlive the controller (it is a loaded asset).
  void Init(const StickerConfig* stickerConfig);
  // Init with the shipped collection, kept by the controller; false (logged) when it can't be read.
  bool InitFromContent();

  bool IsCanPlayMode() const { return !_skinUnlock; }
  bool IsAllStickerUnlock() const;
  // The current target's picture; empty when the collection does not hold it.
  std::string GetUnlockSticker() const;
  bool IsTimerRunning() const { return _initialTimer; }
  std::time_t NextModeUnlock() const { return _nextModeUnlockDateTime; }

  void LoadStickerMode();
  void OnLoadStickerMode() { LoadStickerMode(); }

  void AddStickerListener(IStickerUnlockingListener* listener) { _stickerUnlockingListeners.Add(listener); }
  void RemoveStickerListener(IStickerUnlockingListener* listener) {
    _stickerUnlockingListeners.Remove(listener);
  }

  void FixedUpdate() override { Tick(); }
  // One schedule step against the wall clock (the physics step calls it).
  void Tick();

 private:
  void ResetTime();
  void ResetIdUnlock();
  void UpdateTimeNextStickerUnlock();
  int DatasetSize() const;

  const StickerConfig* _stickerConfig = nullptr;
  StickerConfig _ownConfig;
  bool _skinUnlock = false;
  bool _initialTimer = false;
  std::time_t _nextModeUnlockDateTime = 0;
  engine::ListenerList<IStickerUnlockingListener> _stickerUnlockingListeners;
};

}  // namespace hc::modes::sticker
