// The tug of war in its real scene: taps through the real pointer path (a mouse press is a touch)
// win it, no taps lose it, and the result screens lead out of the scene.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/minigames/tugwar/LevelController.h"
#include "game/modes/minigames/tugwar/PlayerTugWar.h"
#include "game/modes/minigames/tugwar/ScreenGameTugWar.h"
#include "tests/flow/minigames/MiniGamesSceneFixture.h"

namespace {
using namespace hc;
using namespace hc::modes::minigames;
using profile::TypeMiniGameEnum;

class TugWarFlow : public flow::MiniGamesScene {
 protected:
  void SetUp() override {
    Load(TypeMiniGameEnum::TugWar);
    level = Find<tugwar::LevelController>();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(RunUntil([] { return Playing(); }, 6.0)) << "the countdown ends in play";
  }
  // Taps the middle of the screen until `done`, at most `taps` times.
  template <class F>
  bool TapUntil(F done, int taps) {
    for (int i = 0; i < taps && !done(); ++i) Tap(ScreenCentre());
    return done();
  }
  void ClickButton(engine::Button& button) {
    Tap(button.GetComponent<engine::RectTransform>()->ScreenCenter());
  }

  tugwar::LevelController* level = nullptr;
};

TEST_F(TugWarFlow, TappingWinsAndGoingOnPaysOnceOnTheWayToTheMenu) {
  const auto money = Data().Money();
  ASSERT_TRUE(TapUntil([&] { return level->IsFinished(); }, 200)) << "taps pull the rope over";
  EXPECT_EQ(level->Progress(), 100.0f);
  EXPECT_TRUE(level->Player()->GetComponent<tugwar::PlayerTugWar>() != nullptr);
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenMiniGameWin>(); }, 3.0));
  auto* win = Screen<ScreenMiniGameWin>();
  ASSERT_TRUE(RunUntil([&] { return win->_buttonCanvasGroup->GetGameObject().ActiveSelf(); }, 4.0));
  engine().RunFor(0.6);
  EXPECT_EQ(Data().PlayerData().CurrentMiniGameEnum, TypeMiniGameEnum::RedLightGreenLight)
      << "the next one is chosen";
  // The scene goes with the click: what it paid is read before.
  const int reward = level->CurrentTugWarData().Reward();
  ClickButton(*win->_nextLevelButton);
  EXPECT_EQ(Data().Money(), money + reward);
  engine().RunFrames(3);
  EXPECT_EQ(engine().Scenes().ActiveScene().Name(), core::GameManager::kLoadingScene);
}

TEST_F(TugWarFlow, WithoutTapsTheOtherTeamWinsAndTheFailScreenComes) {
  const auto money = Data().Money();
  ASSERT_TRUE(RunUntil([&] { return level->IsFinished(); }, 30.0));
  EXPECT_EQ(level->Progress(), 0.0f);
  EXPECT_TRUE(level->Player()->HasFallen()) << "the player's team goes into the pit";
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenMiniGameFail>(); }, 3.0));
  EXPECT_FALSE(Shown<ScreenMiniGameWin>());
  EXPECT_EQ(Data().Money(), money);
  EXPECT_EQ(Data().PlayerData().CurrentMiniGameEnum, TypeMiniGameEnum::TugWar) << "a loss moves nothing on";
}

// A press on the quit popup over the play screen is not a pull.
TEST_F(TugWarFlow, PressesOnAPopupOverThePlayScreenDoNotPull) {
  auto* input = engine::InputSystem::Current();
  input->Inject(engine::InputEvent::KeyPress(engine::Key::Escape));
  input->Inject(engine::InputEvent::KeyRelease(engine::Key::Escape));
  ASSERT_TRUE(RunUntil([] { return Shown<ui::ScreenMessageExit>(); }, 2.0));
  engine().RunFor(0.5);
  const float before = level->Progress();
  for (int i = 0; i < 10; ++i) Tap(ScreenCentre());
  EXPECT_FLOAT_EQ(level->Progress(), before);
}

}  // namespace
