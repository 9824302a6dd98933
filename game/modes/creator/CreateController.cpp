/*
 * Runs the making of a design, from choosing a shape to storing it in the profile. The work in
 * progress is a pair that is set and dropped together: the model in the scene and the record of
 * chosen types. A Create call changes both, a Select call confirms the step through a callback,
 * and a Clear call goes back. CreateIcon ends the path by putting a picture into the record and
 * saving it. Locks and prices come from the configuration, while unlocks, money and saved designs
 * live in the profile.
 */
#include "game/modes/creator/CreateController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "game/ads/AdsService.h"
#include "game/carving/CookiePart.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/modes/creator/BaseCookieModel.h"
#include "game/modes/creator/CookieIconCodec.h"
#include "game/modes/creator/CookieIconPainter.h"
#include "game/modes/creator/CookieMaterials.h"
#include "game/profile/DataManager.h"
#include "game/ui/screens/ToastMessage.h"

namespace hc::modes::creator {
namespace {

using profile::TypeBaseCookieEnum;
using profile::TypeCenterBackCookieEnum;
using profile::TypeMainBackCookieEnum;

// Static, so the dataset getters can return references into it before Init has given a
// configuration.
const CreateCookiePartConfig& Empty() {
  static const CreateCookiePartConfig empty;
  return empty;
}

profile::DataManager& Data() {
  return profile::DataManager::Instance();
}

void Toast(const char* key) {
  ui::ToastMessage::ShowCustom(localization::ZLocalizationManager::Instance().GetLocalText(key));
}

}  // namespace

void CreateController::Init(const CreateCookiePartConfig& config, Callbacks callbacks) {
  // Just the address is kept, so the configuration must outlive this controller or be replaced by
  // another Init.
  _config = &config;
  _callbacks = std::move(callbacks);
}

const std::vector<BaseCookieData>& CreateController::BaseCookieDataset() const {
  return (_config ? *_config : Empty())._baseCookieDataset;
}
const std::vector<MainBackCookieData>& CreateController::MainBackCookieDataset() const {
  return (_config ? *_config : Empty())._mainBackCookieDataset;
}
const std::vector<CenterBackCookieData>& CreateController::CenterBackCookieDataset() const {
  return (_config ? *_config : Empty())._centerBackCookieDataset;
}
const std::vector<profile::CreateCookieData>& CreateController::OnGetSaveCookieData() const {
  return Data().GetCreateCookieDataset();
}

bool CreateController::HasRoomForDesign() const {
  // Strictly less: with a maximum of 10, nine saved designs leave room and ten do not.
  return static_cast<int>(OnGetSaveCookieData().size()) < _countMaxCreateCookie;
}

void CreateController::StartCreate() {
  // The old design goes before the callback runs, so a listener starts from an empty table.
  ClearCreate();
  if (_callbacks.onStartCreateAction) _callbacks.onStartCreateAction();
}

void CreateController::ClearCreate() {
  if (BaseCookieModel* model = _createBaseCookieModel.Get()) {
    // Off at once: the destruction waits for the frame's end and a new shape may stand there now.
    model->GetGameObject().SetActive(false);
    engine::GameObject::Destroy(&model->GetGameObject());
  }
  // The handle and the record are emptied together, since the other steps take the presence of
  // both as the sign that a design is under way.
  _createBaseCookieModel.Reset(nullptr);
  _createCookieData.reset();
}

// Returns a model placed at the origin of _content, or null after a log line. An object made from
// a template without the component is destroyed again, so a failure leaves nothing in the scene.
BaseCookieModel* CreateController::Instantiate(const BaseCookieData& base) {
  engine::GameObject* made = engine::Templates::Instantiate(base._baseCookieModel, _content);
  BaseCookieModel* model = made ? made->GetComponent<BaseCookieModel>() : nullptr;
  if (!model) {
    engine::Log::Error("[Creator] template " + base._baseCookieModel + " has no BaseCookieModel");
    if (made) engine::GameObject::Destroy(made);
    return nullptr;
  }
  model->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  // Done while the pieces still wear the template's materials; after a colouring, the Reset calls
  // would have the wrong look to return to.
  model->RememberOwnMaterials();
  return model;
}

void CreateController::CreateBase(TypeBaseCookieEnum type) {
  const BaseCookieData* entry = _config ? _config->FindBase(type) : nullptr;
  // An unlisted shape leaves the current design alone. Past this point the old one is gone, so a
  // template that fails leaves no design at all.
  if (!entry) return;
  ClearCreate();
  BaseCookieModel* model = Instantiate(*entry);
  if (!model) return;
  _createBaseCookieModel.Reset(model);
  // The first step shows the figure alone; the plate appears once a later step is confirmed.
  model->ShowParts(true, false);
  _createCookieData = profile::CreateCookieData{};
  _createCookieData->_typeBaseCookie = type;
}

void CreateController::SelectBase() {
  BaseCookieModel* model = _createBaseCookieModel.Get();
  if (!model || !_createCookieData) return;
  model->ShowParts(true, false);
  if (_callbacks.onSelectBaseAction) _callbacks.onSelectBaseAction();
}

// Recolours the figure and records the type as one step, so the look and the saved data agree. A
// type the configuration does not list changes neither. Choosing again simply replaces the earlier
// colouring.
void CreateController::CreateCenterBack(TypeCenterBackCookieEnum type) {
  const CenterBackCookieData* entry = _config ? _config->FindCenterBack(type) : nullptr;
  BaseCookieModel* model = _createBaseCookieModel.Get();
  if (!entry || !model || !_createCookieData) return;
  model->SetMaterial(CookieMaterials::Get(entry->_centerBackMaterial), true);
  _createCookieData->_typeCenterBackCookie = type;
}

void CreateController::SelectCenterBack() {
  BaseCookieModel* model = _createBaseCookieModel.Get();
  if (!model || !_createCookieData) return;
  // Shown before the callback, so the listener finds the plate already visible.
  model->ShowParts(true, true);
  if (_callbacks.onSelectCenterBackAction) _callbacks.onSelectCenterBackAction();
}

void CreateController::ClearCenterBack() {
  // The record is reset along with the look; otherwise a design saved later would bring the
  // dropped colouring back.
  if (_createCookieData) _createCookieData->_typeCenterBackCookie = TypeCenterBackCookieEnum::None;
  if (BaseCookieModel* model = _createBaseCookieModel.Get()) {
    model->ResetCenterBack();
    model->ShowParts(true, false);
  }
}

// The plate's counterpart of CreateCenterBack; the figure's colouring is left as it is.
void CreateController::CreateMainBack(TypeMainBackCookieEnum type) {
  const MainBackCookieData* entry = _config ? _config->FindMainBack(type) : nullptr;
  BaseCookieModel* model = _createBaseCookieModel.Get();
  if (!entry || !model || !_createCookieData) return;
  model->SetMaterial(CookieMaterials::Get(entry->_mainBackMaterial), false);
  _createCookieData->_typeMainBackCookie = type;
}

void CreateController::SelectMainBack() {
  BaseCookieModel* model = _createBaseCookieModel.Get();
  if (!model || !_createCookieData) return;
  model->ShowParts(true, true);
  if (_callbacks.onSelectMainBackAction) _callbacks.onSelectMainBackAction();
}

void CreateController::ClearMainBack() {
  if (_createCookieData) _createCookieData->_typeMainBackCookie = TypeMainBackCookieEnum::None;
  if (BaseCookieModel* model = _createBaseCookieModel.Get()) {
    model->ResetMainBack();
    // Going back shows the figure with the colouring chosen for it, plate hidden again.
    model->ShowParts(true, false);
  }
}

bool CreateController::CheckSelectBase(TypeBaseCookieEnum type) const {
  // Without a design in progress nothing counts as selected.
  return _createCookieData && _createCookieData->_typeBaseCookie == type;
}
bool CreateController::CheckSelectCenterBack(TypeCenterBackCookieEnum type) const {
  return _createCookieData && _createCookieData->_typeCenterBackCookie == type;
}
bool CreateController::CheckSelectMainBack(TypeMainBackCookieEnum type) const {
  return _createCookieData && _createCookieData->_typeMainBackCookie == type;
}

template <class Data>
bool CreateController::Locked(const Data* entry, bool unlocked) const {
  // An element the configuration does not list cannot be chosen at all.
  if (!entry) return true;
  // The configuration decides whether a lock exists and the profile whether it was opened. An
  // entry marked locked with neither an ad nor a price passes as open, whatever the profile says.
  return entry->IsLock() && !unlocked;
}

bool CreateController::CheckLockBase(TypeBaseCookieEnum type) const {
  return Locked(_config ? _config->FindBase(type) : nullptr, Data().CheckUnlockBaseCookieCreate(type));
}
bool CreateController::CheckLockCenterBack(TypeCenterBackCookieEnum type) const {
  return Locked(_config ? _config->FindCenterBack(type) : nullptr,
                Data().CheckUnlockCenterBackCookieCreate(type));
}
bool CreateController::CheckLockMainBack(TypeMainBackCookieEnum type) const {
  return Locked(_config ? _config->FindMainBack(type) : nullptr,
                Data().CheckUnlockMainBackCookieCreate(type));
}

bool CreateController::UnlockBaseMoney(TypeBaseCookieEnum type) {
  const BaseCookieData* entry = _config ? _config->FindBase(type) : nullptr;
  // The order matters: the short circuit means money is asked for only when the element is listed
  // and has a price above zero. The unlock follows a successful payment, so false means nothing
  // was unlocked.
  if (!entry || entry->_costMoneyUnlock <= 0 || !Data().SpendMoney(entry->_costMoneyUnlock)) return false;
  UnlockBase(type);
  return true;
}
bool CreateController::UnlockCenterBackMoney(TypeCenterBackCookieEnum type) {
  const CenterBackCookieData* entry = _config ? _config->FindCenterBack(type) : nullptr;
  if (!entry || entry->_costMoneyUnlock <= 0 || !Data().SpendMoney(entry->_costMoneyUnlock)) return false;
  UnlockCenterBack(type);
  return true;
}
bool CreateController::UnlockMainBackMoney(TypeMainBackCookieEnum type) {
  const MainBackCookieData* entry = _config ? _config->FindMainBack(type) : nullptr;
  if (!entry || entry->_costMoneyUnlock <= 0 || !Data().SpendMoney(entry->_costMoneyUnlock)) return false;
  UnlockMainBack(type);
  return true;
}

// Wraps the ad service's three outcomes into one yes or no for the caller. Failure and skipping
// each show their own toast and report false; success runs onSuccess and then reports true. The
// completion callback may be empty.
void CreateController::ShowRewardedVideo(std::function<void()> onSuccess,
                                         std::function<void(bool)> onCompleteAction) {
  if (!ads::AdsService::IsAwake()) {
    Toast("video_failed");
    if (onCompleteAction) onCompleteAction(false);
    return;
  }
  // The answer comes a frame after the ad closes; the scene may be gone by then.
  engine::Handle<CreateController> self(this);
  // Three closures need the one callback, and it can be moved from just once, so they share it
  // through a pointer.
  auto done = std::make_shared<std::function<void(bool)>>(std::move(onCompleteAction));
  ads::AdsService::Instance().ShowRewardedVideo({.onSuccess =
                                                     [self, onSuccess = std::move(onSuccess), done] {
                                                       // This test comes before onSuccess because the
                                                       // unlock closures hold a plain this, which must not
                                                       // be used once the controller is destroyed. The
                                                       // completion callback is dropped in that case too.
                                                       if (!self) return;
                                                       // The unlock is made before the answer goes out, so
                                                       // a caller that refreshes its buttons in the
                                                       // callback sees the new state.
                                                       onSuccess();
                                                       if (*done) (*done)(true);
                                                     },
                                                 .onFailed =
                                                     [self, done] {
                                                       if (!self) return;
                                                       Toast("video_failed");
                                                       if (*done) (*done)(false);
                                                     },
                                                 .onSkipped =
                                                     [self, done] {
                                                       if (!self) return;
                                                       Toast("video_skipped");
                                                       if (*done) (*done)(false);
                                                     }});
}

void CreateController::UnlockBaseAds(TypeBaseCookieEnum type, std::function<void(bool)> onCompleteAction) {
  ShowRewardedVideo([this, type] { UnlockBase(type); }, std::move(onCompleteAction));
}
void CreateController::UnlockCenterBackAds(TypeCenterBackCookieEnum type,
                                           std::function<void(bool)> onCompleteAction) {
  ShowRewardedVideo([this, type] { UnlockCenterBack(type); }, std::move(onCompleteAction));
}
void CreateController::UnlockMainBackAds(TypeMainBackCookieEnum type,
                                         std::function<void(bool)> onCompleteAction) {
  ShowRewardedVideo([this, type] { UnlockMainBack(type); }, std::move(onCompleteAction));
}

void CreateController::UnlockBase(TypeBaseCookieEnum type) {
  Data().UnlockBaseCookieCreate(type);
}
void CreateController::UnlockCenterBack(TypeCenterBackCookieEnum type) {
  Data().UnlockCenterBackCookieCreate(type);
}
void CreateController::UnlockMainBack(TypeMainBackCookieEnum type) {
  Data().UnlockMainBackCookieCreate(type);
}

// Photographs the current model with the icon camera, or paints it on the CPU when there is no
// renderer, no camera or no full read-back. Returns side * side * 4 bytes with the top row first,
// or an empty vector when the fallback has no model to paint.
std::vector<std::uint8_t> CreateController::RenderIconPixels() {
  const int side = std::clamp(_iconSize, 16, CookieIconCodec::kMaxSide);
  engine::RenderSystem* render = engine::RenderSystem::Get();
  engine::Camera* camera = _cameraScreenshot.Get();
  engine::GameObject* cameraObject = _cameraScreenshotTransform.Get();
  if (render && !render->IsHeadless() && camera) {
    if (!_iconTarget) _iconTarget = std::make_shared<engine::RenderTexture>(side, side);
    if (cameraObject) cameraObject->SetActive(true);
    camera->targetTexture = _iconTarget;
    // The camera sees a single layer: for layer 8 the mask is 1 << 8 = 256. The pieces are moved
    // onto that layer for the shot, which keeps the table and the rest of the scene out of the
    // icon.
    camera->cullingMask = 1 << _iconLayer;
    // Remembers the layer of each piece separately, as they need not share one.
    std::vector<std::pair<engine::GameObject*, int>> layers;
    if (BaseCookieModel* model = _createBaseCookieModel.Get())
      for (carving::CookiePart* part : model->PartsObject())
        if (part) {
          layers.emplace_back(&part->GetGameObject(), part->GetGameObject().Layer());
          part->GetGameObject().SetLayer(_iconLayer);
        }
    render->RenderCamera(*camera);
    // Put back right after the shot, before the read-back; pieces left on the icon layer could
    // vanish from cameras that do not draw it.
    for (auto& [object, layer] : layers) object->SetLayer(layer);
    auto pixels = _iconTarget->ReadPixels();
    // The camera stays off between icons: it would draw into its texture every frame.
    if (cameraObject) cameraObject->SetActive(false);
    // A read-back of another size, an empty one included, is not returned and falls through to the
    // painter.
    if (pixels.size() == static_cast<std::size_t>(side) * side * 4) return pixels;
  }
  if (BaseCookieModel* model = _createBaseCookieModel.Get()) return CookieIconPainter::Paint(*model, side);
  return {};
}

// Needs both halves of a design. A missing icon does not stop the save: the result tells whether
// the design was stored, not whether it has a picture.
bool CreateController::CreateIcon() {
  if (!_createCookieData || !_createBaseCookieModel) {
    engine::Log::Error("[Creator] no design to photograph");
    return false;
  }
  // Must be the same clamp as in RenderIconPixels, because the encoder rejects a buffer that does
  // not match the side: 128 needs exactly 65536 bytes.
  const int side = std::clamp(_iconSize, 16, CookieIconCodec::kMaxSide);
  const auto pixels = RenderIconPixels();
  if (auto text = CookieIconCodec::EncodeTopDown(side, side, pixels))
    _createCookieData->_cookieIconString = std::move(*text);
  else
    engine::Log::Warning("[Creator] the design is saved without an icon");
  return SaveCookie();
}

bool CreateController::SaveCookie() {
  if (!_createCookieData) return false;
  // Checked here as well as being offered to callers, so the limit holds however the save is
  // reached.
  if (!HasRoomForDesign()) {
    engine::Log::Error("[Creator] " + std::to_string(_countMaxCreateCookie) +
                       " designs are saved already; the new one is not");
    return false;
  }
  auto& data = Data();
  // The profile's answer is read from the list: growth by exactly one means the design was taken,
  // and another size is reported as a failure.
  const std::size_t before = data.GetCreateCookieDataset().size();
  data.AddCookieCreate(*_createCookieData);
  if (data.GetCreateCookieDataset().size() != before + 1) {
    engine::Log::Error("[Creator] the profile did not take the design");
    return false;
  }
  // Marked after the save has succeeded, so a refused design does not count as the first one.
  if (!data.IsFirstCookieCreated()) data.CompleteCreatedFirstCookie();
  return true;
}

void CreateController::DeleteCookie(const profile::CreateCookieData& design) {
  // A copy: the reference may point into the list that is about to lose it.
  const profile::CreateCookieData copy = design;
  Data().RemoveCookieCreate(copy);
}

// Rebuilds a saved design as a model and returns it, or null when it cannot be shown faithfully.
// The design in progress is cleared first, even if the rebuild then fails. The new model is not
// stored in _createBaseCookieModel, so ClearCreate will not remove it and the caller has to.
BaseCookieModel* CreateController::GetCreateCookie(const profile::CreateCookieData& design) {
  ClearCreate();
  if (!_config) return nullptr;
  const BaseCookieData* base = _config->FindBase(design._typeBaseCookie);
  const MainBackCookieData* main = _config->FindMainBack(design._typeMainBackCookie);
  const CenterBackCookieData* centre = _config->FindCenterBack(design._typeCenterBackCookie);
  if (!base) return nullptr;
  // None with no entry is fine and keeps the shape's own material. A colouring that was chosen but
  // is no longer listed gives null, rather than a cookie in the wrong colours.
  if (design._typeMainBackCookie != TypeMainBackCookieEnum::None && !main) return nullptr;
  if (design._typeCenterBackCookie != TypeCenterBackCookieEnum::None && !centre) return nullptr;
  // Made after the lookups, so a design that fails them puts nothing into the scene.
  BaseCookieModel* model = Instantiate(*base);
  if (!model) return nullptr;
  if (main) model->SetMaterial(CookieMaterials::Get(main->_mainBackMaterial), false);
  if (centre) model->SetMaterial(CookieMaterials::Get(centre->_centerBackMaterial), true);
  return model;
}

}  // namespace hc::modes::creator
