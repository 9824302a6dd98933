// The glass bridge in its real scene: jumping on the panels that hold crosses it, jumping on one
// that breaks drops the character through with the glass, and the result screens follow.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/carving/level/IProgressListener.h"
#include "game/modes/minigames/glassbridge/BotGlassBridge.h"
#include "game/modes/minigames/glassbridge/LevelController.h"
#include "game/modes/minigames/glassbridge/MainPlatform.h"
#include "game/modes/minigames/glassbridge/Platform.h"
#include "game/modes/minigames/glassbridge/PlayerGlassBridge.h"
#include "game/modes/minigames/glassbridge/ScreenGameGlassBridge.h"
#include "tests/flow/minigames/MiniGamesSceneFixture.h"

namespace {
using namespace hc;
using namespace hc::modes::minigames;
using namespace hc::modes::minigames::glassbridge;
using profile::TypeMiniGameEnum;
using State = PlayerGlassBridge::StatePlayer;

class GlassBridgeFlow : public flow::MiniGamesScene {
 protected:
  void SetUp() override {
    Load(TypeMiniGameEnum::GlassBridge);
    level = Find<LevelController>();
    ASSERT_NE(level, nullptr);
    player = level->Player();
    screen = Screen<ScreenGameGlassBridge>();
    ASSERT_TRUE(player && screen);
    ASSERT_TRUE(RunUntil([] { return Playing(); }, 6.0));
    engine().RunFor(0.3);
  }
  // The jump button toward `target`, pressed through the pointer.
  void JumpTowards(const Platform& target) {
    const bool left = target.GetTransform().Position().x < 0.0f;
    engine::Button* button = left ? screen->_jumpLeftButton.Get() : screen->_jumpRightButton.Get();
    Tap(button->GetComponent<engine::RectTransform>()->ScreenCenter());
  }
  // Jumps to the next row's panel chosen by `pick` (holds or breaks), waiting out a runner on it.
  bool JumpNext(bool holds) {
    for (int attempt = 0; attempt < 600; ++attempt) {
      Platform* here = player->CurrentPlatform();
      if (!here) return false;
      Platform* choice = nullptr;
      for (Platform* way : {here->_forwardZoneJump.LinkPlatform(), here->_forwardSideZoneJump.LinkPlatform()})
        if (way && !way->IsBroken() && way->IsDestroyed() != holds) choice = way;
      if (!choice) return false;
      if (player->CanDamage() && player->SideTarget(choice->GetTransform().Position().x < 0.0f) == choice) {
        JumpTowards(*choice);
        return RunUntil([&] { return player->State() != State::Jump; }, 3.0);
      }
      engine().RunFrame(1.0 / 60.0);
    }
    return false;
  }

  LevelController* level = nullptr;
  PlayerGlassBridge* player = nullptr;
  ScreenGameGlassBridge* screen = nullptr;
};

TEST_F(GlassBridgeFlow, JumpingOnThePanelsThatHoldCrossesTheBridge) {
  const int rows = level->AllRow();
  ASSERT_GE(rows, 2);
  for (int row = 1; row < rows; ++row) {
    ASSERT_TRUE(JumpNext(true)) << "row " << row;
    ASSERT_EQ(player->State(), State::Idle) << "row " << row;
    EXPECT_EQ(player->CurrentPlatform()->IndexRow(), row);
    EXPECT_FLOAT_EQ(screen->_progressViewer.Target(), static_cast<float>(row) / static_cast<float>(rows));
  }
  // Onto the finish.
  Platform* finish = player->CurrentPlatform()->_forwardZoneJump.LinkPlatform();
  if (!finish) finish = player->CurrentPlatform()->_forwardSideZoneJump.LinkPlatform();
  ASSERT_NE(finish, nullptr);
  ASSERT_TRUE(RunUntil([&] { return player->SideTarget(true) != nullptr; }, 5.0));
  JumpTowards(*finish);
  ASSERT_TRUE(RunUntil([&] { return player->State() == State::Win; }, 4.0));
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenMiniGameWin>(); }, 3.0));
  EXPECT_FALSE(Shown<ScreenGameGlassBridge>());
  // Falling off the finish now reports nothing more.
  player->Dead();
  engine().RunFor(2.0);
  EXPECT_FALSE(Shown<ScreenMiniGameFail>());
}

TEST_F(GlassBridgeFlow, APanelThatBreaksDropsTheCharacterAndTheRunIsLost) {
  Platform* here = player->CurrentPlatform();
  ASSERT_NE(here, nullptr);
  Platform* breaking = nullptr;
  // The first row with a breaking panel the runners have not already broken.
  ASSERT_TRUE(JumpNext(false) || ([&] {
                // Both panels of the next row hold: cross it and try the one after.
                return JumpNext(true) && JumpNext(false);
              })());
  breaking = player->CurrentPlatform();
  ASSERT_NE(breaking, nullptr);
  EXPECT_TRUE(breaking->IsBroken());
  EXPECT_FALSE(breaking->GetGameObject().ActiveSelf()) << "the glass is gone";
  ASSERT_TRUE(RunUntil([&] { return player->State() == State::Death; }, 5.0)) << "it falls through";
  EXPECT_LT(player->GetTransform().Position().y, PlayerGlassBridge::kDeathHeight + 0.1f);
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenMiniGameFail>(); }, 3.0));
  EXPECT_FALSE(Shown<ScreenMiniGameWin>());
}

// Told of each row the player reaches, and whether that row's panel had broken by then.
struct RowWatcher : carving::IProgressListener {
  explicit RowWatcher(Platform& panel) : watched(panel) {}
  void OnProgressChange(float p) override {
    if (p > 0.0f && !heard) {
      heard = true;
      brokenWhenHeard = watched.IsBroken();
    }
  }
  Platform& watched;
  bool heard = false;
  bool brokenWhenHeard = false;
};

// Walking (not jumping) onto a panel that breaks: the bar moves on first, then the glass goes and
// the character falls through it.
TEST_F(GlassBridgeFlow, WalkingOntoABreakingPanelShowsTheRowThenDropsThroughIt) {
  for (const auto& bot : level->_bots) bot->GetGameObject().SetActive(false);
  MainPlatform* first = level->MainPlatforms()[1];
  Platform* breaking = first->Left()->IsDestroyed() ? first->Left() : first->Right();
  ASSERT_TRUE(breaking->IsDestroyed()) << "a run's row has a panel that breaks";
  RowWatcher watcher(*breaking);
  level->AddProgressListener(&watcher);
  // At the deck's edge in line with that panel, then forward with the keys.
  const glm::vec3 panel = breaking->GetTransform().Position();
  player->GetTransform().SetPosition({panel.x, player->GetTransform().Position().y, panel.z - 1.6f});
  auto* input = engine::InputSystem::Current();
  input->Inject(engine::InputEvent::KeyPress(engine::Key::W));
  ASSERT_TRUE(RunUntil([&] { return breaking->IsBroken(); }, 5.0));
  input->Inject(engine::InputEvent::KeyRelease(engine::Key::W));
  EXPECT_TRUE(watcher.heard);
  EXPECT_FALSE(watcher.brokenWhenHeard) << "the row shows before the glass breaks";
  ASSERT_TRUE(RunUntil([&] { return player->State() == State::Death; }, 5.0));
  level->RemoveProgressListener(&watcher);
}

TEST_F(GlassBridgeFlow, TheRunnersGoFirstAndThoseThatGuessWrongFall) {
  engine().RunFor(12.0);
  int fell = 0, ahead = 0;
  for (const auto& handle : level->_bots)
    if (BotGlassBridge* bot = handle.Get()) {
      if (bot->State() == BotGlassBridge::StateBot::Falling)
        ++fell;
      else if (bot->CurrentPlatform() && bot->CurrentPlatform()->IndexRow() > 0)
        ++ahead;
    }
  EXPECT_EQ(fell + ahead, static_cast<int>(level->_bots.size())) << "every runner set off";
  int broken = 0;
  for (Platform* panel : level->Platforms()) broken += panel->IsBroken();
  EXPECT_EQ(broken, fell) << "each fall broke a panel, and only a fall did";
  for (Platform* panel : level->Platforms()) {
    if (panel->IsBroken()) {
      EXPECT_TRUE(panel->IsDestroyed()) << "a panel that holds never broke";
    }
  }
}

}  // namespace
