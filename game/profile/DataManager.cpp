/*
 * Owns the player's profile in memory and its file on disk. Loading reads the file, falls back to
 * the default profile when there is none or it is unreadable, and pushes the settings to sound and
 * ads. Setters check or limit their input, change the record, tell listeners where there are some,
 * and then mostly mark it dirty. The first mark schedules one background write a second later,
 * while pausing, losing focus, quitting or being destroyed writes a pending change at once. Init
 * must come before Start, which already needs the file name and the default profile.
 */
#include "game/profile/DataManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FileSystem.h"
#include "engine/core/FormatNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "game/ads/AdsStaticData.h"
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
// Held in 64 bits so that taking a balance or ticket count from it is not done in int arithmetic.
constexpr std::int64_t kInt32Max = 2147483647;

template <class E>
bool Contains(const std::vector<E>& list, E value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

template <class T>
std::string NumberText(T v) {
  if constexpr (std::is_floating_point_v<T>) {
    return engine::FormatNumber(v);
  } else {
    return std::to_string(v);
  }
}

template <class T>
std::string RangeText(const ValueRange<T>& range) {
  return NumberText(range.min) + ".." + NumberText(range.max);
}

// A quantity a setter stores: the value asked for, or the nearest one the profile may hold.
template <class T>
T Kept(const char* operation, T value, const ValueRange<T>& range) {
  // With a range of 0..100, a value of 150 is stored as 100 and the warning names both numbers.
  if (range.Contains(value)) return value;
  const T kept = range.Clamp(value);
  Log::Warning(std::string(operation) + ": " + NumberText(value) + " is outside " + RangeText(range) +
               "; stored " + NumberText(kept));
  return kept;
}

// An identity (a sticker, a bot, a skin slot) is not moved to a neighbour; one out of range is
// refused.
template <class T>
bool InRange(const char* operation, T value, const ValueRange<T>& range) {
  if (range.Contains(value)) return true;
  Log::Warning(std::string(operation) + ": " + NumberText(value) + " is outside " + RangeText(range) +
               "; ignored");
  return false;
}

// The reader drops what no member names, so it is never stored.
template <class E>
bool Known(const char* operation, E value) {
  if (IsKnown(value)) return true;
  Log::Warning(std::string(operation) + ": " + std::to_string(static_cast<int>(value)) +
               " is no known value; ignored");
  return false;
}

// A design with one unknown part is refused whole. The checks stop at the first such part, so only
// that one is logged.
bool KnownDesign(const char* operation, const CreateCookieData& d) {
  return Known(operation, d._typeBaseCookie) && Known(operation, d._typeMainBackCookie) &&
         Known(operation, d._typeCenterBackCookie);
}

// Counts bytes, not characters. A longer text is refused rather than cut, since a cut could fall
// inside a multi-byte character.
bool TextFits(const char* operation, const std::string& text) {
  if (text.size() <= ProfileSerializer::kMaxTextBytes) return true;
  Log::Warning(std::string(operation) + ": a text of " + std::to_string(text.size()) + " bytes is over " +
               std::to_string(ProfileSerializer::kMaxTextBytes) + "; ignored");
  return false;
}

size_t FileBytes(const GameData& data) {
  // Every started group of 3 bytes takes 4 characters: 10 bytes of JSON give (10 + 2) / 3 = 4
  // groups, so 16 bytes in the file.
  return (ProfileSerializer::ToJson(data).size() + 2) / 3 * 4;  // the Base64 of the JSON text
}

// Moves an unreadable profile out of the way.
std::filesystem::path KeepAside(const std::filesystem::path& path, const std::string& reason) {
  const auto target = FileSystem::FreeSideName(path, reason);
  // An empty path tells the caller that the rename failed. After a successful rename the profile's
  // own name is free for the default profile that Clear writes.
  if (!FileSystem::Rename(path, target)) return {};
  return target;
}

// Copies a profile the reader had to repair; the file itself is then replaced by the repair.
std::filesystem::path CopyAside(const std::filesystem::path& path, const std::string& text,
                                const std::string& reason) {
  const auto target = FileSystem::FreeSideName(path, reason);
  // Writes the text exactly as it was read, before any repair, so what the reader dropped can
  // still be found in the copy.
  if (!FileSystem::WriteFileAtomic(target, text)) return {};
  return target;
}

}  // namespace

// ---- lifecycle ------------------------------------------------------------------------------

void DataManager::Awake() {
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

// Clear also ends in a Load when its file exists, so both ways run the first-session check and
// bring sound and ads in line with the record.
void DataManager::Start() {
  if (_clearProfileOnStart)
    Clear();
  else
    Load();
}

// A mobile system may end a paused app without calling it again, so a change still waiting for its
// second is written here.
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
    // Cleared by hand because the scheduled call that would have done so no longer runs.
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
  // The language goes into the shared default profile itself, so each later Clear copies it along.
  // Any code other than "RU" gives English.
  if (_defaultProfile)
    _defaultProfile->profileData.TypeLanguage =
        instanceLanguage == "RU" ? TypeLanguageEnum::Russian : TypeLanguageEnum::English;
  // Wiping the profile at start is a development switch only.
  if (!engine::Application::IsDebugBuild()) _clearProfileOnStart = false;
}

std::filesystem::path DataManager::FilePath() const {
  // Depends on the name given to Init; every load, save and delete goes through this one path.
  return FileSystem::DataDir() / (_profileName + ".json");
}

bool DataManager::ReadFile() {
  const auto path = FilePath();
  // A missing file is the normal state of a new player, so it gives false without an error in the
  // log.
  if (!FileSystem::Exists(path)) return false;
  const auto text = FileSystem::ReadFile(path);
  ProfileSerializer::ParseResult result;
  if (!text)
    result.error = "the file could not be read";
  else
    result = ProfileSerializer::FromFileText(*text);

  // No data at all means the text could not be read or understood. Single bad fields still give
  // data and are listed in `problems`, which is handled further down.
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
  // The record is replaced only after a successful read; on failure the old one stays until Clear
  // overwrites it.
  _data = std::move(*result.data);
  if (!result.problems.empty()) {
    // The rest of the file is good, so play on with it. The original is kept once and the repair
    // written at once, so the next start finds a good file rather than making another copy.
    for (const auto& problem : result.problems) Log::Error("Profile " + path.string() + ": " + problem);
    const auto copy = CopyAside(path, *text, "damaged");
    if (copy.empty()) {
      // Without the copy the original is not overwritten now; the next ordinary save will.
      Log::Error("Profile " + path.string() + " had bad fields; keeping a copy failed");
    } else {
      Log::Error("Profile " + path.string() + " had bad fields; the original is kept as " + copy.string());
      Save();
    }
  }
  return true;
}

void DataManager::Load() {
  // Load and Clear call each other. The depth is 1 only in the outermost Load, so a nested one
  // that fails returns instead of starting another round.
  ++_loadDepth;
  if (ReadFile())
    UpdateRuntimeByLoadedData();
  else if (_loadDepth == 1)
    Clear();  // a Load inside Clear never starts another Clear
  // Runs after the record is settled because it reads TimeShowRateUse. A nested Load runs it too,
  // so its steps must bear being repeated.
  CheckFirstSession();
  --_loadDepth;
}

void DataManager::Clear() {
  // Without a default profile the record falls back to the initial values of GameData's fields.
  _data = _defaultProfile ? _defaultProfile->profileData : GameData{};
  Save();
  // Reading our own write back proves the file is good. When the write failed the default profile
  // stays in memory: it is complete, which a bare record would be too, but it is what the authors
  // meant a new player to start with.
  if (FileSystem::Exists(FilePath())) Load();
  // Needed when the Load above did not run or could not read the file; after a good read this only
  // sets the same volumes again.
  base::SoundBridge::SetSoundVolume(_data.SoundValue);
  base::SoundBridge::SetMusicVolume(_data.MusicValue);
}

// Both ways of saving get their text here, so neither can put a file on disk that is over the size
// limit.
std::optional<std::string> DataManager::FileText() {
  std::string text = ProfileSerializer::ToFileText(_data);
  if (text.size() <= ProfileSerializer::kMaxFileBytes) return text;
  // The reader would refuse this file and start the player over; the last good file is worth
  // more. Only a record filled from outside the operations gets here.
  if (!std::exchange(_oversizeReported, true))
    Log::Error("Profile not saved to " + FilePath().string() + ": " + std::to_string(text.size()) +
               " bytes is over the file limit of " + std::to_string(ProfileSerializer::kMaxFileBytes));
  return std::nullopt;
}

// Writes on the calling thread and reports whether it worked. It leaves the dirty mark and a
// scheduled save alone, so a pending save still runs afterwards.
bool DataManager::Save() {
  const auto text = FileText();
  if (!text) return false;
  const auto path = FilePath();
  const bool ok = FileSystem::WriteFileAtomic(path, *text);
  if (!ok) Log::Error("Profile could not be saved to " + path.string());
  return ok;
}

void DataManager::SaveInBackground() {
  auto text = FileText();
  if (!text) return;
  // The text is taken now, on this thread: the writer never sees the live profile.
  FileSystem::WriteFileAtomicInBackground(FilePath(), std::move(*text), [path = FilePath()](bool landed) {
    if (!landed) Log::Error("Profile could not be saved to " + path.string());
  });
}

bool DataManager::HasRoom(size_t size, const char* list) {
  // `size` is the count before adding, so the last entry goes in at kMaxListItems - 1.
  if (size < ProfileSerializer::kMaxListItems) return true;
  // insert reports whether the name was new, so a full list is logged once and not on every
  // further attempt.
  if (_fullListsReported.insert(list).second)
    Log::Warning(std::string(list) + " is full at " + std::to_string(ProfileSerializer::kMaxListItems) +
                 " entries; no more are added");
  return false;
}

template <class T>
bool DataManager::Append(std::vector<T>& list, const T& value, const char* name) {
  if (!HasRoom(list.size(), name)) return false;
  list.push_back(value);
  return true;
}

// False means either that the value was already there or that the list is full. In both cases
// nothing changed, and callers use the result to skip the save.
template <class T>
bool DataManager::AppendIfAbsent(std::vector<T>& list, T value, const char* name) {
  return !Contains(list, value) && Append(list, value, name);
}

bool DataManager::FileFits(const char* operation) const {
  // Serializes the whole profile to measure it, which is costly. It therefore serves only the
  // setters that store a text from the caller, where one call can add a lot.
  const size_t bytes = FileBytes(_data);
  if (bytes <= ProfileSerializer::kMaxFileBytes) return true;
  Log::Warning(std::string(operation) + ": the profile would take " + std::to_string(bytes) +
               " bytes, over the file limit of " + std::to_string(ProfileSerializer::kMaxFileBytes) +
               "; ignored");
  return false;
}

// The size is known only with the change in place, so the change is made first and taken back when
// the file would be too large. `undo` must restore the exact former state, and listeners or saves
// must wait until this returns true.
template <class Change, class Undo>
bool DataManager::ChangeIfFileFits(const char* operation, Change&& change, Undo&& undo) {
  change();
  if (FileFits(operation)) return true;
  undo();
  return false;
}

void DataManager::SetDataDirty() {
  // Later changes join the call already scheduled and do not push it back. Changes at 0.0, 0.4 and
  // 0.9 seconds share one write at about 1.0, so steady play cannot put off saving forever.
  if (_dataDirty) return;
  _dataDirty = true;
  auto& engine = engine::Engine::Current();
  _deferredCall = engine.Delayed().Schedule(
      1.0f, [this] { DefferSave(); }, false, this, engine.Clock());
}

void DataManager::DefferSave() {
  // The once-a-second save of a player at work: off this thread, so the frame that saves is no
  // slower than the others.
  SaveInBackground();
  // Lowered only after the text was taken, so the next change schedules a new write of its own.
  _dataDirty = false;
  _deferredCall = 0;
}

void DataManager::FlushPendingSave() {
  if (!_dataDirty) {
    // A deferred save may still be on its way; whoever flushes is about to pause or leave.
    FileSystem::WaitForWrites();
    return;
  }
  // Without the cancel the scheduled call would come later and write the same state a second time.
  if (_deferredCall != 0) engine::Engine::Current().Delayed().Cancel(_deferredCall);
  _dataDirty = false;
  _deferredCall = 0;
  // Written on this thread, so the attempt is finished before the pause or exit goes on.
  Save();
}

// For a moment worth saving without the one-second wait. It writes even when nothing is marked
// dirty, and replaces a scheduled save instead of adding to it.
void DataManager::SaveSoon() {
  if (_deferredCall != 0) engine::Engine::Current().Delayed().Cancel(_deferredCall);
  _dataDirty = false;
  _deferredCall = 0;
  SaveInBackground();
}

// Removes the file and the first-session mark but leaves the record in memory, so a later save
// creates the file again.
void DataManager::DeleteSave() {
  if (engine::Prefs::HasKey(kFirstSessionKey)) engine::Prefs::DeleteKey(kFirstSessionKey);
  if (FileSystem::Exists(FilePath())) FileSystem::Remove(FilePath());
}

void DataManager::CheckFirstSession() {
  // Must come before the key check: the wipe removes the first-session key as well, and the next
  // line then sets it anew.
  if (_clearProfileOnStart) engine::Prefs::DeleteAll();
  if (!engine::Prefs::HasKey(kFirstSessionKey)) engine::Prefs::SetInt(kFirstSessionKey, 1);
  engine::Prefs::Save();
  Log::Info("Set default quality");
  // Once SetRateUs has stored its flag, this passes false on every later load.
  services::RateUsManager::Instance().Init(!_data.TimeShowRateUse);
}

void DataManager::UpdateRuntimeByLoadedData() {
  base::SoundBridge::SetSoundVolume(_data.SoundValue);
  base::SoundBridge::SetMusicVolume(_data.MusicValue);
  // Works in one direction only: a record without the flag does not turn ads back on.
  if (_data.PlayerData.adsDisabled) ads::AdsStaticData::DisableAds();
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

// All listeners get the same two amounts, taken before the first call, even if one of them changes
// the money in its callback.
void DataManager::NotifyMoney(std::int64_t now, std::int64_t before) {
  _moneyListeners.Notify([&](IMoneyListener& l) { l.OnMoneyChange(now, before); });
}
void DataManager::NotifyTickets() {
  // Reads the count anew for each listener, so after a change made inside a callback the remaining
  // listeners see the newer number.
  _ticketsListeners.Notify([&](ITicketsListener& l) { l.OnTicketsChange(Tickets()); });
}
void DataManager::NotifyRating() {
  _ratingListeners.Notify([&](IRatingListener& l) { l.OnRatingChange(RatingPlayer()); });
}

// ---- currencies -----------------------------------------------------------------------------

void DataManager::SetMoney(std::int64_t money) {
  const std::int64_t before = Money();
  _data.PlayerData.Money = Kept("SetMoney", money, profile::PlayerData::kMoney);
  // Sent even when the amount did not change, unlike in AddMoney and SpendMoney.
  NotifyMoney(Money(), before);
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
    _data.PlayerData.Money = profile::PlayerData::kMoney.Clamp(sum);  // a charge empties the purse at most
    if (money != 0 && Money() != current) NotifyMoney(Money(), current);
  }
  SetDataDirty();
}

bool DataManager::SpendMoney(std::int64_t money) {
  const std::int64_t current = Money();
  // A price equal to the balance is accepted and leaves 0. When the money is short, nothing is
  // changed, announced or saved.
  if (current < money) return false;
  std::int64_t rest = 0;
  if (__builtin_sub_overflow(current, money, &rest)) rest = std::numeric_limits<std::int64_t>::max();
  _data.PlayerData.Money = std::max<std::int64_t>(0, rest);
  if (Money() != current) NotifyMoney(Money(), current);
  SetDataDirty();
  return true;
}

void DataManager::SetTickets(int tickets) {
  _data.PlayerData.BattleModeData.Tickets = Kept("SetTickets", tickets, SaveBattleModeData::kCount);
  NotifyTickets();
  SetDataDirty();
}

void DataManager::AddTickets(int tickets) {
  const std::int64_t current = Tickets();
  // The subtraction is done in 64 bits. A negative `tickets` is a charge and passes the test for
  // any count from 0 up.
  if (tickets < kInt32Max - current) {
    // The guard keeps the sum below the int maximum; a charge stops at none left.
    const std::int64_t sum = std::max<std::int64_t>(current + tickets, 0);
    _data.PlayerData.BattleModeData.Tickets = static_cast<int>(sum);
    // Compares the result and not just the request: taking 8 from 5 leaves 0 and is announced,
    // taking 8 from 0 is not.
    if (tickets != 0 && sum != current) NotifyTickets();
  }
  SetDataDirty();
}

bool DataManager::SpendTickets(int tickets) {
  const std::int64_t current = Tickets();
  if (current < tickets) return false;
  // Computed in 64 bits, so the difference cannot overflow before it is brought back into the int
  // range.
  const std::int64_t rest = std::clamp<std::int64_t>(current - tickets, 0, std::numeric_limits<int>::max());
  _data.PlayerData.BattleModeData.Tickets = static_cast<int>(rest);
  if (rest != current) NotifyTickets();
  SetDataDirty();
  return true;
}

// Despite its name, `changeRating` is the new total and not a difference; AddRating takes
// differences.
void DataManager::SetRating(std::int64_t changeRating) {
  _data.PlayerData.BattleModeData.RatingPlayer = Kept("SetRating", changeRating, SaveBattleModeData::kRating);
  NotifyRating();
  SetDataDirty();
}

void DataManager::AddRating(std::int64_t score) {
  const std::int64_t current = RatingPlayer();
  std::int64_t headroom = 0;
  std::int64_t sum = 0;
  const bool roomy = __builtin_sub_overflow(std::numeric_limits<std::int64_t>::max(), current, &headroom) ||
                     score < headroom;
  // As with money, a score that does not fit leaves the rating untouched, but here the limit is
  // that of 64 bits.
  if (roomy && !__builtin_add_overflow(current, score, &sum)) {
    _data.PlayerData.BattleModeData.RatingPlayer = SaveBattleModeData::kRating.Clamp(sum);
    if (score != 0 && RatingPlayer() != current) NotifyRating();
  }
  SetDataDirty();
  // Reports the stored total after limiting, not the score of this call, and does so even when the
  // rating stayed the same.
  services::LeaderboardController::Instance().ReportScore(
      services::LeaderboardNames::Main, RatingPlayer(),
      [](bool ok) { Log::Info(std::string("Report progress is ") + (ok ? "success" : "failed!")); });
}

// ---- levels and mini-games ------------------------------------------------------------------

void DataManager::SetIdLevel(int id) {
  _data.PlayerData.IdLastLevel = Kept("SetIdLevel", id, profile::PlayerData::kLevelCount);
  SetDataDirty();
}

void DataManager::LevelUp() {
  auto& p = _data.PlayerData;
  p.IdLastLevel = profile::PlayerData::kLevelCount.Add(p.IdLastLevel, 1);
  // Counts down towards the next mini-game; LevelUpMiniGame sets the count back to its start.
  p.CountToMiniGame = profile::PlayerData::kCountToMiniGame.Add(p.CountToMiniGame, -1);
  SetDataDirty();
}

void DataManager::LevelUpMiniGame() {
  auto& p = _data.PlayerData;
  // `n` is the count after this win: going from 0 to 1 picks the game with value 1, and going from
  // 2 to 3 makes the first random draw.
  const int n = p.IdLastMiniGameLevel = profile::PlayerData::kLevelCount.Add(p.IdLastMiniGameLevel, 1);
  // The first three wins walk the games in order; after that any of the three.
  p.CurrentMiniGameEnum =
      n < 3 ? static_cast<TypeMiniGameEnum>(n) : static_cast<TypeMiniGameEnum>(engine::Random::Range(0, 3));
  p.CountToMiniGame = profile::PlayerData::kLevelsToMiniGame;
  SetDataDirty();
}

// ---- tools, skins, cookie skins, upgrades -----------------------------------------------------

bool DataManager::CheckLockTool(TypeToolEnum tool) const {
  return !Contains(_data.PlayerData.UnlockTools, tool);
}
void DataManager::UnlockTool(TypeToolEnum tool) {
  if (!Known("UnlockTool", tool)) return;
  if (AppendIfAbsent(_data.PlayerData.UnlockTools, tool, "PlayerData.UnlockTools")) SetDataDirty();
}
// Does not look at UnlockTools; a caller that must not select a locked tool asks CheckLockTool
// first.
void DataManager::SetCurrentTool(TypeToolEnum tool) {
  if (!Known("SetCurrentTool", tool)) return;
  _data.PlayerData.CurrentTypeTool = tool;
  SetDataDirty();
}
// `add` is a difference, and the range's Add combines it with the stored count.
void DataManager::CountAddUnlockToolAds(int add) {
  int& ads = _data.PlayerData.UnlockToolAds;
  ads = profile::PlayerData::kUnlockToolAds.Add(ads, add);
  SetDataDirty();
}

bool DataManager::CheckLockSkin(TypeSkinEnum skin) const {
  return !Contains(_data.PlayerData.SkinData.UnlockSkins, skin);
}
void DataManager::UnlockSkin(TypeSkinEnum skin) {
  if (!Known("UnlockSkin", skin)) return;
  if (AppendIfAbsent(_data.PlayerData.SkinData.UnlockSkins, skin, "PlayerData.SkinData.UnlockSkins"))
    SetDataDirty();
}
void DataManager::SetCurrentSkin(TypeSkinEnum skin) {
  if (!Known("SetCurrentSkin", skin)) return;
  _data.PlayerData.SkinData.CurrentTypeSkin = skin;
  SetDataDirty();
}

bool DataManager::CheckLockCookieSkin(TypeCookieSkinEnum skin) const {
  return !Contains(_data.PlayerData.CookieSkinData.UnlockCookieSkins, skin);
}
void DataManager::UnlockCookieSkin(TypeCookieSkinEnum skin) {
  if (!Known("UnlockCookieSkin", skin)) return;
  if (AppendIfAbsent(_data.PlayerData.CookieSkinData.UnlockCookieSkins, skin,
                     "PlayerData.CookieSkinData.UnlockCookieSkins"))
    SetDataDirty();
}
void DataManager::SetCurrentCookieSkin(TypeCookieSkinEnum skin) {
  if (!Known("SetCurrentCookieSkin", skin)) return;
  _data.PlayerData.CookieSkinData.CurrentTypeCookieSkin = skin;
  SetDataDirty();
}
void DataManager::SetTargetIdUnlockCookieSkin(int id) {
  if (!InRange("SetTargetIdUnlockCookieSkin", id, CookieSkinData::kIdUnlock)) return;
  _data.PlayerData.CookieSkinData.IdUnlock = id;
  // A new target starts from no progress. The percent is at most 100, so taking 1000 away reaches
  // the lower end whatever was there; this call also schedules the save for the new id.
  AddedPercentUnlockCookieSkin(-1000.0f);
}
void DataManager::AddedPercentUnlockCookieSkin(float addPercent) {
  float& percent = _data.PlayerData.CookieSkinData.PercentUnlock;
  // NaN has no place in the range and would stick for good.
  if (!std::isnan(addPercent)) percent = CookieSkinData::kPercentUnlock.Add(percent, addPercent);
  SetDataDirty();
}

// Creates a missing entry at level 0 without scheduling a save. The reference points into the
// list, so it must not be kept across a call that may add another entry.
UpgradeData& DataManager::GetInfoUpgrade(TypeUpgradeEnum type) {
  auto& list = _data.PlayerData.UpgradeDatas;
  for (auto& u : list)
    if (u.TypeUpgrade == type) return u;
  if (Known("GetInfoUpgrade", type) && Append(list, UpgradeData(type, 0), "PlayerData.UpgradeDatas"))
    return list.back();
  // For an unknown type or a full list the caller still gets a valid object. It is reset on each
  // such call and is not part of the profile, so changes to it are not saved.
  _spareUpgrade = UpgradeData(type, 0);
  return _spareUpgrade;
}
void DataManager::LevelUpUpgrade(TypeUpgradeEnum type) {
  UpgradeData& upgrade = GetInfoUpgrade(type);
  upgrade.Level = UpgradeData::kLevel.Add(upgrade.Level, 1);
  SetDataDirty();
}

// ---- achievements and card bonus --------------------------------------------------------------

void DataManager::AddGetAchievement(AchievementNames name, bool autoSave) {
  if (!Known("AddGetAchievement", name)) return;
  if (!Append(_data.PlayerData.GetAchievement, name, "PlayerData.GetAchievement")) return;
  if (autoSave) Save();
}
bool DataManager::IsGetAchievement(AchievementNames name) const {
  return Contains(_data.PlayerData.GetAchievement, name);
}
void DataManager::ChangeCardCounter(int addCount, bool autoSave) {
  int& counter = _data.PlayerData.CounterToCardBonus;
  counter = profile::PlayerData::kCounterToCardBonus.Add(counter, addCount);
  if (autoSave) Save();
}
void DataManager::SetCardCounter(int counter, bool autoSave) {
  // Limits the value silently, where most other setters log a warning through Kept.
  _data.PlayerData.CounterToCardBonus = profile::PlayerData::kCounterToCardBonus.Clamp(counter);
  if (autoSave) Save();
}

// ---- modes and locations --------------------------------------------------------------------

void DataManager::SetIdHalloweenModeLevel(int id) {
  // Sets the level itself and logs a value it had to move; HalloweenModeLevelUp only steps it by
  // one.
  _data.PlayerData.HalloweenModeData.IdLastLevel =
      Kept("SetIdHalloweenModeLevel", id, SaveHalloweenModeData::kIdLastLevel);
  SetDataDirty();
}
void DataManager::HalloweenModeLevelUp() {
  int& level = _data.PlayerData.HalloweenModeData.IdLastLevel;
  level = SaveHalloweenModeData::kIdLastLevel.Add(level, 1);
  SetDataDirty();
}
void DataManager::CompleteFirstHalloweenMode() {
  _data.PlayerData.HalloweenModeData.IsCompleteFirstMode = true;
  SetDataDirty();
}
void DataManager::SetIdChristmasModeLevel(int id) {
  _data.PlayerData.ChristmasModeData.IdLastLevel =
      Kept("SetIdChristmasModeLevel", id, SaveChristmasModeData::kIdLastLevel);
  SetDataDirty();
}
void DataManager::ChristmasModeLevelUp() {
  int& level = _data.PlayerData.ChristmasModeData.IdLastLevel;
  level = SaveChristmasModeData::kIdLastLevel.Add(level, 1);
  SetDataDirty();
}
void DataManager::CompleteFirstChristmasMode() {
  _data.PlayerData.ChristmasModeData.IsCompleteFirstMode = true;
  SetDataDirty();
}
void DataManager::SetGameMode(base::TypeGameEnum typeGame) {
  if (!Known("SetGameMode", typeGame)) return;
  _data.PlayerData.ModeGameData.CurrentModeGame = typeGame;
  SetDataDirty();
}
// Also makes the location current, which the unlocks of tools and skins do not do.
void DataManager::UnlockLocation(TypeVisualEnum visual) {
  if (!Known("UnlockLocation", visual)) return;
  auto& location = _data.PlayerData.LocationData;
  // A full list still lets an owned location become current.
  if (!Append(location.UnlockTypeVisual, visual, "PlayerData.LocationData.UnlockTypeVisual") &&
      !Contains(location.UnlockTypeVisual, visual))
    return;
  location.CurrentTypeVisual = visual;
  SetDataDirty();
}
void DataManager::SetCurrentLocation(TypeVisualEnum visual) {
  if (!Known("SetCurrentLocation", visual)) return;
  _data.PlayerData.LocationData.CurrentTypeVisual = visual;
  SetDataDirty();
}
bool DataManager::CheckLockLocation(TypeVisualEnum visual) const {
  return !Contains(_data.PlayerData.LocationData.UnlockTypeVisual, visual);
}
// Takes a difference, while SetCounterToLocation below takes the new count.
void DataManager::ChangeCounterToLocation(int value) {
  int& count = _data.PlayerData.LocationData.CountToUnlock;
  count = SaveLocationData::kCountToUnlock.Add(count, value);
  SetDataDirty();
}
void DataManager::SetCounterToLocation(int value) {
  _data.PlayerData.LocationData.CountToUnlock =
      Kept("SetCounterToLocation", value, SaveLocationData::kCountToUnlock);
  SetDataDirty();
}

// ---- cookie creator ---------------------------------------------------------------------------

void DataManager::CompleteCreatedFirstCookie() {
  Creator().IsFirstCookieCreated = true;
  SetDataDirty();
}
void DataManager::SetLastCookie(const CreateCookieData& data) {
  // The cheap checks come first, because the size check that follows serializes the whole profile.
  if (!KnownDesign("SetLastCookie", data) || !TextFits("SetLastCookie", data._cookieIconString)) return;
  auto& last = Creator().LastPlayCreateCookieData;
  std::optional<CreateCookieData> before;
  // exchange puts the new design in place and hands back the old one, which may be empty; the undo
  // moves it back unchanged.
  if (!ChangeIfFileFits(
          "SetLastCookie", [&] { before = std::exchange(last, data); }, [&] { last = std::move(before); }))
    return;
  SetDataDirty();
}
void DataManager::AddCookieCreate(const CreateCookieData& data) {
  if (!KnownDesign("AddCookieCreate", data) || !TextFits("AddCookieCreate", data._cookieIconString)) return;
  auto& list = Creator().CreateCookieDataset;
  // Tested here because the push below does not go through Append. The undo may then simply drop
  // the last entry, which is the one just added.
  if (!HasRoom(list.size(), "CreateData.CookieCreateData.CreateCookieDataset")) return;
  if (!ChangeIfFileFits(
          "AddCookieCreate", [&] { list.push_back(data); }, [&] { list.pop_back(); }))
    return;
  SetDataDirty();
}
void DataManager::RemoveCookieCreate(const CreateCookieData& data) {
  auto& list = Creator().CreateCookieDataset;
  // Designs carry no id, so they are matched by all their fields, icon text included. Of several
  // equal ones only the first is removed.
  const auto it = std::find(list.begin(), list.end(), data);
  if (it == list.end()) return;
  list.erase(it);
  SetDataDirty();
}
// True means owned, unlike the CheckLock methods above.
bool DataManager::CheckUnlockBaseCookieCreate(TypeBaseCookieEnum type) const {
  return Contains(Creator().UnlockBaseCookieList, type);
}
void DataManager::UnlockBaseCookieCreate(TypeBaseCookieEnum type) {
  if (!Known("UnlockBaseCookieCreate", type)) return;
  if (AppendIfAbsent(Creator().UnlockBaseCookieList, type,
                     "CreateData.CookieCreateData.UnlockBaseCookieList"))
    SetDataDirty();
}
bool DataManager::CheckUnlockMainBackCookieCreate(TypeMainBackCookieEnum type) const {
  return Contains(Creator().UnlockMainBackCookieList, type);
}
void DataManager::UnlockMainBackCookieCreate(TypeMainBackCookieEnum type) {
  if (!Known("UnlockMainBackCookieCreate", type)) return;
  if (AppendIfAbsent(Creator().UnlockMainBackCookieList, type,
                     "CreateData.CookieCreateData.UnlockMainBackCookieList"))
    SetDataDirty();
}
bool DataManager::CheckUnlockCenterBackCookieCreate(TypeCenterBackCookieEnum type) const {
  return Contains(Creator().UnlockCenterBackCookieList, type);
}
void DataManager::UnlockCenterBackCookieCreate(TypeCenterBackCookieEnum type) {
  if (!Known("UnlockCenterBackCookieCreate", type)) return;
  if (AppendIfAbsent(Creator().UnlockCenterBackCookieList, type,
                     "CreateData.CookieCreateData.UnlockCenterBackCookieList"))
    SetDataDirty();
}
void DataManager::CompleteFirstCookieCreateMode() {
  Creator().IsCompleteFirstMode = true;
  SetDataDirty();
}

// ---- battle and sticker modes -----------------------------------------------------------------

void DataManager::SetNickName(const std::string& nickName) {
  if (!TextFits("SetNickName", nickName)) return;
  auto& name = _data.PlayerData.BattleModeData.NickName;
  std::string before;
  if (!ChangeIfFileFits(
          "SetNickName", [&] { before = std::exchange(name, nickName); }, [&] { name = std::move(before); }))
    return;
  SetDataDirty();
}
void DataManager::SetIdNameBot(int idBot) {
  // The id is refused when out of range, since the nearest valid one would name a different bot.
  if (!InRange("SetIdNameBot", idBot, SaveBattleModeData::kCount)) return;
  _data.PlayerData.BattleModeData.IdBot = idBot;
  SetDataDirty();
}
void DataManager::WinBattleGame() {
  int& wins = _data.PlayerData.BattleModeData.CountCompleteBattle;
  wins = SaveBattleModeData::kCount.Add(wins, 1);
  SetDataDirty();
}
void DataManager::SetCurrentUnlockingSticker(int sticker) {
  if (!InRange("SetCurrentUnlockingSticker", sticker, SaveStickerModeData::kStickerId)) return;
  _data.PlayerData.StickerModeData.CurrentUnlockingSticker = sticker;
  SetDataDirty();
}
void DataManager::UnlockSticker(int id) {
  if (!InRange("UnlockSticker", id, SaveStickerModeData::kStickerId)) return;
  // Unlocking an owned sticker again changes nothing and schedules no save.
  if (AppendIfAbsent(_data.PlayerData.StickerModeData.IdUnlockStickerList, id,
                     "PlayerData.StickerModeData.IdUnlockStickerList"))
    SetDataDirty();
}
bool DataManager::CheckIsUnlockSticker(int sticker) const {
  return Contains(_data.PlayerData.StickerModeData.IdUnlockStickerList, sticker);
}
void DataManager::SetIsCompleteUnlocking(bool isComplete) {
  // Setting the value it already has costs no write, so this may be called repeatedly.
  if (_data.PlayerData.StickerModeData.IsCompleteUnlocking == isComplete) return;
  _data.PlayerData.StickerModeData.IsCompleteUnlocking = isComplete;
  SetDataDirty();
}
// Stores the text as given, without checking that it names a date. StickerPeriodText writes and
// reads this form.
void DataManager::SetTimeNextStickerUnlock(const std::string& time) {
  if (!TextFits("SetTimeNextStickerUnlock", time)) return;
  auto& stored = _data.PlayerData.StickerModeData.TimeNextStickerUnlock;
  std::string before;
  if (!ChangeIfFileFits(
          "SetTimeNextStickerUnlock", [&] { before = std::exchange(stored, time); },
          [&] { stored = std::move(before); }))
    return;
  SetDataDirty();
}

// ---- settings, ads and rate-us --------------------------------------------------------------

void DataManager::SetVibrationValue(bool value, bool autoSave) {
  _data.Vibration = value;
  if (autoSave) Save();
}
void DataManager::SetSoundValue(float value, bool autoSave) {
  _data.SoundValue = Kept("SetSoundValue", value, GameData::kVolume);
  // Passes on the limited value, so what is heard matches what is stored.
  base::SoundBridge::SetSoundVolume(_data.SoundValue);
  if (autoSave) Save();
}
void DataManager::SetMusicValue(float value, bool autoSave) {
  _data.MusicValue = Kept("SetMusicValue", value, GameData::kVolume);
  base::SoundBridge::SetMusicVolume(_data.MusicValue);
  if (autoSave) Save();
}
void DataManager::SetLanguage(TypeLanguageEnum language, bool autoSave) {
  if (!Known("SetLanguage", language)) return;
  _data.TypeLanguage = language;
  // Switched before the listeners are told, so one that looks up its texts again finds the new
  // language in place.
  localization::ZLocalizationManager::Instance().ChangeLanguage(language == TypeLanguageEnum::Russian ? "RU"
                                                                                                      : "EN");
  _languageListeners.Notify([&](ILanguageListener& l) { l.OnLanguageChange(_data.TypeLanguage); });
  // Here autoSave schedules the usual delayed save; the sound, music and vibration setters write
  // at once.
  if (autoSave) SetDataDirty();
}
// Acts on both the running ads and the record; the stored flag lets UpdateRuntimeByLoadedData
// repeat this after the next load.
void DataManager::DisableAds() {
  _data.PlayerData.adsDisabled = true;
  ads::AdsStaticData::DisableAds();
  SetDataDirty();
}
void DataManager::SetRateUs() {
  _data.TimeShowRateUse = true;
  SetDataDirty();
}

}  // namespace hc::profile
