// The menu in the real main scene, as a player goes through it: the day's reward on the way in,
// the shop where a needle is bought and equipped, the level played with that needle; the settings
// opened from the menu and from a level; the calendar only while a day can be claimed.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/templates/ToolTemplates.h"
#include "engine/core/WallClock.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "game/ads/IUrlOpener.h"
#include "game/ads/PrivacyPolicy.h"
#include "game/carving/NeedleTool.h"
#include "game/carving/tools/ToolController.h"
#include "game/modes/sticker/ScreenBookSticker.h"

#include "game/ui/daily/ScreenDailyRewards.h"
#include "game/ui/menu/ScreenMenu.h"
#include "game/ui/menu/ScreenSetting.h"
#include "game/ui/shop/ScreenShopTools.h"
#include "game/ui/shop/ShopViewModelController.h"
#include "tests/flow/maingame/MainGameFixture.h"

namespace hc::testing {
namespace {

using base::StateGameEnum;

// Plays menu visits through the real main scene by pressing named buttons and running frames until
// the expected screen, state or scene appears. Each test goes through ToTheMenu, which loads the
// scene, lets the test adjust the profile and then reloads into the menu. The wall clock reads the
// fixture's own clock field, so a test moves to another day by changing that field. The daily
// reward opens over the menu on such a visit, so the tests claim it before they use the menu's
// buttons.
class MenuFlow : public MainGameFlow {
 protected:
  // The source reads the field at the moment of the call, so a later change to clock takes effect
  // without setting the source again.
  MenuFlow() {
    engine::WallClock::SetSource([this] { return clock; });
  }
  // The source holds a pointer to this fixture, so it has to be taken out before the fixture is
  // gone.
  ~MenuFlow() override { engine::WallClock::SetSource(nullptr); }

  // Presses a button once it can be pressed, and nothing else on the way.
  bool Press(const std::string& screen, const std::string& field, double seconds = 5.0) {
    // The press itself is the condition being polled: a button that is not ready yet costs more
    // frames, and the result is false if the time runs out.
    return RunUntil([&] { return PressNow(screen, field); }, seconds);
  }
  // A new run of the game on a profile past the tutorial: stops where the visit opens.
  template <class F>
  void ToTheMenu(F prepare) {
    engine().Scenes().LoadScene("game_universal");
    engine().LoadPendingSceneNow();
    // The profile and the manager must exist before Data() and Manager() are used below. A failed
    // ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(RunUntil([] { return profile::DataManager::IsAwake() && Game() && Game()->IsInitial(); }, 5));
    OwnEverySkinAndPlace(Data());
    // Set before prepare runs, so a test's own changes to the profile win over these defaults.
    Data().SetIdLevel(3);
    prepare(Data());
    Manager().SetNeedSkipMenu(false);
    Manager().LoadMenu();
    // The scene being left has the same name as the one awaited, so the loading scene has to be
    // seen first; otherwise the next wait could be met by the old scene.
    ASSERT_TRUE(RunUntil([this] { return Active() == "loading"; }, 5));
    ASSERT_TRUE(RunUntil([this] { return Active() == "game_universal" && Shown<ui::ScreenMenu>(); }, 15));
  }
  // Gives the name of the object that the current needle hangs from, or an empty string when there
  // is no input controller, needle or parent.
  static std::string NeedleInHand() {
    carving::NeedleTool* needle = Inputs() ? Inputs()->CurrentNeedleTool() : nullptr;
    engine::Transform* root = needle ? needle->GetTransform().Parent() : nullptr;
    return root ? root->GetGameObject().Name() : std::string();
  }

  // Stands still until a test changes it, so whether a day can be claimed does not depend on the
  // machine's date.
  std::time_t clock = 1714571112;
};

TEST_F(MenuFlow, TheMenuLeadsToTheShopWhereANeedleIsBoughtEquippedAndPlayedWith) {
  ToTheMenu([](profile::DataManager& data) { data.SetMoney(5000); });
  ASSERT_TRUE(Shown<ui::ScreenDailyRewards>()) << "the first day's reward opens the visit";
  ASSERT_TRUE(Press("ScreenDailyRewards", "claimButton"));
  ASSERT_TRUE(RunUntil([] { return !Shown<ui::ScreenDailyRewards>(); }, 2));

  ASSERT_TRUE(Press("ScreenMenu", "shopToolButton"));
  ASSERT_TRUE(RunUntil([] { return Shown<ui::ScreenShopTools>(); }, 2));
  EXPECT_FALSE(Screen<ui::ScreenMenu>()->IsShowed()) << "the shop takes the menu's place";
  auto* preview = engine::FindObjectOfType<ui::ShopViewModelController>();
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(RunUntil([&] { return preview->IsToolCameraOn(); }, 1)) << "the needle's 3D view";

  ASSERT_TRUE(Press("ScreenShopTools", "toolsTab"));
  // Money and price are both read before the press, since buying may change either of them.
  const auto money = Data().Money();
  const int cost = Screen<ui::ScreenShopTools>()->CostUnlockTool();
  ASSERT_TRUE(Press("ScreenShopTools", "buyButton"));
  // Compared before the roulette is waited for: the price is taken at the press, not when the
  // roulette stops.
  EXPECT_EQ(Data().Money(), money - cost);
  ASSERT_TRUE(RunUntil([] { return !Screen<ui::ScreenShopTools>()->IsRouletteRunning(); }, 5));
  const auto prize = Data().PlayerData().CurrentTypeTool;
  ASSERT_NE(prize, profile::TypeToolEnum::Tool1) << "the needle won is equipped";
  // The last entry of the trail is where the roulette stopped, and it must agree with the needle
  // the profile now holds.
  ASSERT_EQ(Screen<ui::ScreenShopTools>()->RouletteTrail().back(), static_cast<int>(prize));
  // Template numbers run one ahead of the enum's values: a prize with value 4 looks up template 5.
  const std::string needle = app::ToolTemplateName(static_cast<int>(prize) + 1);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test and
  // the object's name may carry a suffix.
  EXPECT_EQ(NeedleInHand().rfind(needle, 0), 0u) << NeedleInHand();
  ASSERT_NE(preview->ShownTool(), nullptr);

  ASSERT_TRUE(Press("ScreenShopTools", "closeButton"));
  // Both halves are needed, because the menu may show before the shop has finished closing.
  ASSERT_TRUE(RunUntil([] { return Shown<ui::ScreenMenu>() && !Shown<ui::ScreenShopTools>(); }, 2));
  EXPECT_FALSE(preview->IsToolCameraOn()) << "the 3D view goes with the shop";
  ASSERT_TRUE(Press("ScreenMenu", "playButton"));
  ASSERT_TRUE(RunUntil([] { return Playing(); }, 3));
  EXPECT_EQ(NeedleInHand().rfind(needle, 0), 0u) << "the level is played with the needle bought";

  // A stroke over the plate with that needle breaks it.
  carving::CookieModel* cookie = Level()->CurrentCookieModel();
  ASSERT_NE(cookie, nullptr);
  std::vector<glm::vec3> plate;
  // Enter parts are left out, so the stroke aims only at the centres of the remaining parts.
  for (carving::CookiePart* part : cookie->PartsObject())
    if (!part->IsEnterPart()) plate.push_back(part->GetTransform().Position());
  ASSERT_FALSE(plate.empty());
  engine::Camera* camera = Inputs()->_camera.Get();
  auto* input = engine::InputSystem::Current();
  // Works back from the point to be carved to the pointer position by taking off the scaled
  // offset. If the point projects to (300, 500) and the scaled offset is (0, 80), the pointer goes
  // to (300, 420).
  const auto pointerAt = [&](const glm::vec3& world) {
    return glm::vec2(camera->WorldToScreenPoint(world)) -
           glm::vec2(Inputs()->_offsetVector3) * Inputs()->Multi();
  };
  // Counts over the whole cookie, enter parts included, and is taken afresh at each check.
  const auto broken = [&] {
    int n = 0;
    for (carving::CookiePart* part : cookie->PartsObject()) n += part->IsBroken() ? 1 : 0;
    return n;
  };
  input->Inject(engine::InputEvent::Down(pointerAt(plate.front())));
  size_t next = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        // One move per check, with the index wrapping round: five parts are visited as 0, 1, 2, 3,
        // 4, 0, until something breaks or the time is up.
        input->Inject(engine::InputEvent::Move(pointerAt(plate[next++ % plate.size()])));
        return broken() > 0;
      },
      3))
      << "the needle bought carves";
  EXPECT_EQ(NeedleInHand().rfind(needle, 0), 0u);
}

TEST_F(MenuFlow, TheSettingsGiveBackTheMenuAndTheLevelTheirStateEveryTime) {
  ToTheMenu([](profile::DataManager&) {});
  ASSERT_TRUE(Press("ScreenDailyRewards", "claimButton"));
  ASSERT_TRUE(RunUntil([] { return !Shown<ui::ScreenDailyRewards>(); }, 2));
  // The second round catches a state that was restored once but not remembered correctly for the
  // next opening.
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    ASSERT_TRUE(Press("ScreenTop", "settingButton"));
    ASSERT_TRUE(RunUntil([] { return Manager().CurrentStateGame() == StateGameEnum::Pause; }, 1));
    ASSERT_TRUE(Press("ScreenSetting", "closeButton"));
    ASSERT_TRUE(RunUntil([] { return !Shown<ui::ScreenSetting>(); }, 1));
    EXPECT_EQ(Manager().CurrentStateGame(), StateGameEnum::Menu);
  }
  // In a level (the tutorial keeps the settings button in play): paused with input off, then
  // back to play with input on.
  Data().SetIdLevel(0);
  NextVisit();
  // The checks below rely on the settings button staying in play, which holds for the tutorial
  // level.
  ASSERT_TRUE(Level()->IsTutor());
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    ASSERT_TRUE(Press("ScreenTop", "settingButton"));
    ASSERT_TRUE(RunUntil([] { return Manager().CurrentStateGame() == StateGameEnum::Pause; }, 1));
    EXPECT_FALSE(Inputs()->IsEnableInput());
    ASSERT_TRUE(Press("ScreenSetting", "closeButton"));
    ASSERT_TRUE(RunUntil([] { return !Shown<ui::ScreenSetting>(); }, 1));
    EXPECT_EQ(Manager().CurrentStateGame(), StateGameEnum::Game);
    EXPECT_TRUE(Inputs()->IsEnableInput());
  }
}

// Takes the place of the real opener: it keeps each address in order and reports success, so no
// browser is started.
class UrlRecorder : public ads::IUrlOpener {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

TEST_F(MenuFlow, TheSettingsPrivacyButtonOpensTheConfiguredPolicyPage) {
  // Ownership is shared, so the test can still read the record after handing the opener over.
  auto opener = std::make_shared<UrlRecorder>();
  ads::PrivacyPolicy::SetOpener(opener);
  ToTheMenu([](profile::DataManager&) {});
  ASSERT_TRUE(Press("ScreenDailyRewards", "claimButton"));
  ASSERT_TRUE(RunUntil([] { return !Shown<ui::ScreenDailyRewards>(); }, 2));
  ASSERT_TRUE(Press("ScreenTop", "settingButton"));
  ASSERT_TRUE(Press("ScreenSetting", "privacyButton"));
  // Comparing the whole list also proves that the page was opened exactly once.
  EXPECT_EQ(opener->opened, std::vector<std::string>{ads::PrivacyPolicy::DefaultUrl()});
  // The opener is set through the class, not through an object of this test, so it is cleared for
  // the tests that follow.
  ads::PrivacyPolicy::SetOpener(nullptr);
}

TEST_F(MenuFlow, TheCalendarOpensAMenuVisitOnlyWhileADayCanBeClaimed) {
  ToTheMenu([](profile::DataManager&) {});
  EXPECT_TRUE(Shown<ui::ScreenDailyRewards>());
  ASSERT_TRUE(Press("ScreenDailyRewards", "claimButton"));
  ASSERT_TRUE(RunUntil([] { return !Shown<ui::ScreenDailyRewards>(); }, 2));
  // The next visit the same day: the menu alone.
  Manager().LoadMenu();
  ASSERT_TRUE(RunUntil([this] { return Active() == "loading"; }, 5));
  ASSERT_TRUE(RunUntil([this] { return Active() == "game_universal" && Shown<ui::ScreenMenu>(); }, 15));
  // An absence cannot be waited for, so these frames give a late calendar the chance to appear
  // before the check.
  Frames(30);
  EXPECT_FALSE(Shown<ui::ScreenDailyRewards>());
  // A day later the next day's reward comes with the menu.
  clock += 24 * 3600;
  // The clock has already moved on, so this visit opens on the new day.
  Manager().LoadMenu();
  ASSERT_TRUE(RunUntil([this] { return Active() == "loading"; }, 5));
  ASSERT_TRUE(
      RunUntil([this] { return Active() == "game_universal" && Shown<ui::ScreenDailyRewards>(); }, 15));
  EXPECT_TRUE(Shown<ui::ScreenMenu>());
}

TEST_F(MenuFlow, TheAlbumShowsTheStickersAndTheStickerDoorStartsTheStickerMode) {
  ToTheMenu([](profile::DataManager&) {});
  ASSERT_TRUE(Press("ScreenDailyRewards", "claimButton"));
  ASSERT_TRUE(RunUntil([] { return !Shown<ui::ScreenDailyRewards>(); }, 2));
  ui::ScreenMenu& menu = *Screen<ui::ScreenMenu>();
  // An inactive "coming" object means that the door behind it is open for use.
  EXPECT_FALSE(menu._openBookComing->ActiveSelf());
  EXPECT_FALSE(menu._openStickerModeComing->ActiveSelf());
  ASSERT_TRUE(Press("ScreenMenu", "openBookButton"));
  ASSERT_TRUE(RunUntil([] { return Shown<modes::sticker::ScreenBookSticker>(); }, 2));
  EXPECT_FALSE(Screen<modes::sticker::ScreenBookSticker>()->Items().empty()) << "the collection";
  ASSERT_TRUE(Press("ScreenBookSticker", "closeButton"));
  // The book has to be gone before the menu's next button is pressed.
  ASSERT_TRUE(RunUntil([] { return !Shown<modes::sticker::ScreenBookSticker>(); }, 2));
  ASSERT_TRUE(Press("ScreenMenu", "openStickerModeButton"));
  // This door leads to another scene, so the menu reference taken above is not used after it.
  ASSERT_TRUE(RunUntil([this] { return Active() == "game_sticker_mode"; }, 10)) << "the sticker mode's scene";
}

TEST_F(MenuFlow, TheMiniGamesDoorPlaysTheProfilesCurrentMiniGame) {
  ToTheMenu([](profile::DataManager&) {});
  ASSERT_TRUE(Press("ScreenDailyRewards", "claimButton"));
  ASSERT_TRUE(RunUntil([] { return !Shown<ui::ScreenDailyRewards>(); }, 2));
  EXPECT_FALSE(Screen<ui::ScreenMenu>()->_openMiniGamesComing->ActiveSelf());
  ASSERT_TRUE(Press("ScreenMenu", "openMiniGamesButton"));
  ASSERT_TRUE(RunUntil([this] { return Active() == "game_minigames"; }, 10)) << "the mini-games' scene";
}

}  // namespace
}  // namespace hc::testing
