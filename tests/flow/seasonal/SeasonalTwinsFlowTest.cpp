// The points in which the Christmas mode differs from the Halloween mode, each checked over both
// modes from one table: the game type, the profile counter, the location, the fifth menu door,
// the cookie-creator announcement, the break effects, the analytics events, the announcement
// screen and the screens' names.
#include <fstream>
#include <sstream>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "game/carving/locations/VisualController.h"
#include "game/carving/pool/EffectObject.h"
#include "game/modes/seasonal/ChristmasModeGame.h"
#include "game/modes/seasonal/HalloweenModeGame.h"
#include "game/modes/seasonal/ScreenMessageSeasonal.h"
#include "game/profile/TypeVisualEnum.h"
#include "game/ui/screens/ToastMessage.h"
#include "tests/flow/seasonal/SeasonalFixture.h"

namespace {
using namespace hc;
using modes::seasonal::SeasonalTwin;

// One row for each mode. The tests take what varies from here, and branch on the type only where
// the modes differ in kind, as at the fifth door. The fields for the other mode let a test check
// that something is absent as well as that its counterpart is present.
struct TwinCase {
  const char* name;
  // Held as functions, not references, so building the table at program start calls neither; a
  // twin is fetched only inside a running test.
  const SeasonalTwin& (*twin)();
  const SeasonalTwin& (*other)();
  base::TypeGameEnum type;
  const char* menu;
  const char* game;
  const char* fail;
  const char* otherMenu;
  profile::TypeVisualEnum visual;
  // Called at the moment of the check, because the counter moves while a test runs; a value stored
  // in the table would be stale.
  int (*ownCounter)();
  int (*otherCounter)();
  // Matched against the beginning of the level's cookie model path, not anywhere in it.
  const char* cookiePrefix;
  const char* fifthButton;   // the menu's fifth door
  const char* fifthMissing;  // the other twin's fifth door, absent here
  bool announcesCreator;
  bool texturesCrumbs;
  // Joined between the event's verb and the level number: "StartLevel" + "HalloweenMode" + "_1"
  // gives StartLevelHalloweenMode_1.
  const char* events;  // the analytics events' mode name
  const char* announcement;
  const char* showClip;
  bool stopsSounds;
};

// A plain function without parameters, so its address fits the counter fields of the table; the
// same goes for its Christmas counterpart.
int HalloweenCounter() {
  return profile::DataManager::Instance().HalloweenModeLastLevel();
}
int ChristmasCounter() {
  return profile::DataManager::Instance().ChristmasModeLastLevel();
}

// Filled by position, so the values must keep the order of the fields. Many neighbours share the
// type const char*, and two swapped strings would still compile and only show up as a failing or
// misleading test.
const TwinCase kTwins[] = {
    {"Halloween",
     SeasonalTwin::Halloween,
     SeasonalTwin::Christmas,
     base::TypeGameEnum::HalloweenMode,
     "ScreenMenuHalloweenMode",
     "ScreenGameHalloweenMode",
     "ScreenFailHalloweenMode",
     "ScreenMenuChristmasMode",
     profile::TypeVisualEnum::VisualHalloweenMode,
     HalloweenCounter,
     ChristmasCounter,
     "cookies/halloween_",
     "openCreateCookieModeButton",
     "openHalloweenModeButton",
     true,
     true,
     "HalloweenMode",
     "ScreenMessageHalloweenMode",
     "",
     false},
    {"Christmas",
     SeasonalTwin::Christmas,
     SeasonalTwin::Halloween,
     base::TypeGameEnum::ChristmasMode,
     "ScreenMenuChristmasMode",
     "ScreenGameChristmasMode",
     "ScreenFailChristmasMode",
     "ScreenMenuHalloweenMode",
     profile::TypeVisualEnum::VisualChristmasMode,
     ChristmasCounter,
     HalloweenCounter,
     "cookies/christmas_",
     "openHalloweenModeButton",
     "openCreateCookieModeButton",
     false,
     false,
     "ChristmasMode",
     "ScreenMessageChristmasMode",
     "bells",
     true},
};

// Gives null both for a missing screen and for a missing button, so a null result alone does not
// prove that the screen was there. With equal names the first button in the list wins.
engine::Button* ButtonOf(ui::GUIScreen* screen, std::string_view name) {
  if (!screen) return nullptr;
  for (const ui::ScreenButton& b : screen->Buttons())
    if (b.name == name) return b.button;
  return nullptr;
}

// Runs each test body once per table row; GetParam() is the row of the current run.
class SeasonalTwins : public hc::testing::SeasonalFixture, public ::testing::WithParamInterface<TwinCase> {
 protected:
  // Enters the holiday through the main mode and returns null when the boot fails, so callers
  // assert on the result before using it. Tests that need a certain main level, or something
  // prepared before the holiday starts, do the two steps themselves.
  modes::seasonal::SeasonalModeGame* EnterOwn() {
    if (!BootMainMode()) return nullptr;
    return Enter(GetParam().twin(), GetParam().menu);
  }
  // Reads the whole log anew on each call, so it has to be called after the events of interest. A
  // file that can't be opened gives an empty string: searches for an expected event then fail, but
  // checks for an absent one pass.
  std::string AnalyticsEvents() {
    std::ifstream file(dataDir() / "analytics.jsonl");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
};

TEST_P(SeasonalTwins, PlaysInTheMainSceneUnderItsOwnTypeScreensAndLocation) {
  const TwinCase& c = GetParam();
  auto* game = EnterOwn();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(Scene(), "game_universal");
  EXPECT_EQ(core::GameManager::Instance().CurrentTypeGame(), c.type);
  EXPECT_EQ(profile::DataManager::Instance().CurrentModeGame(), base::TypeGameEnum::Default)
      << "the loading maps a holiday back to the main mode in the profile";
  // Compares addresses: the game has to refer to the one shared twin object, and an equal copy
  // would fail.
  EXPECT_EQ(&game->Twin(), &c.twin());
  EXPECT_EQ(engine::FindObjectOfType<core::CookieGame>(), nullptr)
      << "the holiday replaces the main orchestrator";
  for (const char* screen : {c.menu, c.game, c.fail}) EXPECT_NE(ScreenNamed(screen), nullptr) << screen;
  // Neither the other holiday's menu nor the main one may exist here, not even hidden: the lookup
  // itself has to come back null.
  EXPECT_EQ(ScreenNamed(c.otherMenu), nullptr);
  EXPECT_EQ(ScreenNamed("ScreenMenu"), nullptr);
  auto* visuals = engine::FindObjectOfType<carving::VisualController>();
  ASSERT_NE(visuals, nullptr);
  EXPECT_EQ(visuals->CurrentTypeVisual(), c.visual);
  ASSERT_NE(Level(), nullptr);
  EXPECT_EQ(Level()->CurrentIndexLevel(), 0);
  // With start position 0, rfind can match only at the very beginning, so this is a "starts with"
  // test: "cookies/halloween_" at the front gives 0, anywhere else gives npos.
  EXPECT_EQ(Level()->GetLevelData()._cookieModel.rfind(c.cookiePrefix, 0), 0u)
      << Level()->GetLevelData()._cookieModel;
  EXPECT_NE(Level()->CurrentCookieModel(), nullptr);
}

TEST_P(SeasonalTwins, AWinAdvancesOnlyItsOwnCounterAndSendsItsOwnEvents) {
  const TwinCase& c = GetParam();
  auto* game = EnterOwn();
  ASSERT_NE(game, nullptr);
  // Taken before the level is played, so the later comparison holds whatever main level the boot
  // started from.
  const int mainLevel = profile::DataManager::Instance().LastLevel();
  game->Play();
  // Brings the level to its end as a win: the own counter then stands at 1 and the win screen
  // follows.
  Break(false);
  ASSERT_TRUE(RunUntil([&] { return game->IsEndGame(); }, 5));
  EXPECT_EQ(c.ownCounter(), 1);
  EXPECT_EQ(c.otherCounter(), 0);
  EXPECT_EQ(profile::DataManager::Instance().LastLevel(), mainLevel);
  // The log is read only after the win screen is up, when both the start and the completion of the
  // level lie behind.
  ASSERT_TRUE(RunUntil([] { return Shown("ScreenWin"); }, 5));
  const std::string events = AnalyticsEvents();
  // The closing quote is part of the searched text, so level 1 can't be mistaken for level 10:
  // "_10" does not contain "_1" followed by a quote.
  EXPECT_NE(events.find(std::string("StartLevel") + c.events + "_1\""), std::string::npos) << events;
  EXPECT_NE(events.find(std::string("CompleteLevel") + c.events + "_1\""), std::string::npos) << events;
  const std::string otherEvents =
      c.type == base::TypeGameEnum::HalloweenMode ? "ChristmasMode" : "HalloweenMode";
  // Looks for the bare mode name, which catches an event of the other mode whatever its verb or
  // level. The two finds above show that the log was really read, without which this check would
  // pass on an empty text.
  EXPECT_EQ(events.find(otherEvents), std::string::npos) << events;
}

TEST_P(SeasonalTwins, TheFifthMenuDoorIsTheTwinsOwn) {
  const TwinCase& c = GetParam();
  auto* game = EnterOwn();
  ASSERT_NE(game, nullptr);
  ui::GUIScreen* menu = ScreenNamed(c.menu);
  // Would also hold if the menu were missing; the assertion on the twin's own door, found in the
  // same menu, rules that out.
  EXPECT_EQ(ButtonOf(menu, c.fifthMissing), nullptr);
  engine::Button* fifth = ButtonOf(menu, c.fifthButton);
  ASSERT_NE(fifth, nullptr);
  // Set before the press so that the Christmas branch can see whether its door leaves the flag
  // alone.
  core::GameManager::Instance().SetNeedSkipMenu(true);
  // Runs the button's handlers directly, with no pointer input or hit test involved.
  fifth->onClick.Invoke();
  if (c.type == base::TypeGameEnum::HalloweenMode) {
    // Into the cookie creator.
    ASSERT_TRUE(RunUntil([this] { return Scene() == "game_creator_cookie_mode"; }, 15));
    EXPECT_EQ(core::GameManager::Instance().CurrentTypeGame(), base::TypeGameEnum::CreatorCookieMode);
  } else {
    // Into the Halloween mode, with the flag left as it was.
    ASSERT_TRUE(RunUntil([] { return Shown("ScreenMenuHalloweenMode"); }, 15));
    EXPECT_EQ(core::GameManager::Instance().CurrentTypeGame(), base::TypeGameEnum::HalloweenMode);
    // The type of the game object is checked as well, since the manager's game type alone would
    // not show which orchestrator is running.
    EXPECT_NE(dynamic_cast<modes::seasonal::HalloweenModeGame*>(Game()), nullptr);
    EXPECT_TRUE(core::GameManager::Instance().NeedSkipMenu());
  }
}

TEST_P(SeasonalTwins, TheCreatorIsAnnouncedOnceFromMainLevelFiveInHalloweenOnly) {
  const TwinCase& c = GetParam();
  // Five is the lowest main level with the announcement; the next test boots at four, just under
  // it.
  ASSERT_TRUE(BootMainMode(5));
  // A flag already set in the profile would keep the announcement away for a reason this test is
  // not about.
  ASSERT_FALSE(profile::DataManager::Instance().IsCompleteFirstCookieCreateMode());
  auto* game = Enter(c.twin(), c.menu);
  ASSERT_NE(game, nullptr);
  RunFor(0.2);
  EXPECT_EQ(Shown("ScreenMessageCreatorCookieMode"), c.announcesCreator);
  // The flag is set by the showing itself, before the player closes the message. In Christmas
  // nothing is shown and the flag stays clear, so the announcement is not used up there.
  EXPECT_EQ(profile::DataManager::Instance().IsCompleteFirstCookieCreateMode(), c.announcesCreator);
  if (!c.announcesCreator) return;
  // Closed, and not again on the next visit.
  engine::Button* close = ButtonOf(ScreenNamed("ScreenMessageCreatorCookieMode"), "closeButton");
  ASSERT_NE(close, nullptr);
  close->onClick.Invoke();
  RunFor(0.5);
  EXPECT_FALSE(Shown("ScreenMessageCreatorCookieMode"));
  // A second entry with the same profile: only the stored flag can tell it from the first.
  game = Enter(c.twin(), c.menu);
  ASSERT_NE(game, nullptr);
  RunFor(0.2);
  EXPECT_FALSE(Shown("ScreenMessageCreatorCookieMode"));
}

// Covers the other side of the limit for both modes. The flag must stay clear too, or a Halloween
// visit at level four would cost the player the announcement due at level five.
TEST_P(SeasonalTwins, BelowMainLevelFiveNoCreatorAnnouncement) {
  const TwinCase& c = GetParam();
  ASSERT_TRUE(BootMainMode(4));
  ASSERT_NE(Enter(c.twin(), c.menu), nullptr);
  RunFor(0.2);
  EXPECT_FALSE(Shown("ScreenMessageCreatorCookieMode"));
  EXPECT_FALSE(profile::DataManager::Instance().IsCompleteFirstCookieCreateMode());
}

TEST_P(SeasonalTwins, BreakEffectsTakeTheCookiesTexturesInHalloweenOnly) {
  const TwinCase& c = GetParam();
  ASSERT_TRUE(BootMainMode());
  // A marker texture on the crumbs before the holiday's cookie is made.
  auto marker = engine::Texture::FromPixels(1, 1, {255, 0, 255, 255});
  // The main mode's cookie, used only to learn the name of its crumbs template; it is read before
  // the holiday is entered and not touched afterwards.
  auto* cookie = engine::FindObjectOfType<carving::CookieModel>();
  ASSERT_NE(cookie, nullptr);
  const std::string crumbs = cookie->_effectObjectOut;
  ASSERT_FALSE(crumbs.empty());
  carving::EffectObject::InitTemplateMaterial(crumbs, marker, glm::vec4(1.0f));
  auto* game = Enter(c.twin(), c.menu);
  ASSERT_NE(game, nullptr);
  // Fetched by name after the change of mode, because the template is shared by name and not owned
  // by a single cookie.
  auto material = carving::EffectObject::TemplateMaterial(crumbs);
  ASSERT_NE(material, nullptr);
  // Compares textures by identity with the marker. Halloween puts its own texture in its place, so
  // "not the marker" is true; Christmas leaves the marker there, so it is false. Each result
  // equals the row's flag.
  EXPECT_EQ(material->GetTexture("_MainTex") != marker, c.texturesCrumbs);
}

TEST_P(SeasonalTwins, TheMainMenusAnnouncementIsTheTwinsOwn) {
  const TwinCase& c = GetParam();
  ASSERT_TRUE(BootMainMode());
  // A missing screen and a screen of another class both end up as null here, so the assertion
  // below covers the two cases. The lookup happens in the main mode, before any holiday is
  // entered.
  auto* message = dynamic_cast<modes::seasonal::ScreenMessageSeasonal*>(ScreenNamed(c.announcement));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->_showAudioClip, c.showClip);
  EXPECT_EQ(message->_stopSoundsOnClick, c.stopsSounds);
  // Its start enters the twin's mode.
  engine::Button* start = ButtonOf(message, "startModeButton");
  ASSERT_NE(start, nullptr);
  start->onClick.Invoke();
  ASSERT_TRUE(RunUntil([&] { return Shown(c.menu); }, 15));
  EXPECT_EQ(core::GameManager::Instance().CurrentTypeGame(), c.type);
}

// The last argument names each run after its row, so a failure reads as ending in /Halloween or
// /Christmas instead of an index. Row names must therefore be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(BothModes, SeasonalTwins, ::testing::ValuesIn(kTwins),
                         [](const ::testing::TestParamInfo<TwinCase>& info) { return info.param.name; });

}  // namespace
