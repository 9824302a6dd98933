#pragma once
// The menu's screens as the game builds them (the real templates, art and texts) on a screen
// controller of their own, over a fresh profile, with an ad network whose videos end when the test
// says. Buttons are pressed through the interface, as a player's finger would.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/screens/GameScreenTemplates.h"
#include "app/screens/MenuScreenTemplates.h"
#include "app/screens/ScreenTemplates.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/AdsService.h"
#include "game/profile/DataManager.h"
#include "game/profile/DefaultProfile.h"
#include "game/ui/screens/GUIController.h"
#include "game/ui/screens/GUIScreen.h"
#include "tests/game/ads/FakeAdNetwork.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {

class MenuScreens : public EngineTest {
 protected:
  MenuScreens() {
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine(), options);
    app::RegisterContent(engine());
    logs.SetLowest(engine::LogLevel::Info);
    ads->ready.insert(AdFormat::RewardedVideo);
    ads->ServeEveryFrame();
    ads::AdsService::Instance().ManualInitialization();
    profile::DataManager::Instance().Init("MainProfile", false, std::make_shared<profile::DefaultProfile>(),
                                          "EN");
    controller = &app::screens::AddScreenController(
        {app::screens::kScreenTopTemplate, app::screens::kScreenMenuTemplate,
         app::screens::kScreenSettingTemplate, app::screens::kScreenDailyRewardsTemplate,
         app::screens::kScreenShopToolsTemplate, app::screens::kQuitPopupTemplate,
         app::screens::kToastTemplate});
    Frames(1);
  }

  template <class T>
  T& Get() {
    T* screen = controller->FoundScreen<T>();
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  template <class T>
  T& Shown() {
    T& screen = Get<T>();
    controller->ShowScreen(screen, false);
    Seconds(0.5);  // its appear effect is over
    return screen;
  }
  void Hide(ui::GUIScreen& screen) {
    controller->HideScreen(screen);
    Seconds(0.5);
  }
  // Presses a screen's button by its script name once it can be pressed; false when it could not.
  bool Click(ui::GUIScreen& screen, const std::string& field) {
    for (const ui::ScreenButton& entry : screen.Buttons()) {
      if (entry.name != field || !entry.button) continue;
      engine::GameObject& object = entry.button->GetGameObject();
      if (!screen.IsShowed() || !object.ActiveInHierarchy() || !entry.button->IsInteractable()) return false;
      engine::EventSystem* events = engine::EventSystem::Current();
      const bool clicked = events && events->ClickObject(object, engine::Application::ScreenWidth(),
                                                         engine::Application::ScreenHeight());
      Frames(1);
      return clicked;
    }
    ADD_FAILURE() << "no button " << field;
    return false;
  }
  void BackKey() {
    auto* input = engine::InputSystem::Current();
    input->Inject(engine::InputEvent::KeyPress(engine::Key::Escape));
    input->Inject(engine::InputEvent::KeyRelease(engine::Key::Escape));
    Frames(2);
  }
  static profile::DataManager& Data() { return profile::DataManager::Instance(); }

  std::unique_ptr<FakeAdNetwork> ads = std::make_unique<FakeAdNetwork>();
  ui::GUIController* controller = nullptr;
};

}  // namespace hc::testing
