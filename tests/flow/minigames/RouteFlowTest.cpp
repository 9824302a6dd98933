// The way into the mini-games and back: the menu's door loads their scene with the profile's
// current mini-game, and that scene's win screen offers the first outfit still locked.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/modes/minigames/MiniGame.h"
#include "game/modes/minigames/SkinController.h"
#include "game/modes/minigames/glassbridge/PlayerGlassBridge.h"
#include "game/modes/minigames/redlight/PlayerRedLightGreenLight.h"
#include "tests/flow/minigames/MiniGamesSceneFixture.h"

namespace {
using namespace hc;
using namespace hc::modes::minigames;
using profile::TypeMiniGameEnum;
using profile::TypeSkinEnum;

// Checks how the mini-games scene takes its game and outfit from the profile, and how its win
// screen writes back to it. One test starts in the main mode and lets the game manager change
// scenes, while the others call Load with a game of their choice. The profile outlives a Load:
// outfits unlocked or chosen in the first half of a test are what its second half relies on.
class MiniGamesRoute : public flow::MiniGamesScene {};

TEST_F(MiniGamesRoute, TheDoorLoadsTheProfilesCurrentMiniGame) {
  for (TypeMiniGameEnum type :
       {TypeMiniGameEnum::GlassBridge, TypeMiniGameEnum::RedLightGreenLight, TypeMiniGameEnum::TugWar}) {
    SCOPED_TRACE(static_cast<int>(type));
    // Every pass goes back to the boot scene, so each type is entered from the main mode and not
    // from the mini-game of the pass before.
    engine().Scenes().LoadScene("boot");
    engine().LoadPendingSceneNow();
    ASSERT_TRUE(RunUntil([&] { return engine().Scenes().ActiveScene().Name() == "game_universal"; }, 10.0))
        << "the game starts in its main mode";
    // The type has to be in the profile before LoadMiniGames, which is given no argument to say
    // which game is wanted.
    Data().PlayerData().CurrentMiniGameEnum = type;
    core::GameManager::Instance().LoadMiniGames();
    engine().RunFrames(2);
    ASSERT_EQ(engine().Scenes().ActiveScene().Name(), core::GameManager::kMiniGamesScene);
    // The active scene's name can be right before its manager has set up a game. IsAwake is asked
    // first so that Instance is not used too early, and the checks below dereference the current
    // mini-game.
    ASSERT_TRUE(
        RunUntil([] { return MiniGames::IsAwake() && MiniGames::Instance().CurrentMiniGame(); }, 2.0));
    EXPECT_EQ(MiniGames::Instance().CurrentMiniGame()->TypeMiniGame(), type);
    EXPECT_TRUE(MiniGames::Instance().CurrentMiniGame()->_worldTransform->ActiveInHierarchy());
  }
}

TEST_F(MiniGamesRoute, TheWinScreenOffersTheFirstLockedOutfitAndNoneOnceAllAreOwned) {
  Load(TypeMiniGameEnum::TugWar);
  SkinController* skins = MiniGames::Instance().GetSkinController();
  ASSERT_NE(skins, nullptr);
  ASSERT_FALSE(skins->GetLockSkins().empty());
  // Taken by value before the win, because unlocking this outfit changes the list it comes from.
  // Calling front relies on the check above that the list is not empty.
  const TypeSkinEnum first = skins->GetLockSkins().front().TypeSkin();
  MiniGames::Instance().CurrentMiniGame()->EndGame(true);
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenMiniGameWin>(); }, 3.0));
  auto* win = Screen<ScreenMiniGameWin>();
  EXPECT_TRUE(win->CanUnlockSkin());
  EXPECT_FALSE(win->_skinNameText->GetText().empty()) << "the outfit's name is shown";
  win->UnlockSkin();
  EXPECT_FALSE(Data().CheckLockSkin(first));
  EXPECT_EQ(Data().PlayerData().SkinData.CurrentTypeSkin, first) << "the new outfit is worn";
  engine().RunFor(3.0);
  win->NextLevel();

  // The list has to name each outfit that can still be locked, or the win screen would have one
  // left to offer; a new outfit needs adding here. The one won above is unlocked a second time.
  for (TypeSkinEnum skin : {TypeSkinEnum::Skin1, TypeSkinEnum::Skin2, TypeSkinEnum::Skin3,
                            TypeSkinEnum::Skin4, TypeSkinEnum::Skin5, TypeSkinEnum::Skin6,
                            TypeSkinEnum::Skin7, TypeSkinEnum::Skin8, TypeSkinEnum::Skin9})
    Data().UnlockSkin(skin);
  Load(TypeMiniGameEnum::TugWar);
  MiniGames::Instance().CurrentMiniGame()->EndGame(true);
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenMiniGameWin>(); }, 3.0));
  EXPECT_FALSE(Screen<ScreenMiniGameWin>()->CanUnlockSkin());
  EXPECT_TRUE(Screen<ScreenMiniGameWin>()->_noSkinTransform->ActiveSelf());
}

TEST_F(MiniGamesRoute, TheCharacterWearsTheProfilesOutfit) {
  Load(TypeMiniGameEnum::RedLightGreenLight);
  auto* player = Find<redlight::PlayerRedLightGreenLight>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->CurrentTypeSkin(), TypeSkinEnum::Skin1);
  Data().UnlockSkin(TypeSkinEnum::Skin7);
  Data().SetCurrentSkin(TypeSkinEnum::Skin7);
  // No frame runs between this call and the check, so the character has to change within the call
  // itself.
  MiniGames::Instance().CurrentMiniGame()->UpdateSkin();
  EXPECT_EQ(player->CurrentTypeSkin(), TypeSkinEnum::Skin7) << "re-dressed at once";
  Load(TypeMiniGameEnum::GlassBridge);
  auto* walker = Find<glassbridge::PlayerGlassBridge>();
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->CurrentTypeSkin(), TypeSkinEnum::Skin7) << "and dressed so in the next run";
}

}  // namespace
