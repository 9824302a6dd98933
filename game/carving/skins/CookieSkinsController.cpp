/*
 * Answers which skins are owned, worn or next to be earned by combining the profile with a copy of
 * the configured list. The profile stores the progress target as an index in that list, so it goes
 * stale when it falls outside the list or its skin becomes owned; Init, the unlocks and the target
 * lookup then move it on. Materials arrive separately through InitSkin, and until then
 * UpdateCookieSkinMaterial changes nothing. The owner's callback is the signal to lay the skin on
 * the cookie again.
 */
#include "game/carving/skins/CookieSkinsController.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/profile/DataManager.h"
#include "game/ui/Pictures.h"
#include "game/util/UtilityZT.h"

namespace hc::carving {
namespace {
using profile::DataManager;
using profile::TypeCookieSkinEnum;

// ResetIdUnlockSkin gives up after this many steps, as the search always has.
constexpr int kSearchSteps = 100;
}  // namespace

void CookieSkinsController::Init(const CookieSkinsConfig& cookieSkinsConfig,
                                 std::function<void()> onSetCookieSkinAction, Switches switches) {
  _cookieSkinsConfig = cookieSkinsConfig;
  OnSetCookieSkinAction = std::move(onSetCookieSkinAction);
  auto& data = DataManager::Instance();
  // The switch acts before the target check, so the check already sees the new ownership. With
  // everything owned, ResetIdUnlockSkin returns at once and the stored index stays as it was.
  if (switches.unlockAll)
    for (const CookieSkinInfo& info : _cookieSkinsConfig._cookieSkinsInfos)
      data.UnlockCookieSkin(info._typeCookieSkin);
  if (TargetIsStale()) ResetIdUnlockSkin();
}

bool CookieSkinsController::TargetIsStale() const {
  const int id = DataManager::Instance().PlayerData().CookieSkinData.IdUnlock;
  const auto& list = _cookieSkinsConfig._cookieSkinsInfos;
  // The range tests come first because the index is from the profile and the list may have become
  // shorter since; only then may it be used on the list.
  return id < 0 || id >= static_cast<int>(list.size()) ||
         !CheckLockCookieSkin(list[static_cast<size_t>(id)]._typeCookieSkin);
}

void CookieSkinsController::InitSkin(const std::string& pathConfig) {
  // The materials must be in place before the callback, which may call UpdateCookieSkinMaterial
  // straight away.
  _cookieMaterialsConfig = engine::Resources::Load<CookieMaterialsConfig>(pathConfig);
  if (OnSetCookieSkinAction) OnSetCookieSkinAction();
}

void CookieSkinsController::UpdateCookieSkinMaterial(engine::Material* material) {
  if (!material || !_cookieMaterialsConfig) return;
  const CookieTexture* texture = _cookieMaterialsConfig->_cookieMaterial.Find(GetCurrentSkin());
  if (!texture) return;
  if (auto picture = ui::Pictures::TilingTexture(texture->_cookieSkinTexture))
    material->SetTexture(engine::Material::kMainTex, std::move(picture));
}

void CookieSkinsController::SetSkin(TypeCookieSkinEnum typeCookieSkin) {
  DataManager::Instance().SetCurrentCookieSkin(typeCookieSkin);
  if (OnSetCookieSkinAction) OnSetCookieSkinAction();
}

void CookieSkinsController::UnlockSkin(TypeCookieSkinEnum typeCookieSkin) {
  DataManager::Instance().UnlockCookieSkin(typeCookieSkin);
  SetSkin(typeCookieSkin);
  // Checked after the unlock, since before it this skin would still count as locked. The callback
  // inside SetSkin therefore runs while the target may still be the old one.
  if (TargetIsStale()) ResetIdUnlockSkin();
}

// Writes the current skin straight to the profile and, unlike the overload that takes a type, does
// not run OnSetCookieSkinAction.
void CookieSkinsController::UnlockSkin() {
  const CookieSkinInfo* target = GetDataUnlockCookieSkin();
  if (!target) {
    engine::Log::Error("UnlockSkin: every skin is already owned");
    return;
  }
  const TypeCookieSkinEnum type = target->_typeCookieSkin;
  auto& data = DataManager::Instance();
  data.UnlockCookieSkin(type);
  data.SetCurrentCookieSkin(type);
  ResetIdUnlockSkin();
}

void CookieSkinsController::ResetIdUnlockSkin() {
  // Also covers an empty list, so the indexing below has at least one entry to land on.
  if (IsAllSkinOpen()) return;
  const auto& list = _cookieSkinsConfig._cookieSkinsInfos;
  const int n = static_cast<int>(list.size());
  auto& data = DataManager::Instance();
  int index = data.PlayerData().CookieSkinData.IdUnlock;
  for (int step = 0; step < kSearchSteps; ++step) {
    // Starts one past the stored index and wraps, so the present target is looked at last. With 4
    // skins, index 3 and only skin 1 locked, it goes 3, 0, 1 and stores 1. An index of -1 or 9
    // restarts at 0.
    index = index + 1 >= n || index < 0 ? 0 : index + 1;
    if (CheckLockCookieSkin(list[static_cast<size_t>(index)]._typeCookieSkin)) {
      data.SetTargetIdUnlockCookieSkin(index);
      return;
    }
  }
}

const CookieSkinInfo* CookieSkinsController::GetDataUnlockCookieSkin() {
  if (IsAllSkinOpen()) return nullptr;
  if (TargetIsStale()) ResetIdUnlockSkin();
  // The search can run out of steps in a list longer than its limit, so the index is tested once
  // more before use.
  if (TargetIsStale()) return nullptr;
  const int id = DataManager::Instance().PlayerData().CookieSkinData.IdUnlock;
  return &_cookieSkinsConfig._cookieSkinsInfos[static_cast<size_t>(id)];
}

float CookieSkinsController::GetPercentUnlockingSkin() const {
  return DataManager::Instance().PlayerData().CookieSkinData.PercentUnlock;
}

float CookieSkinsController::GetLastPercentUnlockingSkin() const {
  // Worked out from the present value, not stored: 50 with a step of 25 gives 25, and 10 gives
  // -15.
  return GetPercentUnlockingSkin() - _cookieSkinsConfig._addPercentUnlock;
}

void CookieSkinsController::AddPercentUnlockCookieSkin() {
  DataManager::Instance().AddedPercentUnlockCookieSkin(_cookieSkinsConfig._addPercentUnlock);
}

TypeCookieSkinEnum CookieSkinsController::GenerateIdUnlockSkin() const {
  const std::vector<CookieSkinInfo> locked = GetLockSkins();
  if (locked.empty()) {
    engine::Log::Error("GenerateIdUnlockSkin: no locked skin to draw");
    return TypeCookieSkinEnum::Default;
  }
  std::vector<util::UtilityZT::RandomInfo> candidates;
  candidates.reserve(locked.size());
  // The id of each candidate is its position in `locked`, not in the configured list, so the drawn
  // number must index `locked` as well.
  for (size_t i = 0; i < locked.size(); ++i)
    candidates.emplace_back(static_cast<int>(i), locked[i]._chance, 0.0f);
  const int drawn = util::UtilityZT::GenerateIdReward(candidates);
  // A list whose weights are all zero draws nothing; its first skin stands in.
  return locked[drawn >= 0 && drawn < static_cast<int>(locked.size()) ? static_cast<size_t>(drawn) : 0]
      ._typeCookieSkin;
}

std::vector<CookieSkinInfo> CookieSkinsController::GetLockSkins() const {
  std::vector<CookieSkinInfo> locked;
  for (const CookieSkinInfo& info : _cookieSkinsConfig._cookieSkinsInfos)
    if (CheckLockCookieSkin(info._typeCookieSkin)) locked.push_back(info);
  return locked;
}

std::string CookieSkinsController::GetSkinIcon(TypeCookieSkinEnum typeCookieSkin) const {
  const CookieSkinInfo* info = _cookieSkinsConfig.Find(typeCookieSkin);
  return info ? info->_skinBigSprite : std::string();
}

bool CookieSkinsController::IsAllSkinOpen() const {
  return GetLockSkins().empty();
}

bool CookieSkinsController::IsUnlockSkin(TypeCookieSkinEnum type) const {
  return !CheckLockCookieSkin(type);
}

bool CookieSkinsController::CheckLockCookieSkin(TypeCookieSkinEnum type) const {
  return DataManager::Instance().CheckLockCookieSkin(type);
}

TypeCookieSkinEnum CookieSkinsController::GetCurrentSkin() const {
  return DataManager::Instance().PlayerData().CookieSkinData.CurrentTypeCookieSkin;
}

void CookieSkinsController::TestBuySkin() {
  // Asked first because the draw answers Default when nothing is locked, and that would then be
  // unlocked and worn.
  if (IsAllSkinOpen()) {
    engine::Log::Info("Все скины открыты");
    return;
  }
  UnlockSkin(GenerateIdUnlockSkin());
}

}  // namespace hc::carving
