/*
 * Drives the 3D preview: SetModelView turns everything off, then brings up the model and camera of
 * one category, while LateUpdate turns the turntables and keeps both cameras' view rectangles over
 * the UI window. The tool comes from the player's data and the cookie's picture from a callback,
 * and both are read only when the view is set, so a new choice shows after the next SetModelView.
 */
#include "game/ui/shop/ShopViewModelController.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/DataManager.h"
#include "game/ui/Pictures.h"

namespace hc::ui {
namespace {

void SetOn(const engine::Handle<engine::Camera>& camera, bool on) {
  if (engine::Camera* c = camera.Get()) c->SetEnabled(on);
}

}  // namespace

// Lines the cameras up at once instead of waiting for the next LateUpdate. With a null window they
// keep the rectangle they had.
void ShopViewModelController::SetViewport(engine::RectTransform* viewport) {
  _viewport.Reset(viewport);
  FollowViewport();
}

void ShopViewModelController::SetModelView(TypeScreenShopCategory categoryView) {
  // Starting from nothing shown means no case has to know which view was up before, and at most
  // one of the two cameras ends up on.
  DisableAll();
  switch (categoryView) {
    case TypeScreenShopCategory::Tools:
    case TypeScreenShopCategory::SpecialTools:
      SetTool();
      SetOn(_toolCamera, true);
      break;
    case TypeScreenShopCategory::Skin:
      SetCookie();
      if (engine::MeshRenderer* cookie = _cookieModel.Get()) cookie->GetGameObject().SetActive(true);
      SetOn(_cookieCamera, true);
      break;
    // Places have no model, so both cameras stay off.
    case TypeScreenShopCategory::Wallpaper:
      break;
  }
  FollowViewport();
}

void ShopViewModelController::DisableAll() {
  SetOn(_toolCamera, false);
  SetOn(_cookieCamera, false);
  for (const ModelView& view : _objectsModelView)
    if (engine::Transform* model = view.ModelTransform.Get()) model->GetGameObject().SetActive(false);
  if (engine::MeshRenderer* cookie = _cookieModel.Get()) cookie->GetGameObject().SetActive(false);
}

void ShopViewModelController::SetTool() {
  // Until the data manager is awake, Tool1 stands in for the player's choice.
  const profile::TypeToolEnum current = profile::DataManager::IsAwake()
                                            ? profile::DataManager::Instance().PlayerData().CurrentTypeTool
                                            : profile::TypeToolEnum::Tool1;
  bool shown = false;
  for (const ModelView& view : _objectsModelView) {
    engine::Transform* model = view.ModelTransform.Get();
    if (!model) continue;
    // The first entry for the current tool wins; a second one with the same type stays hidden.
    const bool show = !shown && view.TypeTool == current;
    model->GetGameObject().SetActive(show);
    shown = shown || show;
  }
  if (!shown)
    engine::Log::Error("Shop preview: no model for tool " + std::to_string(static_cast<int>(current)));
}

void ShopViewModelController::SetCookie() {
  engine::MeshRenderer* cookie = _cookieModel.Get();
  if (!cookie || !OnGetCookieSkinPictureFunc) return;
  const std::string picture = OnGetCookieSkinPictureFunc();
  // An unchanged picture needs no new texture, so going back and forth between pages leaves the
  // material alone.
  if (picture == _cookiePicture) return;
  _cookiePicture = picture;
  if (auto texture = Pictures::Texture(picture))
    if (auto material = cookie->GetMaterial()) material->SetMainTexture(std::move(texture));
}

// Reads the models' own active flags instead of a stored choice, so it gives null after
// DisableAll, even though a tool is still equipped.
engine::Transform* ShopViewModelController::ShownTool() const {
  for (const ModelView& view : _objectsModelView)
    if (engine::Transform* model = view.ModelTransform.Get(); model && model->GetGameObject().ActiveSelf())
      return model;
  return nullptr;
}

bool ShopViewModelController::IsToolCameraOn() const {
  const engine::Camera* c = _toolCamera.Get();
  return c && c->Enabled();
}

bool ShopViewModelController::IsCookieCameraOn() const {
  const engine::Camera* c = _cookieCamera.Get();
  return c && c->Enabled();
}

void ShopViewModelController::LateUpdate() {
  // Unscaled time keeps the models turning while the game's time scale is zero.
  const float step = _spinDegreesPerSecond * engine::Time::UnscaledDeltaTime();
  for (const auto& handle : _turntables)
    if (engine::Transform* table = handle.Get()) {
      glm::vec3 euler = table->LocalEulerAngles();
      euler.y += step;
      table->SetLocalEulerAngles(euler);
    }
  // Done every frame, and after the Update calls, so the 3D view keeps up with a window that moves
  // or changes size.
  FollowViewport();
}

void ShopViewModelController::FollowViewport() {
  const engine::RectTransform* viewport = _viewport.Get();
  const int width = engine::Application::ScreenWidth(), height = engine::Application::ScreenHeight();
  // A screen with no size would mean dividing by zero below; the cameras keep their last rectangle
  // until it has one.
  if (!viewport || width <= 0 || height <= 0) return;
  const engine::UiRect r = viewport->ScreenRect();
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // Pixels become fractions of the screen: on a screen 1080 wide, a window starting at 108 and 864
  // wide gives x = 0.1 and width = 0.8.
  const engine::ViewportRect rect{r.min.x / w, r.min.y / h, r.Width() / w, r.Height() / h};
  for (const auto& camera : {_toolCamera, _cookieCamera})
    if (engine::Camera* c = camera.Get()) c->SetRect(rect);
}

}  // namespace hc::ui
