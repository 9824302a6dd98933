/*
 * Runs the sticker schedule from three profile values: the current target, the flag saying it was
 * won, and the end of the waiting period. Init restores them, then Tick compares the stored end
 * with the wall clock and either reports the remaining time to the listeners or starts a new
 * period. A new period picks the next target, opens the mode, stores a new end and announces it.
 * _skinUnlock mirrors the profile's won flag, and _initialTimer stays false while there is nothing
 * to count down.
 */
#include "game/modes/sticker/StickerController.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/WallClock.h"
#include "game/core/GameManager.h"
#include "game/modes/sticker/StickerPeriodText.h"
#include "game/profile/DataManager.h"
#include "game/services/FirebaseAnalytics.h"

namespace hc::modes::sticker {
namespace {

profile::DataManager& Data() {
  return profile::DataManager::Instance();
}

std::time_t WaitSeconds(const StickerConfig& config) {
  return static_cast<std::time_t>(config._timeWaitMode);
}

}  // namespace

int StickerController::DatasetSize() const {
  return _stickerConfig ? static_cast<int>(_stickerConfig->_stickerInformationDataset.size()) : 0;
}

void StickerController::Init(const StickerConfig* stickerConfig) {
  _stickerConfig = stickerConfig;
  _initialTimer = false;
  _skinUnlock = Data().PlayerData().StickerModeData.IsCompleteUnlocking;
  if (!_stickerConfig || DatasetSize() == 0) {
    engine::Log::Error("[Sticker Controller] No sticker configuration: the mode stays closed");
    // Treating the target as already won makes IsCanPlayMode false, and with _initialTimer false
    // Tick does nothing.
    _skinUnlock = true;
    return;
  }
  // With the whole collection owned no period is started, so the timer stays off.
  if (IsAllStickerUnlock()) return;
  ResetTime();
  if (_skinUnlock) return;
  const int current = Data().GetCurrentUnlockingSticker();
  // An open door needs a target that can be won, so one that is unlisted or already owned is
  // replaced now. While the door is closed the target is left alone, because the period end moves
  // it.
  if (!_stickerConfig->Find(current) || Data().CheckIsUnlockSticker(current)) ResetIdUnlock();
}

bool StickerController::InitFromContent() {
  auto config = engine::Resources::Load<StickerConfig>(StickerConfig::kResource);
  // The configuration moves into the member first, since Init keeps only a pointer and the local
  // one ends with this call.
  if (config) _ownConfig = std::move(*config);
  Init(config ? &_ownConfig : nullptr);
  return config.has_value();
}

bool StickerController::IsAllStickerUnlock() const {
  if (!_stickerConfig) return false;
  // Owned stickers the collection no longer lists do not count towards it.
  int owned = 0;
  for (const auto& entry : _stickerConfig->_stickerInformationDataset)
    owned += Data().CheckIsUnlockSticker(static_cast<int>(entry._typeCookieSticker));
  // An empty collection counts as complete, which is why Init tests for one beforehand.
  return owned >= DatasetSize();
}

std::string StickerController::GetUnlockSticker() const {
  if (!_stickerConfig) return {};
  const auto* entry = _stickerConfig->Find(Data().GetCurrentUnlockingSticker());
  return entry ? entry->_stickerSprite : std::string{};
}

void StickerController::LoadStickerMode() {
  auto& game = core::GameManager::Instance();
  game.SetNeedSkipMenu(false);
  game.LoadStickerMode();
  if (services::FirebaseAnalytics::IsAwake())
    services::FirebaseAnalytics::Instance().SendLogLoadStickerMode();
}

void StickerController::ResetTime() {
  const std::string& stored = Data().PlayerData().StickerModeData.TimeNextStickerUnlock;
  engine::Log::Info("TimeNextStickerMode: " + stored);
  const std::time_t now = engine::WallClock::Now();
  // A first run stores a full period before parsing, so an empty value is not reported as a parse
  // error.
  if (stored.empty())
    Data().SetTimeNextStickerUnlock(StickerPeriodText::Format(now + WaitSeconds(*_stickerConfig)));
  std::string error;
  auto parsed = StickerPeriodText::Parse(Data().PlayerData().StickerModeData.TimeNextStickerUnlock, &error);
  // No period lasts longer than one wait from now: a stored end further out was written by a
  // wrong clock or a bad file, and trusting it would keep the door shut for that long.
  if (parsed && *parsed > now + WaitSeconds(*_stickerConfig)) {
    error = "the period end lies beyond one waiting period";
    parsed.reset();
  }
  if (parsed) {
    _nextModeUnlockDateTime = *parsed;
    // An end read in an older form is written back in the fixed one.
    const std::string fixed = StickerPeriodText::Format(*parsed);
    if (fixed != Data().PlayerData().StickerModeData.TimeNextStickerUnlock)
      Data().SetTimeNextStickerUnlock(fixed);
  } else {
    _nextModeUnlockDateTime = now + WaitSeconds(*_stickerConfig);
    Data().SetTimeNextStickerUnlock(StickerPeriodText::Format(_nextModeUnlockDateTime));
    engine::Log::Error("[Sticker Controller] Error parse. " + error);
  }
  _initialTimer = true;
}

void StickerController::ResetIdUnlock() {
  if (!_stickerConfig || IsAllStickerUnlock()) return;
  const int size = DatasetSize();
  const int current = Data().GetCurrentUnlockingSticker();
  // A target outside the collection starts the search at its first entry.
  int index = current >= 0 && current < size ? current : size - 1;
  // The search begins after the current target and wraps around, reaching the current one last.
  // With five entries and target 3 the order is 4, 0, 1, 2, 3.
  for (int looked = 0; looked < size; ++looked) {
    index = (index + 1) % size;
    const int sticker = static_cast<int>(
        _stickerConfig->_stickerInformationDataset[static_cast<std::size_t>(index)]._typeCookieSticker);
    if (!Data().CheckIsUnlockSticker(sticker)) {
      Data().SetCurrentUnlockingSticker(sticker);
      break;
    }
  }
  // Both copies of the flag are cleared together; the profile's copy is what the next Init reads.
  _skinUnlock = false;
  Data().SetIsCompleteUnlocking(false);
}

void StickerController::UpdateTimeNextStickerUnlock() {
  if (IsAllStickerUnlock()) {
    _initialTimer = false;
    _stickerUnlockingListeners.Notify([](IStickerUnlockingListener& l) { l.OnUnlockingAllStickers(); });
    return;
  }
  ResetIdUnlock();
  // The new end must be stored before ResetTime, which reads it back from the profile. With the
  // old one still there, the next Tick would find the period over again.
  Data().SetTimeNextStickerUnlock(
      StickerPeriodText::Format(engine::WallClock::Now() + WaitSeconds(*_stickerConfig)));
  ResetTime();
  const bool canPlay = !_skinUnlock;
  // Read after ResetIdUnlock, so listeners get the new target's picture.
  const std::string icon = GetUnlockSticker();
  _stickerUnlockingListeners.Notify(
      [&](IStickerUnlockingListener& l) { l.OnCanPlayModeSticker(canPlay, icon); });
}

void StickerController::Tick() {
  if (!_initialTimer || !_stickerConfig) return;
  const auto remaining = std::chrono::seconds(_nextModeUnlockDateTime - engine::WallClock::Now());
  if (remaining <= std::chrono::seconds::zero()) {
    UpdateTimeNextStickerUnlock();
    return;
  }
  _stickerUnlockingListeners.Notify([&](IStickerUnlockingListener& l) { l.OnTimerUpdate(remaining); });
}

}  // namespace hc::modes::sticker
