#pragma once
// Builds a design: a base shape under the content transform, then a colouring of its figure and
// one of its plate; photographs it into an icon and saves it in the profile. Also builds the
// shape of a saved design for carving, and unlocks elements for money or a rewarded video.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/modes/creator/CreateCookiePartConfig.h"
#include "game/profile/CreateCookieData.h"

namespace hc::engine {
class Camera;
class GameObject;
class RenderTexture;
class Transform;
}  // namespace hc::engine

namespace hc::modes::creator {

class BaseCookieModel;

class CreateController : public engine::Component {
 public:
  struct Callbacks {
    std::function<void()> onStartCreateAction = nullptr;
    std::function<void()> onSelectBaseAction = nullptr;
    std::function<void()> onSelectCenterBackAction = nullptr;
    std::function<void()> onSelectMainBackAction = nullptr;
  };

  engine::Transform* _content = nullptr;
  engine::Handle<engine::GameObject> _cameraScreenshotTransform;
  engine::Handle<engine::Camera> _cameraScreenshot;
  int _countMaxCreateCookie = 6;
  // Pixels of the icon's square: sharp in the menu's cells, and under 50 KB of text per design.
  int _iconSize = 160;
  // The pieces sit on this layer while the screenshot camera draws, so it sees the design alone.
  int _iconLayer = 12;

  // The configuration must outlive the controller.
  void Init(const CreateCookiePartConfig& config, Callbacks callbacks);
  void Init(const CreateCookiePartConfig& config) { Init(config, Callbacks{}); }
  void InitActions(Callbacks callbacks) { _callbacks = std::move(callbacks); }

  const std::vector<BaseCookieData>& BaseCookieDataset() const;
  const std::vector<MainBackCookieData>& MainBackCookieDataset() const;
  const std::vector<CenterBackCookieData>& CenterBackCookieDataset() const;
  const std::vector<profile::CreateCookieData>& OnGetSaveCookieData() const;
  int CountMaxCreateCookie() const { return _countMaxCreateCookie; }
  const profile::CreateCookieData* CurrentCreateCookieData() const {
    return _createCookieData ? &*_createCookieData : nullptr;
  }
  BaseCookieModel* CurrentModel() const { return _createBaseCookieModel.Get(); }
  // Whether another design fits in the profile.
  bool HasRoomForDesign() const;

  void StartCreate();
  void ClearCreate();
  void CreateBase(profile::TypeBaseCookieEnum type);
  void SelectBase();
  void CreateCenterBack(profile::TypeCenterBackCookieEnum type);
  void SelectCenterBack();
  void ClearCenterBack();
  void CreateMainBack(profile::TypeMainBackCookieEnum type);
  void SelectMainBack();
  void ClearMainBack();

  bool CheckSelectBase(profile::TypeBaseCookieEnum type) const;
  bool CheckSelectCenterBack(profile::TypeCenterBackCookieEnum type) const;
  bool CheckSelectMainBack(profile::TypeMainBackCookieEnum type) const;
  bool CheckLockBase(profile::TypeBaseCookieEnum type) const;
  bool CheckLockCenterBack(profile::TypeCenterBackCookieEnum type) const;
  bool CheckLockMainBack(profile::TypeMainBackCookieEnum type) const;
  bool UnlockBaseMoney(profile::TypeBaseCookieEnum type);
  bool UnlockCenterBackMoney(profile::TypeCenterBackCookieEnum type);
  bool UnlockMainBackMoney(profile::TypeMainBackCookieEnum type);
  void UnlockBaseAds(profile::TypeBaseCookieEnum type, std::function<void(bool)> onCompleteAction);
  void UnlockCenterBackAds(profile::TypeCenterBackCookieEnum type,
                           std::function<void(bool)> onCompleteAction);
  void UnlockMainBackAds(profile::TypeMainBackCookieEnum type, std::function<void(bool)> onCompleteAction);
  void UnlockBase(profile::TypeBaseCookieEnum type);
  void UnlockCenterBack(profile::TypeCenterBackCookieEnum type);
  void UnlockMainBack(profile::TypeMainBackCookieEnum type);

  // Photographs the design under construction into its icon, then saves it. False (logged) when
  // there is no design, no room or the profile refused it; the design is then not in the list.
  bool CreateIcon();
  bool SaveCookie();
  void DeleteCookie(const profile::CreateCookieData& design);
  // A fresh shape of a saved design, or null when its base or a chosen colouring is unknown.
  BaseCookieModel* GetCreateCookie(const profile::CreateCookieData& design);

  // The icon's pixels (RGBA, top row first) as the screenshot camera sees the content now; the
  // painted top view when there is no camera or nothing to read back.
  std::vector<std::uint8_t> RenderIconPixels();

 private:
  BaseCookieModel* Instantiate(const BaseCookieData& base);
  void ShowRewardedVideo(std::function<void()> onSuccess, std::function<void(bool)> onCompleteAction);
  template <class Data>
  bool Locked(const Data* entry, bool unlocked) const;

  const CreateCookiePartConfig* _config = nullptr;
  Callbacks _callbacks;
  std::optional<profile::CreateCookieData> _createCookieData;
  engine::Handle<BaseCookieModel> _createBaseCookieModel;
  std::shared_ptr<engine::RenderTexture> _iconTarget;
};

}  // namespace hc::modes::creator
