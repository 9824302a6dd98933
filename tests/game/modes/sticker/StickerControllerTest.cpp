/*
 * Plays the sticker mode's waiting cycle through a real controller, a real profile and a wall
 * clock held by the fixture. StartMainScene builds a controller over the stored profile, the test
 * then moves the time or changes the profile, and Tick lets the controller notice that the period
 * is over. Results are read from the controller's answers, from the stored sticker data and from
 * the calls a listener records. The config tests near the end need no controller: they check which
 * collections are refused and whether the shipped one is complete.
 */
#include "game/modes/sticker/StickerController.h"

#include <algorithm>
#include <clocale>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/WallClock.h"
#include "game/modes/sticker/StickerPeriodText.h"
#include "tests/game/profile/DataManagerFixture.h"

namespace hc::modes::sticker {
namespace {

constexpr std::time_t kStart = 1'800'000'000;  // a fixed moment; the wall clock is ours
// One hour, so a period opened at kStart ends at kStart + 3600, the sum the tests below write out.
constexpr float kWait = 3600.f;

// Keeps the calls in the order they came. canPlay and icons grow together, so the same index in
// both belongs to one call.
class RecordingListener : public IStickerUnlockingListener {
 public:
  void OnCanPlayModeSticker(bool isCanPlay, const std::string& icon) override {
    canPlay.push_back(isCanPlay);
    icons.push_back(icon);
  }
  void OnTimerUpdate(std::chrono::seconds timeLeft) override { timeLeft_.push_back(timeLeft); }
  void OnUnlockingAllStickers() override { ++allUnlocked; }

  std::vector<bool> canPlay;
  std::vector<std::string> icons;
  std::vector<std::chrono::seconds> timeLeft_;
  int allUnlocked = 0;
};

class StickerControllerTest : public profile::DataManagerTest {
 protected:
  StickerControllerTest() {
    // The source reads the member at each call, so a test moves time just by assigning to now;
    // nothing advances by itself.
    engine::WallClock::SetSource([this] { return now; });
    // Positions count from 0 and pictures from 1: target 0 shows "stickers/sticker_1" and target 1
    // shows "stickers/sticker_2".
    for (int i = 0; i < kStickerCount; ++i)
      config._stickerInformationDataset.push_back(
          {static_cast<TypeCookieStickerEnum>(i), "stickers/sticker_" + std::to_string(i + 1), "cat"});
    config._timeWaitMode = kWait;
  }
  // The source captured this fixture, so leaving it set would let later code read a destroyed
  // object.
  ~StickerControllerTest() override { engine::WallClock::SetSource(nullptr); }

  // A main scene starting: a fresh controller over the profile as it is now.
  StickerController& StartMainScene() {
    // A second start drops the earlier controller, so a reference from an earlier StartMainScene
    // must not be used after this. What carries over goes through the profile.
    if (object) engine::GameObject::Destroy(object);
    object = &engine::GameObject::Create("StickerController");
    auto& controller = object->AddComponent<StickerController>();
    controller.Init(&config);
    return controller;
  }
  profile::SaveStickerModeData& Stored() { return dm->PlayerData().StickerModeData; }
  void OwnAllBut(std::vector<int> missing) {
    for (int i = 0; i < kStickerCount; ++i)
      if (std::find(missing.begin(), missing.end(), i) == missing.end()) dm->UnlockSticker(i);
  }
  // What the sticker scene records when its level is won.
  void WinCurrentSticker() {
    dm->UnlockSticker(dm->GetCurrentUnlockingSticker());
    dm->SetIsCompleteUnlocking(true);
  }

  // The profile is started here and not in the constructor, so dm is null until SetUp has run.
  void SetUp() override { dm = &Started(); }

  std::time_t now = kStart;
  StickerConfig config;
  profile::DataManager* dm = nullptr;
  engine::GameObject* object = nullptr;
};

// With no period end stored, Init itself opens a period from the present moment and writes its end
// to the profile, before any Tick.
TEST_F(StickerControllerTest, FreshProfileOpensAPeriodNowWithTheFirstSticker) {
  auto& controller = StartMainScene();
  EXPECT_TRUE(controller.IsCanPlayMode());
  EXPECT_FALSE(controller.IsAllStickerUnlock());
  EXPECT_EQ(dm->GetCurrentUnlockingSticker(), 0);
  EXPECT_EQ(controller.GetUnlockSticker(), "stickers/sticker_1");
  EXPECT_TRUE(controller.IsTimerRunning());
  EXPECT_EQ(controller.NextModeUnlock(), kStart + 3600);
  EXPECT_EQ(Stored().TimeNextStickerUnlock, StickerPeriodText::Format(kStart + 3600));
}

// The win is stored in the profile, so a controller started 600 seconds later must still find the
// mode closed, with 3600 - 600 = 3000 seconds left.
TEST_F(StickerControllerTest, WonStickerClosesTheModeUntilThePeriodEndEvenAcrossRestarts) {
  StartMainScene();
  WinCurrentSticker();
  now += 600;
  auto& reopened = StartMainScene();
  EXPECT_FALSE(reopened.IsCanPlayMode());
  RecordingListener menu;
  reopened.AddStickerListener(&menu);
  reopened.Tick();
  ASSERT_EQ(menu.timeLeft_.size(), 1u);
  EXPECT_EQ(menu.timeLeft_[0], std::chrono::seconds(3000));
  // Inside the period a Tick reports the time left and nothing else; neither it nor adding the
  // listener announces the play state.
  EXPECT_TRUE(menu.canPlay.empty());

  // The second of the end already counts as over. This one Tick moves the target on, clears the
  // completion flag, tells the listener and opens a period that ends another 3600 seconds later.
  now = kStart + 3600;
  reopened.Tick();
  ASSERT_EQ(menu.canPlay.size(), 1u);
  EXPECT_TRUE(menu.canPlay[0]);
  EXPECT_EQ(menu.icons[0], "stickers/sticker_2");
  EXPECT_TRUE(reopened.IsCanPlayMode());
  EXPECT_EQ(dm->GetCurrentUnlockingSticker(), 1);
  EXPECT_FALSE(Stored().IsCompleteUnlocking);
  EXPECT_EQ(reopened.NextModeUnlock(), kStart + 7200);
}

// Sticker 0 was not won, yet one second past the end the target is 1. Sticker 0 stays unowned, so
// a later search can still come round to it.
TEST_F(StickerControllerTest, PeriodEndMovesTheTargetOnEvenWithoutPlaying) {
  auto& controller = StartMainScene();
  now = kStart + 3601;
  controller.Tick();
  EXPECT_EQ(dm->GetCurrentUnlockingSticker(), 1);
  EXPECT_TRUE(controller.IsCanPlayMode());
}

TEST_F(StickerControllerTest, TargetSearchWrapsFromTheLastEntryToTheFirst) {
  OwnAllBut({0, 24});
  dm->SetCurrentUnlockingSticker(24);
  auto& controller = StartMainScene();
  // A stored target that is not yet owned is kept at start, even though the free sticker 0 stands
  // earlier in the list.
  EXPECT_EQ(dm->GetCurrentUnlockingSticker(), 24);
  WinCurrentSticker();
  now = kStart + 3600;
  controller.Tick();
  // Nothing follows entry 24, so the search goes on from the top and finds 0, the one sticker
  // still missing.
  EXPECT_EQ(dm->GetCurrentUnlockingSticker(), 0);
}

// Init repairs a bad target at once, without waiting for the period to end. With 0 and 1 owned the
// answer is 2 both times: first because target 0 is owned, then because target 20 lies beyond a
// list of 5.
TEST_F(StickerControllerTest, OwnedOrUnknownTargetIsReplacedAtStart) {
  dm->UnlockSticker(0);
  dm->UnlockSticker(1);
  StartMainScene();
  EXPECT_EQ(dm->GetCurrentUnlockingSticker(), 2);
  config._stickerInformationDataset.resize(5);
  dm->SetCurrentUnlockingSticker(20);  // the collection shrank under the stored target
  StartMainScene();
  EXPECT_EQ(dm->GetCurrentUnlockingSticker(), 2);
}

// Once the last missing sticker is won, the period end finds no next target: the listener is told
// once and the timer stops.
TEST_F(StickerControllerTest, OwningEveryStickerHidesTheDoorAndStopsTheTimer) {
  OwnAllBut({7});
  dm->SetCurrentUnlockingSticker(7);
  auto& controller = StartMainScene();
  RecordingListener menu;
  controller.AddStickerListener(&menu);
  WinCurrentSticker();
  now = kStart + 3600;
  controller.Tick();
  EXPECT_EQ(menu.allUnlocked, 1);
  EXPECT_FALSE(controller.IsTimerRunning());
  // The clock still stands at the period end, so a timer left running would announce the full
  // collection a second time here.
  controller.Tick();
  EXPECT_EQ(menu.allUnlocked, 1);

  // A new controller works this out in Init from the owned stickers, without needing a Tick.
  auto& next = StartMainScene();
  EXPECT_TRUE(next.IsAllStickerUnlock());
  EXPECT_FALSE(next.IsTimerRunning());
}

// The second run starts 60 seconds in and must take over the end written by the first. Had it
// failed to read that text, a fresh period would end at kStart + 3660 instead.
TEST_F(StickerControllerTest, PeriodSurvivesALocaleChange) {
  StartMainScene();
  const std::string written = Stored().TimeNextStickerUnlock;
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // the device language changes between two runs
  now += 60;
  auto& again = StartMainScene();
  // The locale belongs to the whole process, so it is put back before the checks and the tests
  // that follow.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(again.NextModeUnlock(), kStart + 3600);
  EXPECT_EQ(Stored().TimeNextStickerUnlock, written);
  EXPECT_EQ(LogsWith("Error parse"), 0);
}

TEST_F(StickerControllerTest, OldLocaleFormPeriodEndIsKeptAndRewrittenInTheFixedForm) {
  std::tm end{};
  // Half a period ahead, so a kept end (kStart + 1800) cannot be mistaken for that of a fresh
  // period (kStart + 3600).
  const std::time_t moment = kStart + 1800;
  localtime_r(&moment, &end);
  char old[40];
  std::strftime(old, sizeof old, "%d.%m.%Y %H:%M:%S", &end);
  dm->SetTimeNextStickerUnlock(old);
  auto& controller = StartMainScene();
  EXPECT_EQ(controller.NextModeUnlock(), moment);
  EXPECT_EQ(Stored().TimeNextStickerUnlock, StickerPeriodText::Format(moment));
}

// The second text is well formed, but 40 days ahead is far more than a wait of one hour can give,
// so it is treated like the unreadable one: dropped, logged and replaced.
TEST_F(StickerControllerTest, UnreadableOrFarFuturePeriodEndStartsAFreshPeriodWithAnErrorLine) {
  const std::string cases[] = {"not a date", StickerPeriodText::Format(kStart + 40 * 24 * 3600)};
  for (const std::string& text : cases) {
    dm->SetTimeNextStickerUnlock(text);
    // The log keeps the lines of the earlier case, so each case counts from what was there before
    // it.
    const int before = LogsWith("[Sticker Controller] Error parse. ");
    auto& controller = StartMainScene();
    EXPECT_EQ(controller.NextModeUnlock(), kStart + 3600) << text;
    EXPECT_EQ(LogsWith("[Sticker Controller] Error parse. "), before + 1) << text;
    EXPECT_EQ(Stored().TimeNextStickerUnlock, StickerPeriodText::Format(kStart + 3600)) << text;
  }
}

// The flag that closes the mode was changed in memory only: a win whose other changes were
// already written could come back open after a restart.
TEST_F(StickerControllerTest, CompletionFlagChangedAloneIsStillSaved) {
  StartMainScene();
  // Lets the changes made by the start reach the disk first, so the flag set next is the only
  // change that can cause the second save.
  Frames(90);
  dm->SetIsCompleteUnlocking(true);
  Frames(90);  // the deferred save
  EXPECT_TRUE(OnDisk().PlayerData.StickerModeData.IsCompleteUnlocking);
}

TEST_F(StickerControllerTest, ShippedCollectionStartsItsFirstPeriod) {
  // Built by hand because StartMainScene would pass the fixture's config; InitFromContent loads
  // the shipped one itself.
  object = &engine::GameObject::Create("StickerController");
  auto& controller = object->AddComponent<StickerController>();
  ASSERT_TRUE(controller.InitFromContent());
  EXPECT_TRUE(controller.IsCanPlayMode());
  EXPECT_EQ(controller.GetUnlockSticker(), "stickers/sticker_1");
  EXPECT_TRUE(controller.IsTimerRunning());
}

// The first case is the accepted pattern. The next four each differ from it in a single value, and
// the last is no JSON object at all. A wait of 0 is refused, as is a first entry whose type is 1
// and so does not match its position.
TEST(StickerConfigTest, RefusesBrokenCollections) {
  struct Case {
    const char* json;
    bool ok;
  } cases[] = {
      {R"({"_timeWaitMode":3600,"_stickerInformationDataset":[{"_typeCookieSticker":0,"_stickerSprite":"a"}]})",
       true},
      {R"({"_timeWaitMode":3600,"_stickerInformationDataset":[]})", false},
      {R"({"_timeWaitMode":3600,"_stickerInformationDataset":[{"_typeCookieSticker":1,"_stickerSprite":"a"}]})",
       false},
      {R"({"_timeWaitMode":3600,"_stickerInformationDataset":[{"_typeCookieSticker":0,"_stickerSprite":""}]})",
       false},
      {R"({"_timeWaitMode":0,"_stickerInformationDataset":[{"_typeCookieSticker":0,"_stickerSprite":"a"}]})",
       false},
      {R"([1,2])", false},
  };
  for (const Case& c : cases) {
    StickerConfig config;
    EXPECT_EQ(FromJson(nlohmann::json::parse(c.json), config), c.ok) << c.json;
  }
}

}  // namespace
}  // namespace hc::modes::sticker

namespace hc::modes::sticker {
namespace {

TEST(StickerContentTest, ShippedCollectionHoldsEveryStickerWithItsPictureAndCookie) {
  const auto config = engine::Resources::Load<StickerConfig>(StickerConfig::kResource);
  ASSERT_TRUE(config.has_value());
  // Checked before the loop, since a short or empty list would otherwise pass the checks on its
  // entries.
  ASSERT_EQ(config->_stickerInformationDataset.size(), static_cast<std::size_t>(kStickerCount));
  std::set<std::string> figures;
  for (const auto& entry : config->_stickerInformationDataset) {
    EXPECT_TRUE(engine::Resources::Exists(entry._stickerSprite, ".png")) << entry._stickerSprite;
    EXPECT_TRUE(engine::Resources::Exists("cookies/" + entry._figure, ".json")) << entry._figure;
    figures.insert(entry._figure);
  }
  // A set drops duplicates, so it is as large as the list only when no two entries name the same
  // figure.
  EXPECT_EQ(figures.size(), config->_stickerInformationDataset.size()) << "two stickers share a picture";
}

}  // namespace
}  // namespace hc::modes::sticker
