#pragma once
// The screen manager of a scene: creates the scene's screens at start, finds them by type, shows
// and hides them, keeps them in draw order by layer, keeps a stack of pushed popups and gives the
// back key (Escape) to the topmost shown screen. Each scene has its own; the one created last is
// the instance.
//
//   auto& screens = GUIController::Instance();
//   if (auto* menu = screens.FoundScreen<ScreenMenu>()) menu->Init({.onPlayAction = ...});
//   screens.ShowScreen<ScreenMenu>();
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "game/base/Singleton.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Transform;
}

namespace hc::ui {

class GUIController : public base::Singleton<GUIController> {
 public:
  // Configured by the scene's builder.
  engine::Handle<engine::Transform> screensRoot;          // parent of the screens made from templates
  std::vector<engine::Handle<GUIScreen>> currentScreens;  // placed in the scene, shown at start
  std::vector<std::string> screenPrefabs;                 // template names, one screen each

  // The controller of the loaded scene, or null; never makes one.
  static GUIController* Current();

  void Awake() override;
  void Start() override;
  void Update() override;

  // The first screen whose run-time type is exactly `type` (a derived type does not match).
  GUIScreen* FoundScreen(const std::type_info& type);
  template <class T>
  T* FoundScreen() {
    return static_cast<T*>(FoundScreen(typeid(T)));
  }
  // The first screen whose type is called `typeName` (unqualified, "ScreenMessageExit"): scripts.
  GUIScreen* FoundScreenByName(std::string_view typeName);
  // Whether the screens exist yet; looking one up by name makes them all.
  bool HasScreens() const { return _created; }

  void ShowScreen(GUIScreen& screen, bool hideAll = false);
  void HideScreen(GUIScreen& screen);
  void PushScreen(GUIScreen& screen, bool isPopup);
  template <class T>
  void ShowScreen(bool hideAll = false) {
    if (T* screen = FoundOrWarn<T>()) ShowScreen(*screen, hideAll);
  }
  template <class T>
  void HideScreen() {
    if (T* screen = FoundOrWarn<T>()) {
      screen->Hide();
      SortByLayer();
    }
  }
  template <class T>
  void PushScreen(bool isPopup) {
    if (T* screen = FoundOrWarn<T>()) PushScreen(*screen, isPopup);
  }
  void PopScreen();
  GUIScreen* GetTopPopupScreen() const;
  int CountScreenInStack() const { return static_cast<int>(_screenStack.size()); }
  // Every screen hidden, shown or not; the stack cleared.
  void HideAll();
  // Every shown screen hidden; the stack and the order are left alone.
  void HideScreenEvents();
  // Orders screens by layer + OffsetZ / 100 and their objects' sibling positions with them, so
  // later screens draw above earlier ones.
  void SortByLayer();

  // Every known screen, in drawing order once sorted.
  std::vector<GUIScreen*> Screens() const;

 private:
  template <class T>
  T* FoundOrWarn() {
    T* screen = FoundScreen<T>();
    if (!screen) engine::Log::Warning("Screen " + engine::QualifiedTypeNameOf<T>() + " not found!");
    return screen;
  }
  // Creates the screens once, at the first frame or at the first use before it.
  void CreateScreens();
  void OnBackKey();

  std::vector<engine::Handle<GUIScreen>> _screens;
  std::vector<engine::Handle<GUIScreen>> _screenStack;  // top at the back
  bool _created = false;
};

// The screen of type T in the running scene; null when the scene has no screens or none of it.
template <class T>
T* Screen() {
  GUIController* screens = GUIController::Current();
  return screens ? screens->FoundScreen<T>() : nullptr;
}

}  // namespace hc::ui
