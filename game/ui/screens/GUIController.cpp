/*
 * Creates a scene's screens once and keeps _screens sorted, so that the list, the sibling
 * positions and the back key's search follow the same order. Showing, hiding, pushing and popping
 * change the screens first and then call SortByLayer. Lookups call CreateScreens themselves, so
 * they work before Start has run. _screenStack is a second list, holding just the pushed screens.
 */
#include "game/ui/screens/GUIController.h"

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "game/ui/BackKeyGate.h"
#include "game/ui/screens/ScreenMessageExit.h"

namespace hc::ui {

// Before the instance is set, the scene is searched instead, which finds a controller whose Awake
// is still to come.
GUIController* GUIController::Current() {
  if (IsAwake()) return &Instance();
  return engine::Engine::Exists() ? engine::FindObjectOfType<GUIController>() : nullptr;
}

void GUIController::Awake() {
  BecomeInstance(*this);
}

void GUIController::Start() {
  CreateScreens();
}

void GUIController::CreateScreens() {
  if (_created) return;
  // Set before the work, so a screen that looks up another one while it is being created can't
  // start a second round.
  _created = true;
  engine::Transform* parent = screensRoot ? screensRoot.Get() : &GetTransform();
  for (const std::string& name : screenPrefabs) {
    engine::GameObject* object = engine::Templates::Instantiate(name, parent);
    if (!object) continue;  // Templates logged it
    if (auto* screen = object->GetComponent<GUIScreen>())
      _screens.emplace_back(screen);
    else
      engine::Log::Warning("GUIController: template " + name + " holds no screen");
  }
  // Template screens are switched off directly, without Hide, so no effect and no OnHide runs for
  // them. Screens placed in the scene join the list after this loop and are shown at once.
  for (auto& screen : _screens)
    if (screen) screen->GetGameObject().SetActive(false);
  for (auto& handle : currentScreens) {
    GUIScreen* screen = handle.Get();
    if (!screen) continue;
    _screens.emplace_back(screen);
    screen->Show();
  }
}

void GUIController::Update() {
  // GetKeyDown is an edge: a held key's repeats never reach here.
  if (engine::Input::BackKeyDown()) OnBackKey();
}

void GUIController::OnBackKey() {
  // An overlay that is not a screen (a full-screen ad) has the key while it is up.
  if (BackKeyGate::IsClaimed()) return;
  CreateScreens();
  // Walks from the end, where the highest layer is after a sort, and the first shown screen that
  // doesn't ignore the key takes it alone.
  for (auto it = _screens.rbegin(); it != _screens.rend(); ++it) {
    GUIScreen* screen = it->Get();
    if (screen && screen->IsShowed() && !screen->IgnoreLastScreen()) {
      screen->BackButton();
      return;
    }
  }
  ShowScreen<ScreenMessageExit>(false);
}

// The exact match is what makes the static_cast in the FoundScreen template valid.
GUIScreen* GUIController::FoundScreen(const std::type_info& type) {
  CreateScreens();
  for (auto& handle : _screens)
    if (GUIScreen* screen = handle.Get(); screen && typeid(*screen) == type) return screen;
  return nullptr;
}

GUIScreen* GUIController::FoundScreenByName(std::string_view typeName) {
  CreateScreens();
  for (auto& handle : _screens)
    if (GUIScreen* screen = handle.Get(); screen && engine::UnqualifiedTypeName(typeid(*screen)) == typeName)
      return screen;
  return nullptr;
}

std::vector<GUIScreen*> GUIController::Screens() const {
  std::vector<GUIScreen*> out;
  for (const auto& handle : _screens)
    if (GUIScreen* screen = handle.Get()) out.push_back(screen);
  return out;
}

void GUIController::ShowScreen(GUIScreen& screen, bool hideAll) {
  CreateScreens();
  if (hideAll) {
    for (auto& handle : _screens) {
      GUIScreen* other = handle.Get();
      // A shown screen of the same type stays up, so the requested screen is not hidden just
      // before it is shown.
      if (other && other->IsShowed() && typeid(*other) != typeid(screen)) other->Hide();
    }
    _screenStack.clear();
  }
  screen.Show();
  SortByLayer();
}

void GUIController::HideScreen(GUIScreen& screen) {
  screen.Hide();
  SortByLayer();
}

void GUIController::PushScreen(GUIScreen& screen, bool isPopup) {
  CreateScreens();
  // Hidden screens keep their place in the stack, which lets PopScreen bring them back.
  if (!isPopup)
    for (auto& handle : _screenStack)
      if (handle) handle->Hide();
  screen.Show();
  _screenStack.emplace_back(&screen);
  int offset = 0;
  for (auto it = _screenStack.rbegin(); it != _screenStack.rend(); ++it)
    if (GUIScreen* s = it->Get()) s->SetOffsetZ(offset++);
  SortByLayer();
}

void GUIController::PopScreen() {
  // Screens destroyed while on the stack no longer count.
  std::erase_if(_screenStack, [](const engine::Handle<GUIScreen>& h) { return !h; });
  if (_screenStack.empty()) return;
  // Can't be null: dead handles were erased above. The same holds for the next one below.
  GUIScreen* top = _screenStack.back().Get();
  _screenStack.pop_back();
  top->Hide();
  if (!_screenStack.empty()) {
    GUIScreen* next = _screenStack.back().Get();
    // A screen left visible under a popup is skipped, as another Show would replay its appear
    // effect and OnShow.
    if (!next->IsShowed()) next->Show();
  }
  SortByLayer();
}

GUIScreen* GUIController::GetTopPopupScreen() const {
  for (auto it = _screenStack.rbegin(); it != _screenStack.rend(); ++it)
    if (GUIScreen* s = it->Get()) return s;
  return nullptr;
}

void GUIController::HideAll() {
  CreateScreens();
  for (auto& handle : _screens)
    if (handle) handle->Hide();
  _screenStack.clear();
  SortByLayer();
}

void GUIController::HideScreenEvents() {
  for (auto& handle : _screens)
    if (handle && handle->IsShowed()) handle->Hide();
}

void GUIController::SortByLayer() {
  // Has to come first, because the loops below use each handle without a null check.
  std::erase_if(_screens, [](const engine::Handle<GUIScreen>& h) { return !h; });
  // Every show and hide sorts: keys are read once, and objects already in place are not moved.
  struct Entry {
    float key;
    GUIScreen* screen;
  };
  std::vector<Entry> order;
  order.reserve(_screens.size());
  for (const auto& handle : _screens) {
    GUIScreen* screen = handle.Get();
    // The layer is the whole part and the offset the hundredths: layer value 3 with offset 2 gives
    // 3.02. Offsets from 0 to 99 therefore never lift a screen into the next layer.
    order.push_back(
        {static_cast<float>(screen->GetScreenLayer()) + static_cast<float>(screen->OffsetZ()) / 100.0f,
         screen});
  }
  // Stable, so screens with equal keys keep their order from one sort to the next.
  std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
  for (std::size_t i = 0; i < order.size(); ++i) {
    GUIScreen* screen = order[i].screen;
    // Overwriting handles in place loses nothing, as `order` already holds every screen pointer.
    if (_screens[i].Get() != screen) _screens[i].Reset(screen);
    engine::Transform& t = screen->GetTransform();
    const int index = static_cast<int>(i);
    const engine::Transform* parent = t.Parent();
    if (parent && index < parent->ChildCount() && parent->GetChild(index) == &t) continue;
    t.SetSiblingIndex(index);
  }
}

}  // namespace hc::ui
