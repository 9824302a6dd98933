// The skins, the card bonus and the locations in the real main scene: the chain of screens after
// a win, the visit that opens with the card draw, the location the level is played on.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/carving/cards/CardBonusController.h"
#include "game/carving/cards/ScreenCardBonus.h"
#include "game/carving/locations/VisualController.h"
#include "game/carving/skins/CookieSkinsController.h"
#include "game/carving/skins/ScreenUnlockCookieSkins.h"
#include "game/ui/game/ScreenUnlockWallpaper.h"
#include "game/ui/game/ScreenWin.h"
#include "game/ui/menu/ScreenMenu.h"

#include "tests/flow/maingame/MainGameFixture.h"

namespace hc::testing {
namespace {

using core::CookieGame;
using profile::TypeCookieSkinEnum;
using profile::TypeVisualEnum;

// Wins a level in the main scene and follows the screens that come after it into the next visit. A
// test sets the profile through a visit, wins, then alternates between waiting for a screen with
// UntilUp and clicking its buttons, while `seen` keeps the order in which the screens came up. The
// profile numbers decide the route: wins counted toward the next place, the percentage of the next
// skin and the card counter. Once the next visit has loaded, the scene itself is read to see that
// the new place or skin is in use.
class SceneryFlow : public MainGameFlow {
 protected:
  // A player with the first place only, three of its wins toward the next already played but
  // one, and the given share of the next skin.
  void VisitNewPlayer(int lastLevel, int winsTowardNextPlace, float skinPercent, int cardCounter = 3) {
    Visit([=](profile::DataManager& data) {
      auto& player = data.PlayerData();
      player.CookieSkinData.UnlockCookieSkins = {TypeCookieSkinEnum::Default};
      player.CookieSkinData.CurrentTypeCookieSkin = TypeCookieSkinEnum::Default;
      // The skin being worked toward: with 1 here, the video unlock below yields SkinCookie1 and
      // moves the number on to 2.
      player.CookieSkinData.IdUnlock = 1;
      // A win adds 25, so 50 becomes 75 with the skin still unfinished, and 75 becomes 100, when
      // the skin is offered.
      player.CookieSkinData.PercentUnlock = skinPercent;
      player.LocationData.UnlockTypeVisual = {TypeVisualEnum::Visual1};
      player.LocationData.CurrentTypeVisual = TypeVisualEnum::Visual1;
      player.LocationData.CountToUnlock = winsTowardNextPlace;
      data.SetIdLevel(lastLevel);
      // The card test passes 1, so that a single win makes the following visit open with the draw.
      data.SetCardCounter(cardCounter, true);
    });
  }
  static carving::VisualController* Visuals() {
    return engine::FindObjectOfType<carving::VisualController>();
  }
  // Gives an empty string when there is no controller or no set, so a comparison fails with a
  // readable value instead of dereferencing null.
  static std::string ShownSet() {
    carving::VisualController* visuals = Visuals();
    engine::GameObject* set = visuals ? visuals->CurrentWallpaperObject() : nullptr;
    return set ? set->Name() : std::string();
  }
  // Which of the three reward screens is up: the new place, the skin, the win screen.
  static std::string Up() {
    // The order of these checks decides the answer if two screens are up at once: the place counts
    // before the skin, and the skin before the win screen.
    if (Shown<ui::ScreenUnlockWallpaper>()) return "place";
    if (Shown<carving::ScreenUnlockCookieSkins>()) return "skin";
    if (Shown<ui::ScreenWin>()) return "win";
    return "";
  }
  // Plays frames until `screen` is up, writing down each screen as it comes up.
  bool UntilUp(const std::string& screen, double seconds) {
    return RunUntil(
        [&] {
          const std::string up = Up();
          // Noted on each poll but added only when the name differs from the last one, so a screen
          // that stays up for many frames is listed once. Moments with no screen up are ignored.
          if (!up.empty() && (seen.empty() || seen.back() != up)) seen.push_back(up);
          return up == screen;
        },
        seconds);
  }

  // Not cleared between calls of UntilUp, so at the end of a test it holds the whole chain.
  std::vector<std::string> seen;
};

TEST_F(SceneryFlow, AWinThatReachesTheNextPlaceShowsItThenTheSkinThenTheWinScreen) {
  // Two wins are already counted, so this one makes three and reaches the next place; the skin
  // goes from 50 to 75.
  VisitNewPlayer(5, 2, 50.0f);
  EXPECT_EQ(ShownSet(), "Location_kitchen");
  Win();
  ASSERT_TRUE(UntilUp("place", CookieGame::kWinDelay + 0.2));
  // The place may be handed over a few frames after its screen shows, hence the short wait before
  // the plain checks below.
  EXPECT_TRUE(RunUntil([&] { return !Data().CheckLockLocation(TypeVisualEnum::Visual2); }, 0.2))
      << "the place is the player's once its screen is up";
  EXPECT_EQ(Data().PlayerData().LocationData.CurrentTypeVisual, TypeVisualEnum::Visual2);
  EXPECT_EQ(Data().PlayerData().LocationData.CountToUnlock, 0);
  ASSERT_TRUE(Click("ScreenUnlockWallpaper", "continueButton", 3.0));
  ASSERT_TRUE(UntilUp("skin", 1.0));
  EXPECT_FLOAT_EQ(Data().PlayerData().CookieSkinData.PercentUnlock, 75.0f);
  ASSERT_TRUE(Click("ScreenUnlockCookieSkins", "nextButton", 6.0));
  ASSERT_TRUE(UntilUp("win", 1.0));
  EXPECT_EQ(seen, (std::vector<std::string>{"place", "skin", "win"}));

  ASSERT_TRUE(Click("ScreenWin", "nextButton", 6.0));
  WaitForTheNextVisit();
  // The profile was checked above; this asks the controller in the newly loaded scene, which shows
  // that the choice is really applied.
  EXPECT_EQ(Visuals()->CurrentTypeVisual(), TypeVisualEnum::Visual2);
  EXPECT_EQ(ShownSet(), "Location_picnic") << "the new place is what the next level is played on";
}

TEST_F(SceneryFlow, TheFourthWinOffersTheSkinAndAVideoUnlockMakesItTheOneEveryCookieWears) {
  // The place count only goes from 0 to 1, short of three, while the skin goes from 75 to 100 and
  // is offered.
  VisitNewPlayer(5, 0, 75.0f);
  Win();
  ASSERT_TRUE(UntilUp("skin", CookieGame::kWinDelay + 0.2));
  EXPECT_FALSE(Shown<ui::ScreenUnlockWallpaper>()) << "the place is still far";
  ASSERT_TRUE(Click("ScreenUnlockCookieSkins", "openUnlockSkinAdsButton", 6.0));
  // The click only opens the video. Closing it as Finished is what counts as watched and lets the
  // chain move on to the win screen.
  ads->Close(ads::ShowResult::Finished);
  ASSERT_TRUE(UntilUp("win", 1.0));
  auto& skins = Data().PlayerData().CookieSkinData;
  EXPECT_EQ(skins.CurrentTypeCookieSkin, TypeCookieSkinEnum::SkinCookie1);
  // Progress starts over for the following skin: the number goes from 1 to 2 and the percentage
  // back to 0.
  EXPECT_EQ(skins.IdUnlock, 2);
  EXPECT_FLOAT_EQ(skins.PercentUnlock, 0.0f);

  ASSERT_TRUE(Click("ScreenWin", "nextButton", 6.0));
  WaitForTheNextVisit();
  carving::CookieModel* cookie = Level()->CurrentCookieModel();
  ASSERT_TRUE(cookie);
  engine::Material* material = cookie->PartsObject().front()->OnGetMaterial();
  ASSERT_TRUE(material && material->MainTexture());
  EXPECT_EQ(material->MainTexture()->Name(), "skins/chocolate");
}

TEST_F(SceneryFlow, WithEverySkinOwnedAWinGoesStraightToTheWinScreen) {
  Visit(5);  // the fixture's player owns every skin and place
  Win();
  ASSERT_TRUE(UntilUp("win", CookieGame::kWinDelay + 0.2));
  // Comparing the whole list also proves that neither the place nor the skin screen came up on the
  // way.
  EXPECT_EQ(seen, std::vector<std::string>{"win"});
}

TEST_F(SceneryFlow, AVisitOpenedByTheCardBonusGoesOnToTheMenuOnceTheCardsAreCollected) {
  VisitNewPlayer(5, 0, 0.0f, 1);
  Win();
  ASSERT_TRUE(Click("ScreenUnlockCookieSkins", "nextButton", 6.0));
  ASSERT_TRUE(Click("ScreenWin", "nextButton", 6.0));
  // Waiting for the loading scene first makes sure the old scene has been left before the draw is
  // looked for.
  ASSERT_TRUE(RunUntil([this] { return Active() == "loading"; }, 5));
  ASSERT_TRUE(RunUntil([] { return Shown<carving::ScreenCardBonus>(); }, 15))
      << "the card draw opens the visit";
  EXPECT_EQ(Game()->LastOpening(), CookieGame::Opening::CardBonus);
  EXPECT_FALSE(Playing());
  // The test does not fix which prize the card holds, so all three things it may add to are
  // measured before the click.
  const auto money = Data().Money();
  const auto skins = Data().PlayerData().CookieSkinData.UnlockCookieSkins.size();
  const auto tools = Data().PlayerData().UnlockTools.size();
  ASSERT_TRUE(Click("ScreenCardBonus", "card0", 3.0));
  // The counter is already reset by the first card, before anything is collected at the end.
  EXPECT_EQ(Data().PlayerData().CounterToCardBonus, carving::CardBonusController::kCounterAfterDraw);
  const bool paid = Data().Money() > money ||
                    Data().PlayerData().CookieSkinData.UnlockCookieSkins.size() > skins ||
                    Data().PlayerData().UnlockTools.size() > tools;
  EXPECT_TRUE(paid) << "the free card pays at once";
  ASSERT_TRUE(Click("ScreenCardBonus", "nextButton", 3.0));
  ASSERT_TRUE(Click("ScreenCardBonus", "endButton", 4.0));
  ASSERT_TRUE(RunUntil([] { return Shown<ui::ScreenMenu>(); }, 3.0))
      << "the menu comes once the cards are collected";
  EXPECT_FALSE(Playing());
  EXPECT_FALSE(Shown<carving::ScreenCardBonus>());
  // Past the day's reward the menu's play button starts the level.

  ASSERT_TRUE(RunUntil(
      [] {
        // Called on every poll, because the screens in the way can come up one after another.
        PassTheScreensBetweenLevels();
        return Playing();
      },
      5.0))
      << "the level starts from the menu";
}

}  // namespace
}  // namespace hc::testing
