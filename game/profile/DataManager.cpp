#include "game/profile/DataManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "game/ads/AdsService.h"
#include "game/base/SoundBridge.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/profile/ILanguageListener.h"
#include "game/profile/IMoneyListener.h"
#include "game/profile/IRatingListener.h"
#include "game/profile/ITicketsListener.h"
#include "game/profile/ProfileSerializer.h"
#include "game/services/LeaderboardController.h"
#include "game/services/RateUsManager.h"

namespace hc::profile {
namespace {

using engine::FileSystem;
using engine::Log;

constexpr const char* kFirstSessionKey = "FirstSession";
constexpr std::int64_t kInt32Max = 2147483647;
// A save is a few kilobytes plus the creator's icons; anything far beyond is not ours.
constexpr size_t kMaxFileBytes = 64u << 20;

template <class E>
bool Contains(const std::vector<E>& list, E value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
// Appends when absent; true when it did.
template <class E>
bool AppendIfAbsent(std::vector<E>& list, E value) {
  if (Contains(list, value)) return false;
  list.push_back(value);
  return true;
}

std::string Timestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// Moves an unreadable profile out of the way under a name no later save will touch.
std::filesystem::path KeepAside(const std::filesystem::path& path, const std::string& reason) {
  const std::string stem = path.string() + "." + reason + "-" + Timestamp();
  std::filesystem::path target = stem;
  for (int i = 2; FileSystem::Exists(target); ++i) target = stem + "-" + std::to_string(i);
  if (!FileSystem::Rename(path, target)) return {};
  return target;
}

}  // namespace

// ---- lifecycle ------------------------------------------------------------------------------

void DataManager::Awake() {
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

void DataManager::Start() {
  if (_clearProfileOnStart)
    Clear();
  else
    Load();
}

void DataManager::OnApplicationPause(bool paused) {
  if (paused) FlushPendingSave();
}

void DataManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) FlushPendingSave();
}

void DataManager::OnApplicationQuit() {
  FlushPendingSave();
}

void DataManager::OnDestroy() {
  // The delayed call dies with this component; write what it would have written.
  if (_dataDirty) {
    _dataDirty = false;
    Save();
  }
}

// ---- the file -------------------------------------------------------------------------------

void DataManager::Init(const std::string& profileName, bool clearProfileOnStart,
                       std::shared_ptr<DefaultProfile> defaultProfile, const std::string& instanceLanguage) {
  _profileName = profileName;
  _clearProfileOnStart = clearProfileOnStart;
  _defaultProfile = std::move(defaultProfile);
  if (_defaultProfile)
    _defaultProfile->profileData.TypeLanguage =
        instanceLanguage == "RU" ? TypeLanguageEnum::Russian : TypeLanguageEnum::English;
  // Wiping the profile at start is a development switch only.
  if (!engine::Application::IsDebugBuild()) _clearProfileOnStart = false;
}

std::filesystem::path DataManager::FilePath() const {
  return FileSystem::DataDir() / (_profileName + ".json");
}

bool DataManager::ReadFile() {
  const auto path = FilePath();
  if (!FileSystem::Exists(path)) return false;
  const auto text = FileSystem::ReadFile(path);
  ProfileSerializer::ParseResult result;
  if (!text)
    result.error = "the file could not be read";
  else if (text->size() > kMaxFileBytes)
    result.error = "the file is too large";
  else
    result = ProfileSerializer::FromFileText(*text);

  if (!result.data) {
    const auto kept = KeepAside(path, "unreadable");
    if (kept.empty())
      Log::Error("Profile " + path.string() + " is unreadable (" + result.error +
                 ") and could not be moved aside; starting from the default profile");
    else
      Log::Error("Profile " + path.string() + " is unreadable (" + result.error + "); kept as " +
                 kept.string() + "; starting from the default profile");
    return false;
  }
  if (!result.problems.empty()) {
    // The rest of the file is good, so play on with it, but keep the original: the next save
    // writes the defaults over the bad fields.
    const std::string copy = path.string() + ".damaged-" + Timestamp();
    const bool copied = FileSystem::WriteFileAtomic(copy, *text);
    for (const auto& problem : result.problems) Log::Error("Profile " + path.string() + ": " + problem);
    Log::Error(copied ? "Profile " + path.string() + " had bad fields; the original is kept as " + copy
                      : "Profile " + path.string() + " had bad fields; keeping a copy failed");
  }
  _data = std::move(*result.data);
  return true;
}

void DataManager::Load() {
  ++_loadDepth;
  if (ReadFile())
    UpdateRuntimeByLoadedData();
  else if (_loadDepth == 1)
    Clear();  // a Load inside Clear never starts another Clear
  CheckFirstSession();
  --_loadDepth;
}

void DataManager::Clear() {
  _data = _defaultProfile ? _defaultProfile->profileData : GameData{};
  Save();
  // Reading our own write back proves the file is good. When the write failed the default profile
  // stays in memory: it is complete, which a bare record would be too, but it is what the authors
  // meant a new player to start with.
  if (FileSystem::Exists(FilePath())) Load();
  base::SoundBridge::SetSoundVolume(_data.SoundValue);
  base::SoundBridge::SetMusicVolume(_data.MusicValue);
}

bool DataManager::Save() {
  const auto path = FilePath();
  const bool ok = FileSystem::WriteFileAtomic(path, ProfileSerializer::ToFileText(_data));
  if (!ok) Log::Error("Profile could not be saved to " + path.string());
  return ok;
}

void DataManager::SetDataDirty() {
  if (_dataDirty) return;
  _dataDirty = true;
  auto& engine = engine::Engine::Current();
  _deferredCall = engine.Delayed().Schedule(
      1.0f, [this] { DefferSave(); }, false, this, engine.Clock());
}

void DataManager::DefferSave() {
  Save();
  _dataDirty = false;
  _deferredCall = 0;
}

void DataManager::FlushPendingSave() {
  if (!_dataDirty) return;
  if (_deferredCall != 0) engine::Engine::Current().Delayed().Cancel(_deferredCall);
  DefferSave();
}

void DataManager::DeleteSave() {
  if (engine::Prefs::HasKey(kFirstSessionKey)) engine::Prefs::DeleteKey(kFirstSessionKey);
  if (FileSystem::Exists(FilePath())) FileSystem::Remove(FilePath());
}

void DataManager::CheckFirstSession() {
  if (_clearProfileOnStart) engine::Prefs::DeleteAll();
  if (!engine::Prefs::HasKey(kFirstSessionKey)) engine::Prefs::SetInt(kFirstSessionKey, 1);
  engine::Prefs::Save();
  Log::Info("Set default quality");
  services::RateUsManager::Instance().Init(!_data.TimeShowRateUse);
}

void DataManager::UpdateRuntimeByLoadedData() {
  base::SoundBridge::SetSoundVolume(_data.SoundValue);
  base::SoundBridge::SetMusicVolume(_data.MusicValue);
  if (_data.PlayerData.adsDisabled) ads::AdsService::Instance().DisableAds();
}

// ---- listeners ------------------------------------------------------------------------------

void DataManager::AddMoneyListener(IMoneyListener* l) {
  _moneyListeners.Add(l);
}
void DataManager::RemoveMoneyListener(IMoneyListener* l) {
  _moneyListeners.Remove(l);
}
void DataManager::AddTicketsListener(ITicketsListener* l) {
  _ticketsListeners.Add(l);
}
void DataManager::RemoveTicketsListener(ITicketsListener* l) {
  _ticketsListeners.Remove(l);
}
void DataManager::AddRatingListener(IRatingListener* l) {
  _ratingListeners.Add(l);
}
void DataManager::RemoveRatingListener(IRatingListener* l) {
  _ratingListeners.Remove(l);
}
void DataManager::AddLanguageListener(ILanguageListener* l) {
  _languageListeners.Add(l);
}
void DataManager::RemoveLanguageListener(ILanguageListener* l) {
  _languageListeners.Remove(l);
}

void DataManager::NotifyMoney(std::int64_t now, std::int64_t before) {
  _moneyListeners.Notify([&](IMoneyListener& l) { l.OnMoneyChange(now, before); });
}
void DataManager::NotifyTickets() {
  _ticketsListeners.Notify([&](ITicketsListener& l) { l.OnTicketsChange(Tickets()); });
}
void DataManager::NotifyRating() {
  _ratingListeners.Notify([&](IRatingListener& l) { l.OnRatingChange(RatingPlayer()); });
}

// ---- currencies -----------------------------------------------------------------------------

void DataManager::SetMoney(std::int64_t money) {
  const std::int64_t before = Money();
  _data.PlayerData.Money = money;
  NotifyMoney(money, before);
  SetDataDirty();
}

void DataManager::AddMoney(std::int64_t money) {
  const std::int64_t current = Money();
  std::int64_t headroom = 0;
  std::int64_t sum = 0;
  // The guard keeps the balance within 32 bits; the overflow checks only keep a hostile balance
  // from wrapping, which the guard alone cannot promise.
  const bool roomy = __builtin_sub_overflow(kInt32Max, current, &headroom) || money < headroom;
  if (roomy && !__builtin_add_overflow(current, money, &sum)) {
    _data.PlayerData.Money = sum;
    if (money != 0) NotifyMoney(sum, current);
  }
  SetDataDirty();
}

bool DataManager::SpendMoney(std::int64_t money) {
  const std::int64_t current = Money();
  if (current < money) return false;
  std::int64_t rest = 0;
  if (__builtin_sub_overflow(current, money, &rest)) rest = std::numeric_limits<std::int64_t>::max();
  _data.PlayerData.Money = std::max<std::int64_t>(0, rest);
  if (Money() != current) NotifyMoney(Money(), current);
  SetDataDirty();
  return true;
}

void DataManager::SetTickets(int tickets) {
  _data.PlayerData.BattleModeData.Tickets = tickets;
  NotifyTickets();
  SetDataDirty();
}

void DataManager::AddTickets(int tickets) {
  const std::int64_t current = Tickets();
  const std::int64_t sum = current + tickets;
  if (tickets < kInt32Max - current && sum >= std::numeric_limits<int>::min()) {
    _data.PlayerData.BattleModeData.Tickets = static_cast<int>(sum);
    if (tickets != 0) NotifyTickets();
  }
  SetDataDirty();
}

bool DataManager::SpendTickets(int tickets) {
  const std::int64_t current = Tickets();
  if (current < tickets) return false;
  const std::int64_t rest = std::clamp<std::int64_t>(current - tickets, 0, std::numeric_limits<int>::max());
  _data.PlayerData.BattleModeData.Tickets = static_cast<int>(rest);
  if (rest != current) NotifyTickets();
  SetDataDirty();
  return true;
}

void DataManager::SetRating(std::int64_t changeRating) {
  _data.PlayerData.BattleModeData.RatingPlayer = changeRating;
  NotifyRating();
  SetDataDirty();
}

void DataManager::AddRating(std::int64_t score) {
  const std::int64_t current = RatingPlayer();
  std::int64_t headroom = 0;
  std::int64_t sum = 0;
  const bool roomy = __builtin_sub_overflow(std::numeric_limits<std::int64_t>::max(), current, &headroom) ||
                     score < headroom;
  if (roomy && !__builtin_add_overflow(current, score, &sum)) {
    _data.PlayerData.BattleModeData.RatingPlayer = sum;
    if (score != 0) NotifyRating();
  }
  SetDataDirty();
  services::LeaderboardController::Instance().ReportScore(
      services::LeaderboardNames::Main, RatingPlayer(),
      [](bool ok) { Log::Info(std::string("Report progress is ") + (ok ? "success" : "failed!")); });
}

// ---- levels and mini-games ------------------------------------------------------------------

void DataManager::SetIdLevel(int id) {
  _data.PlayerData.IdLastLevel = id;
  SetDataDirty();
}

void DataManager::LevelUp() {
  ++_data.PlayerData.IdLastLevel;
  --_data.PlayerData.CountToMiniGame;
  SetDataDirty();
}

void DataManager::LevelUpMiniGame() {
  auto& p = _data.PlayerData;
  const int n = ++p.IdLastMiniGameLevel;
  // The first three wins walk the games in order; after that any of the three.
  p.CurrentMiniGameEnum =
      n < 3 ? static_cast<TypeMiniGameEnum>(n) : static_cast<TypeMiniGameEnum>(engine::Random::Range(0, 3));
  p.CountToMiniGame = 3;
  SetDataDirty();
}

// ---- tools, skins, cookie skins, upgrades -----------------------------------------------------

bool DataManager::CheckLockTool(TypeToolEnum tool) const {
  return !Contains(_data.PlayerData.UnlockTools, tool);
}
void DataManager::UnlockTool(TypeToolEnum tool) {
  if (AppendIfAbsent(_data.PlayerData.UnlockTools, tool)) SetDataDirty();
}
void DataManager::SetCurrentTool(TypeToolEnum tool) {
  _data.PlayerData.CurrentTypeTool = tool;
  SetDataDirty();
}
void DataManager::CountAddUnlockToolAds(int add) {
  const std::int64_t sum = std::int64_t(_data.PlayerData.UnlockToolAds) + add;
  _data.PlayerData.UnlockToolAds = static_cast<int>(std::clamp<std::int64_t>(sum, 0, kMaxUnlockToolAds));
  SetDataDirty();
}

bool DataManager::CheckLockSkin(TypeSkinEnum skin) const {
  return !Contains(_data.PlayerData.SkinData.UnlockSkins, skin);
}
void DataManager::UnlockSkin(TypeSkinEnum skin) {
  if (AppendIfAbsent(_data.PlayerData.SkinData.UnlockSkins, skin)) SetDataDirty();
}
void DataManager::SetCurrentSkin(TypeSkinEnum skin) {
  _data.PlayerData.SkinData.CurrentTypeSkin = skin;
  SetDataDirty();
}

bool DataManager::CheckLockCookieSkin(TypeCookieSkinEnum skin) const {
  return !Contains(_data.PlayerData.CookieSkinData.UnlockCookieSkins, skin);
}
void DataManager::UnlockCookieSkin(TypeCookieSkinEnum skin) {
  if (AppendIfAbsent(_data.PlayerData.CookieSkinData.UnlockCookieSkins, skin)) SetDataDirty();
}
void DataManager::SetCurrentCookieSkin(TypeCookieSkinEnum skin) {
  _data.PlayerData.CookieSkinData.CurrentTypeCookieSkin = skin;
  SetDataDirty();
}
void DataManager::SetTargetIdUnlockCookieSkin(int id) {
  _data.PlayerData.CookieSkinData.IdUnlock = id;
  AddedPercentUnlockCookieSkin(-1000.0f);
}
void DataManager::AddedPercentUnlockCookieSkin(float addPercent) {
  float& percent = _data.PlayerData.CookieSkinData.PercentUnlock;
  // NaN would survive the clamp and stick for good.
  if (!std::isnan(addPercent)) percent = std::clamp(percent + addPercent, 0.0f, 100.0f);
  SetDataDirty();
}

UpgradeData& DataManager::GetInfoUpgrade(TypeUpgradeEnum type) {
  auto& list = _data.PlayerData.UpgradeDatas;
  for (auto& u : list)
    if (u.TypeUpgrade == type) return u;
  list.emplace_back(type, 0);
  return list.back();
}
void DataManager::LevelUpUpgrade(TypeUpgradeEnum type) {
  ++GetInfoUpgrade(type).Level;
  SetDataDirty();
}

// ---- achievements and card bonus --------------------------------------------------------------

void DataManager::AddGetAchievement(AchievementNames name, bool autoSave) {
  _data.PlayerData.GetAchievement.push_back(name);
  if (autoSave) Save();
}
bool DataManager::IsGetAchievement(AchievementNames name) const {
  return Contains(_data.PlayerData.GetAchievement, name);
}
void DataManager::ChangeCardCounter(int addCount, bool autoSave) {
  const std::int64_t sum = std::int64_t(_data.PlayerData.CounterToCardBonus) + addCount;
  _data.PlayerData.CounterToCardBonus = static_cast<int>(std::clamp<std::int64_t>(sum, 0, kMaxCardCounter));
  if (autoSave) Save();
}
void DataManager::SetCardCounter(int counter, bool autoSave) {
  _data.PlayerData.CounterToCardBonus = std::clamp(counter, 0, kMaxCardCounter);
  if (autoSave) Save();
}

// ---- modes and locations --------------------------------------------------------------------

void DataManager::SetIdHalloweenModeLevel(int id) {
  _data.PlayerData.HalloweenModeData.IdLastLevel = id;
  SetDataDirty();
}
void DataManager::HalloweenModeLevelUp() {
  ++_data.PlayerData.HalloweenModeData.IdLastLevel;
  SetDataDirty();
}
void DataManager::CompleteFirstHalloweenMode() {
  _data.PlayerData.HalloweenModeData.IsCompleteFirstMode = true;
  SetDataDirty();
}
void DataManager::SetIdChristmasModeLevel(int id) {
  _data.PlayerData.ChristmasModeData.IdLastLevel = id;
  SetDataDirty();
}
void DataManager::ChristmasModeLevelUp() {
  ++_data.PlayerData.ChristmasModeData.IdLastLevel;
  SetDataDirty();
}
void DataManager::CompleteFirstChristmasMode() {
  _data.PlayerData.ChristmasModeData.IsCompleteFirstMode = true;
  SetDataDirty();
}
void DataManager::SetGameMode(base::TypeGameEnum typeGame) {
  _data.PlayerData.ModeGameData.CurrentModeGame = typeGame;
  SetDataDirty();
}
void DataManager::UnlockLocation(TypeVisualEnum visual) {
  _data.PlayerData.LocationData.UnlockTypeVisual.push_back(visual);
  _data.PlayerData.LocationData.CurrentTypeVisual = visual;
  SetDataDirty();
}
void DataManager::SetCurrentLocation(TypeVisualEnum visual) {
  _data.PlayerData.LocationData.CurrentTypeVisual = visual;
  SetDataDirty();
}
bool DataManager::CheckLockLocation(TypeVisualEnum visual) const {
  return !Contains(_data.PlayerData.LocationData.UnlockTypeVisual, visual);
}
void DataManager::ChangeCounterToLocation(int value) {
  _data.PlayerData.LocationData.CountToUnlock += value;
  SetDataDirty();
}
void DataManager::SetCounterToLocation(int value) {
  _data.PlayerData.LocationData.CountToUnlock = value;
  SetDataDirty();
}

// ---- cookie creator ---------------------------------------------------------------------------

void DataManager::CompleteCreatedFirstCookie() {
  Creator().IsFirstCookieCreated = true;
  SetDataDirty();
}
void DataManager::SetLastCookie(const CreateCookieData& data) {
  Creator().LastPlayCreateCookieData = data;
  SetDataDirty();
}
void DataManager::AddCookieCreate(const CreateCookieData& data) {
  Creator().CreateCookieDataset.push_back(data);
  SetDataDirty();
}
void DataManager::RemoveCookieCreate(const CreateCookieData& data) {
  auto& list = Creator().CreateCookieDataset;
  const auto it = std::find(list.begin(), list.end(), data);
  if (it == list.end()) return;
  list.erase(it);
  SetDataDirty();
}
bool DataManager::CheckUnlockBaseCookieCreate(TypeBaseCookieEnum type) const {
  return Contains(Creator().UnlockBaseCookieList, type);
}
void DataManager::UnlockBaseCookieCreate(TypeBaseCookieEnum type) {
  if (AppendIfAbsent(Creator().UnlockBaseCookieList, type)) SetDataDirty();
}
bool DataManager::CheckUnlockMainBackCookieCreate(TypeMainBackCookieEnum type) const {
  return Contains(Creator().UnlockMainBackCookieList, type);
}
void DataManager::UnlockMainBackCookieCreate(TypeMainBackCookieEnum type) {
  if (AppendIfAbsent(Creator().UnlockMainBackCookieList, type)) SetDataDirty();
}
bool DataManager::CheckUnlockCenterBackCookieCreate(TypeCenterBackCookieEnum type) const {
  return Contains(Creator().UnlockCenterBackCookieList, type);
}
void DataManager::UnlockCenterBackCookieCreate(TypeCenterBackCookieEnum type) {
  if (AppendIfAbsent(Creator().UnlockCenterBackCookieList, type)) SetDataDirty();
}
void DataManager::CompleteFirstCookieCreateMode() {
  Creator().IsCompleteFirstMode = true;
  SetDataDirty();
}

// ---- battle and sticker modes -----------------------------------------------------------------

void DataManager::SetNickName(const std::string& nickName) {
  _data.PlayerData.BattleModeData.NickName = nickName;
  SetDataDirty();
}
void DataManager::SetIdNameBot(int idBot) {
  _data.PlayerData.BattleModeData.IdBot = idBot;
  SetDataDirty();
}
void DataManager::WinBattleGame() {
  ++_data.PlayerData.BattleModeData.CountCompleteBattle;
  SetDataDirty();
}
void DataManager::SetCurrentUnlockingSticker(int sticker) {
  _data.PlayerData.StickerModeData.CurrentUnlockingSticker = sticker;
  SetDataDirty();
}
void DataManager::UnlockSticker(int id) {
  if (AppendIfAbsent(_data.PlayerData.StickerModeData.IdUnlockStickerList, id)) SetDataDirty();
}
bool DataManager::CheckIsUnlockSticker(int sticker) const {
  return Contains(_data.PlayerData.StickerModeData.IdUnlockStickerList, sticker);
}
void DataManager::SetIsCompleteUnlocking(bool isComplete) {
  _data.PlayerData.StickerModeData.IsCompleteUnlocking = isComplete;
}
void DataManager::SetTimeNextStickerUnlock(const std::string& time) {
  _data.PlayerData.StickerModeData.TimeNextStickerUnlock = time;
  SetDataDirty();
}

// ---- settings, ads and rate-us --------------------------------------------------------------

void DataManager::SetVibrationValue(bool value, bool autoSave) {
  _data.Vibration = value;
  if (autoSave) Save();
}
void DataManager::SetSoundValue(float value, bool autoSave) {
  _data.SoundValue = value;
  base::SoundBridge::SetSoundVolume(value);
  if (autoSave) Save();
}
void DataManager::SetMusicValue(float value, bool autoSave) {
  _data.MusicValue = value;
  base::SoundBridge::SetMusicVolume(value);
  if (autoSave) Save();
}
void DataManager::SetLanguage(TypeLanguageEnum language, bool autoSave) {
  _data.TypeLanguage = language;
  localization::ZLocalizationManager::Instance().ChangeLanguage(language == TypeLanguageEnum::Russian ? "RU"
                                                                                                      : "EN");
  _languageListeners.Notify([&](ILanguageListener& l) { l.OnLanguageChange(_data.TypeLanguage); });
  if (autoSave) SetDataDirty();
}
void DataManager::DisableAds() {
  _data.PlayerData.adsDisabled = true;
  ads::AdsService::Instance().DisableAds();
  SetDataDirty();
}
void DataManager::SetRateUs() {
  _data.TimeShowRateUse = true;
  SetDataDirty();
}

}  // namespace hc::profile
