#pragma once
// The player's cookie skins: the skin worn by every cookie (laid on the cookie's material), the
// progress every main-mode win adds toward one target skin, and the random draws of locked skins
// for prizes. Profile changes go through DataManager.
//
// "Everything is owned" is decided from the list of configured skins still locked, never from
// counts: an owned skin the list no longer has, or a skin listed twice, made the counts disagree
// with the list and sent the prize draw into an empty list.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/carving/skins/CookieMaterialsConfig.h"
#include "game/carving/skins/CookieSkinsConfig.h"

namespace hc::engine {
class Material;
}

namespace hc::carving {

class CookieSkinsController : public engine::Component {
 public:
  // The run-time switches that reach the skins; the caller reads them from the console config.
  struct Switches {
    bool unlockAll = false;  // every configured skin is owned from Init on
  };

  std::function<void()> OnSetCookieSkinAction;

  void Init(const CookieSkinsConfig& cookieSkinsConfig, std::function<void()> onSetCookieSkinAction,
            Switches switches);
  void Init(const CookieSkinsConfig& cookieSkinsConfig, std::function<void()> onSetCookieSkinAction) {
    Init(cookieSkinsConfig, std::move(onSetCookieSkinAction), Switches{});
  }
  const CookieSkinsConfig& CookieSkinConfig() const { return _cookieSkinsConfig; }

  // Loads the skin materials of the current cookie model and asks the owner to re-apply the skin.
  void InitSkin(const std::string& pathConfig);
  // Lays the current skin's texture on `material`; without materials or a texture for the skin
  // the material keeps what it has.
  void UpdateCookieSkinMaterial(engine::Material* material);

  void SetSkin(profile::TypeCookieSkinEnum typeCookieSkin);
  // A prize: owned, worn at once, and the progress target moves on if it was this skin.
  void UnlockSkin(profile::TypeCookieSkinEnum typeCookieSkin);
  // The progress unlock of the target skin; it becomes the current skin in the profile.
  void UnlockSkin();
  void ResetIdUnlockSkin();
  // The progress target; nullptr when every configured skin is owned.
  const CookieSkinInfo* GetDataUnlockCookieSkin();

  float GetPercentUnlockingSkin() const;
  // Before the last win's share; may be negative.
  float GetLastPercentUnlockingSkin() const;
  void AddPercentUnlockCookieSkin();

  // A weighted draw among the locked skins. With none locked it draws nothing: Default, logged.
  profile::TypeCookieSkinEnum GenerateIdUnlockSkin() const;
  std::vector<CookieSkinInfo> GetLockSkins() const;
  std::string GetSkinIcon(profile::TypeCookieSkinEnum typeCookieSkin) const;
  bool IsAllSkinOpen() const;
  bool IsUnlockSkin(profile::TypeCookieSkinEnum type) const;
  bool CheckLockCookieSkin(profile::TypeCookieSkinEnum type) const;
  profile::TypeCookieSkinEnum GetCurrentSkin() const;
  void TestBuySkin();

  const std::optional<CookieMaterialsConfig>& MaterialsConfig() const { return _cookieMaterialsConfig; }

 private:
  // The target index points outside the list or at an owned skin.
  bool TargetIsStale() const;

  CookieSkinsConfig _cookieSkinsConfig;
  std::optional<CookieMaterialsConfig> _cookieMaterialsConfig;
};

}  // namespace hc::carving
