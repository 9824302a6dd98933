#pragma once
// Holds the live profile, reads and writes its file, and is the only way the rest of the game
// reads or changes progress, currencies and settings.
//
// Saving: `Save` writes at once; `SetDataDirty` writes once, one second of game time after the
// first change, so a burst of changes costs one write, and that write goes to the background
// writer. A pending write is flushed, and the background one waited for, when the application is
// paused, loses focus or quits, so a change just before the end is not lost.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ListenerList.h"
#include "game/base/Singleton.h"
#include "game/base/TypeGameEnum.h"
#include "game/profile/AchievementNames.h"
#include "game/profile/DefaultProfile.h"
#include "game/profile/GameData.h"
#include "game/profile/TypeCookieSkinEnum.h"
#include "game/profile/TypeLanguageEnum.h"
#include "game/profile/TypeSkinEnum.h"
#include "game/profile/TypeToolEnum.h"
#include "game/profile/TypeUpgradeEnum.h"
#include "game/profile/TypeVisualEnum.h"

namespace hc::profile {

class IMoneyListener;
class ITicketsListener;
class IRatingListener;
class ILanguageListener;

class DataManager : public base::Singleton<DataManager> {
 public:
  static constexpr int kMaxUnlockToolAds = profile::PlayerData::kUnlockToolAds.max;
  static constexpr int kMaxCardCounter = profile::PlayerData::kCounterToCardBonus.max;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // ---- the file -------------------------------------------------------------------------------
  void Init(const std::string& profileName, bool clearProfileOnStart,
            std::shared_ptr<DefaultProfile> defaultProfile, const std::string& instanceLanguage);
  void Load();
  void Clear();
  bool Save();
  void SetDataDirty();
  void DefferSave();
  void DeleteSave();
  void CheckFirstSession();
  void UpdateRuntimeByLoadedData();
  // Writes a pending deferred save now and waits until every save asked for is on disk.
  void FlushPendingSave();
  // Writes the profile now through the background writer, in place of a deferred save still to
  // come: a moment worth keeping (a level won) without its frame paying for the fsyncs.
  void SaveSoon();

  GameData& GetCurrentData() { return _data; }
  profile::PlayerData& PlayerData() { return _data.PlayerData; }
  std::filesystem::path FilePath() const;
  bool IsDataDirty() const { return _dataDirty; }
  const std::string& ProfileName() const { return _profileName; }

  // ---- listeners ------------------------------------------------------------------------------
  void AddMoneyListener(IMoneyListener* listener);
  void RemoveMoneyListener(IMoneyListener* listener);
  void AddTicketsListener(ITicketsListener* listener);
  void RemoveTicketsListener(ITicketsListener* listener);
  void AddRatingListener(IRatingListener* listener);
  void RemoveRatingListener(IRatingListener* listener);
  void AddLanguageListener(ILanguageListener* listener);
  void RemoveLanguageListener(ILanguageListener* listener);

  // ---- currencies -----------------------------------------------------------------------------
  std::int64_t Money() const { return _data.PlayerData.Money; }
  void SetMoney(std::int64_t money);
  void AddMoney(std::int64_t money);
  bool CheckForSpend(std::int64_t money) const { return Money() >= money; }
  bool SpendMoney(std::int64_t money);
  int Tickets() const { return _data.PlayerData.BattleModeData.Tickets; }
  void SetTickets(int tickets);
  void AddTickets(int tickets);
  bool CheckForSpendTickets(int tickets) const { return Tickets() >= tickets; }
  bool SpendTickets(int tickets);
  std::int64_t RatingPlayer() const { return _data.PlayerData.BattleModeData.RatingPlayer; }
  void SetRating(std::int64_t changeRating);
  void AddRating(std::int64_t score);

  // ---- levels and mini-games ------------------------------------------------------------------
  int LastLevel() const { return _data.PlayerData.IdLastLevel; }
  void SetIdLevel(int id);
  void LevelUp();
  void LevelUpMiniGame();

  // ---- tools, skins, cookie skins, upgrades -----------------------------------------------------
  bool CheckLockTool(TypeToolEnum tool) const;
  void UnlockTool(TypeToolEnum tool);
  void SetCurrentTool(TypeToolEnum tool);
  void CountAddUnlockToolAds(int add);
  bool CheckLockSkin(TypeSkinEnum skin) const;
  void UnlockSkin(TypeSkinEnum skin);
  void SetCurrentSkin(TypeSkinEnum skin);
  bool CheckLockCookieSkin(TypeCookieSkinEnum skin) const;
  void UnlockCookieSkin(TypeCookieSkinEnum skin);
  void SetCurrentCookieSkin(TypeCookieSkinEnum skin);
  void SetTargetIdUnlockCookieSkin(int id);
  void AddedPercentUnlockCookieSkin(float addPercent);
  // The reference stays valid until the upgrade list grows again. An upgrade that cannot be kept
  // (no known type, or the list is full) gets a level-0 record that is not saved.
  UpgradeData& GetInfoUpgrade(TypeUpgradeEnum type);
  int GetLevelUpgrade(TypeUpgradeEnum type) { return GetInfoUpgrade(type).Level; }
  void LevelUpUpgrade(TypeUpgradeEnum type);

  // ---- achievements and card bonus --------------------------------------------------------------
  void AddGetAchievement(AchievementNames name, bool autoSave);
  bool IsGetAchievement(AchievementNames name) const;
  void ChangeCardCounter(int addCount, bool autoSave);
  bool CanCardBonus() const { return _data.PlayerData.CounterToCardBonus <= 0; }
  void SetCardCounter(int counter, bool autoSave);

  // ---- modes and locations --------------------------------------------------------------------
  int HalloweenModeLastLevel() const { return _data.PlayerData.HalloweenModeData.IdLastLevel; }
  void SetIdHalloweenModeLevel(int id);
  void HalloweenModeLevelUp();
  bool IsCompleteFirstHalloweenMode() const { return _data.PlayerData.HalloweenModeData.IsCompleteFirstMode; }
  void CompleteFirstHalloweenMode();
  int ChristmasModeLastLevel() const { return _data.PlayerData.ChristmasModeData.IdLastLevel; }
  void SetIdChristmasModeLevel(int id);
  void ChristmasModeLevelUp();
  bool IsCompleteFirstChristmasMode() const { return _data.PlayerData.ChristmasModeData.IsCompleteFirstMode; }
  void CompleteFirstChristmasMode();
  base::TypeGameEnum CurrentModeGame() const { return _data.PlayerData.ModeGameData.CurrentModeGame; }
  void SetGameMode(base::TypeGameEnum typeGame);
  void UnlockLocation(TypeVisualEnum visual);
  void SetCurrentLocation(TypeVisualEnum visual);
  bool CheckLockLocation(TypeVisualEnum visual) const;
  void ChangeCounterToLocation(int value);
  void SetCounterToLocation(int value);

  // ---- cookie creator ---------------------------------------------------------------------------
  std::vector<CreateCookieData>& GetCreateCookieDataset() { return Creator().CreateCookieDataset; }
  bool IsFirstCookieCreated() const { return Creator().IsFirstCookieCreated; }
  void CompleteCreatedFirstCookie();
  const std::optional<CreateCookieData>& GetLastPlayCreateCookieData() const {
    return Creator().LastPlayCreateCookieData;
  }
  void SetLastCookie(const CreateCookieData& data);
  void AddCookieCreate(const CreateCookieData& data);
  void RemoveCookieCreate(const CreateCookieData& data);
  bool CheckUnlockBaseCookieCreate(TypeBaseCookieEnum type) const;
  void UnlockBaseCookieCreate(TypeBaseCookieEnum type);
  bool CheckUnlockMainBackCookieCreate(TypeMainBackCookieEnum type) const;
  void UnlockMainBackCookieCreate(TypeMainBackCookieEnum type);
  bool CheckUnlockCenterBackCookieCreate(TypeCenterBackCookieEnum type) const;
  void UnlockCenterBackCookieCreate(TypeCenterBackCookieEnum type);
  bool IsCompleteFirstCookieCreateMode() const { return Creator().IsCompleteFirstMode; }
  void CompleteFirstCookieCreateMode();

  // ---- battle and sticker modes -----------------------------------------------------------------
  const std::string& GetNickName() const { return _data.PlayerData.BattleModeData.NickName; }
  void SetNickName(const std::string& nickName);
  void SetIdNameBot(int idBot);
  void WinBattleGame();
  int GetCurrentUnlockingSticker() const { return _data.PlayerData.StickerModeData.CurrentUnlockingSticker; }
  void SetCurrentUnlockingSticker(int sticker);
  void UnlockSticker(int id);
  bool CheckIsUnlockSticker(int sticker) const;
  void SetIsCompleteUnlocking(bool isComplete);
  void SetTimeNextStickerUnlock(const std::string& time);

  // ---- settings, ads and rate-us --------------------------------------------------------------
  bool Vibration() const { return _data.Vibration; }
  void SetVibrationValue(bool value, bool autoSave);
  float SoundValue() const { return _data.SoundValue; }
  void SetSoundValue(float value, bool autoSave);
  float MusicValue() const { return _data.MusicValue; }
  void SetMusicValue(float value, bool autoSave);
  void SetLanguage(TypeLanguageEnum language, bool autoSave);
  bool IsAdsDisabled() const { return _data.PlayerData.adsDisabled; }
  void DisableAds();
  void SetRateUs();

 private:
  SaveCookieCreateData& Creator() { return _data.CreateData.CookieCreateData; }
  const SaveCookieCreateData& Creator() const { return _data.CreateData.CookieCreateData; }
  // Reads the file into _data; false when it is missing or unreadable (an unreadable file is moved
  // aside first). A file the reader had to repair is copied aside and rewritten.
  bool ReadFile();
  // The file's text, or nothing (logged once) when it would be over the reader's limit.
  std::optional<std::string> FileText();
  void SaveInBackground();
  // The limits below are the reader's: whatever the profile would not read back is refused here,
  // with a warning, and the profile stays as it was.
  bool HasRoom(size_t size, const char* list);
  template <class T>
  bool Append(std::vector<T>& list, const T& value, const char* name);
  template <class T>
  bool AppendIfAbsent(std::vector<T>& list, T value, const char* name);
  bool FileFits(const char* operation) const;
  // Applies `change`; undoes it when the profile would no longer fit its file.
  template <class Change, class Undo>
  bool ChangeIfFileFits(const char* operation, Change&& change, Undo&& undo);
  void NotifyMoney(std::int64_t now, std::int64_t before);
  void NotifyTickets();
  void NotifyRating();

  std::string _profileName = "MainProfile";
  bool _clearProfileOnStart = false;
  GameData _data;
  bool _dataDirty = false;
  std::shared_ptr<DefaultProfile> _defaultProfile;
  engine::ListenerList<IMoneyListener> _moneyListeners;
  engine::ListenerList<ITicketsListener> _ticketsListeners;
  engine::ListenerList<IRatingListener> _ratingListeners;
  engine::ListenerList<ILanguageListener> _languageListeners;

  long long _deferredCall = 0;
  int _loadDepth = 0;
  UpgradeData _spareUpgrade;
  std::set<std::string> _fullListsReported;
  bool _oversizeReported = false;
};

}  // namespace hc::profile
