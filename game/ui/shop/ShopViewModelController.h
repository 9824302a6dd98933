#pragma once
// The shop's 3D view: the equipped needle, or a cookie wearing the selected skin, turning slowly
// in front of its own camera. The camera draws into the part of the screen the shop leaves open
// for it (the preview window), kept in step with that window on every screen shape; the cameras
// are off while the shop is closed.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/profile/TypeToolEnum.h"
#include "game/ui/shop/TypeScreenShopCategory.h"

namespace hc::engine {
class Camera;
class MeshRenderer;
class RectTransform;
class Transform;
}  // namespace hc::engine

namespace hc::ui {

class ShopViewModelController : public engine::Component {
 public:
  struct ModelView {
    profile::TypeToolEnum TypeTool = profile::TypeToolEnum::Tool1;
    engine::Handle<engine::Transform> ModelTransform;
  };

  // Configured by the scene.
  engine::Handle<engine::Camera> _toolCamera;
  engine::Handle<engine::Camera> _cookieCamera;
  std::vector<ModelView> _objectsModelView;
  engine::Handle<engine::MeshRenderer> _cookieModel;
  // What turns: the needles' stand and the cookie.
  std::vector<engine::Handle<engine::Transform>> _turntables;
  float _spinDegreesPerSecond = 36.0f;
  // The picture the cookie wears on top for the current skin.
  std::function<std::string()> OnGetCookieSkinPictureFunc;

  // The shop's window for the view; the cameras follow it.
  void SetViewport(engine::RectTransform* viewport);
  void SetModelView(TypeScreenShopCategory categoryView);
  void DisableAll();
  void SetTool();
  void SetCookie();
  void LateUpdate() override;

  // The model shown for the current tool, or null.
  engine::Transform* ShownTool() const;
  bool IsToolCameraOn() const;
  bool IsCookieCameraOn() const;

 private:
  void FollowViewport();

  engine::Handle<engine::RectTransform> _viewport;
  std::string _cookiePicture;
};

}  // namespace hc::ui
