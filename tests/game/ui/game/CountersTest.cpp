// The counters shown on the level screens: the smoothing steps, the money, ticket, rating and
// progress counters following the profile and the level.
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/profile/DataManager.h"
#include "game/ui/counters/MoneyViewer.h"
#include "game/ui/counters/ProgressViewer.h"
#include "game/ui/counters/RatingViewer.h"
#include "game/ui/counters/SmoothFloatChanger.h"
#include "game/ui/counters/SmoothInt64Changer.h"
#include "game/ui/counters/TicketsViewer.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;

// Collects each value a changer shows on its way between two numbers. It stops after 1000 values,
// so a changer that never arrives fails a check instead of hanging the test.
std::vector<std::int64_t> Steps(std::int64_t from, std::int64_t to) {
  ui::SmoothInt64Changer changer;
  changer.Init(from);
  changer.SetNewValue(to);
  std::vector<std::int64_t> seen;
  while (changer.UpdateValue() && seen.size() < 1000) seen.push_back(changer.CurValue());
  return seen;
}

TEST(SmoothInt64Changer, AFifthOfTheDistanceAtLeastOneLandingExactly) {
  const auto up = Steps(0, 1000);
  ASSERT_GE(up.size(), 4u);
  // Each step is a fifth of what is left: 1000 / 5 = 200, then 800 / 5 = 160 gives 360, then 640 /
  // 5 = 128 gives 488.
  EXPECT_EQ(std::vector<std::int64_t>(up.begin(), up.begin() + 3),
            (std::vector<std::int64_t>{200, 360, 488}));
  EXPECT_EQ(up.back(), 1000);
  const auto down = Steps(1000, 0);
  EXPECT_EQ(down.front(), 800);
  EXPECT_EQ(down.back(), 0);
  // A fifth of 1 is 0 in whole numbers, so without the minimum step of one the counter would stay
  // at 7 forever.
  EXPECT_EQ(Steps(7, 8), std::vector<std::int64_t>{8}) << "a distance below two lands at once";
  EXPECT_TRUE(Steps(5, 5).empty());
}

// The distance here is 2^64 - 1, which does not fit a signed 64-bit number. A wrapped distance or
// step would break the strict climb checked below.
TEST(SmoothInt64Changer, TheWholeRangeCountsWithoutOverflow) {
  const auto seen = Steps(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
  ASSERT_FALSE(seen.empty());
  for (size_t i = 1; i < seen.size(); ++i) ASSERT_GT(seen[i], seen[i - 1]) << "step " << i;
  EXPECT_EQ(seen.back(), std::numeric_limits<std::int64_t>::max());
}

// Regression: a fifteenth of the remaining distance never arrives, so the bar kept "moving" by
// invisible amounts every frame, and a falling bar (a rebuilt tutorial cookie) never settled.
TEST(SmoothFloatChanger, EasesTowardItsTargetAndSettlesEitherWay) {
  for (const auto& [from, to] : {std::pair{0.0f, 1.0f}, std::pair{1.0f, 0.0f}, std::pair{0.2f, 0.9f}}) {
    ui::SmoothFloatChanger changer;
    changer.Init(from);
    changer.SetNewValue(to);
    ASSERT_TRUE(changer.UpdateValue());
    // The first step covers a fifteenth of the distance: from 0.2 to 0.9 that is 0.7 / 15, about
    // 0.047.
    EXPECT_NEAR(changer.CurValue(), from + (to - from) / 15.0f, 1e-6f);
    int frames = 1;
    while (changer.UpdateValue()) ASSERT_LT(++frames, 400) << from << " -> " << to << " never settles";
    // Compared exactly on purpose: steps of a fifteenth alone only come close, so the changer has
    // to end by landing on the target itself.
    EXPECT_EQ(changer.CurValue(), to);
  }
}

// The viewers in these tests are plain local objects, not components in a scene. Each test binds
// the widgets, calls the per-frame update and calls OnDestroy by hand.
class Counters : public hc::testing::EngineTest {
 protected:
  Counters() {
    // The profile is one shared instance, so whatever an earlier test left in it is cleared first.
    profile::DataManager::Instance().Clear();
    Frames(1);
    canvas = &engine::UiFactory::CreateCanvas("Counters");
  }
  engine::Text& Label() { return engine::UiFactory::CreateText("Label", canvas->GetTransform(), "", 30); }
  static profile::DataManager& data() { return profile::DataManager::Instance(); }
  engine::GameObject* canvas = nullptr;
};

TEST_F(Counters, MoneyClimbsOverSeveralFramesOrJumpsAsAFastCounter) {
  for (bool fast : {false, true}) {
    SCOPED_TRACE(fast ? "fast" : "smooth");
    data().SetMoney(0);
    engine::Text& label = Label();
    ui::MoneyViewer viewer;
    viewer.moneyText.Reset(&label);
    viewer._isFastCounter = fast;
    viewer.Init();
    EXPECT_EQ(label.GetText(), "0");
    data().AddMoney(1000);
    // A fast counter shows the new amount from inside AddMoney, with no update call in between.
    if (fast) {
      EXPECT_EQ(label.GetText(), "1.00K");
    } else {
      EXPECT_EQ(label.GetText(), "0") << "the counter moves per frame";
      std::vector<std::int64_t> shown;
      for (int i = 0; i < 3; ++i) {
        viewer.UpdateMoney();
        shown.push_back(viewer.ShownValue());
      }
      EXPECT_EQ(shown, (std::vector<std::int64_t>{200, 360, 488}));
      EXPECT_EQ(label.GetText(), "488");
      // Sixty more frames are ample for the remaining 512. At 1000 the label changes to the short
      // form, while 488 was shown in plain digits.
      for (int i = 0; i < 60; ++i) viewer.UpdateMoney();
      EXPECT_EQ(label.GetText(), "1.00K");
    }
    // The profile outlives the viewer, so the viewer must stop listening before it goes out of
    // scope. The shown value then stays at 1000 although the profile holds 1005.
    viewer.OnDestroy();
    data().AddMoney(5);  // a destroyed counter is no longer told
    EXPECT_EQ(viewer.ShownValue(), 1000);
  }
}

TEST_F(Counters, TheTicketButtonOpensOnlyAtZeroWhenSoConfigured) {
  struct Case {
    int tickets;
    bool onlyZero;
    bool withAction;
    bool interactable;
  };
  // The button needs an action, and with the zero-only setting it also needs an empty ticket
  // count. One ticket with that setting closes it, three tickets without the setting leave it
  // open, and no action closes it even at zero.
  for (const Case& c : {Case{0, true, true, true}, Case{1, true, true, false}, Case{3, false, true, true},
                        Case{0, true, false, false}}) {
    SCOPED_TRACE(c.tickets);
    data().SetTickets(c.tickets);
    engine::Button& button = engine::UiFactory::CreateButton("Tickets", canvas->GetTransform(), nullptr, "");
    engine::Text& label = Label();
    ui::TicketsViewer viewer;
    viewer._openTicketMessageButton.Reset(&button);
    viewer._ratingText.Reset(&label);
    viewer._isOnlyZeroButton = c.onlyZero;
    std::vector<int> opened;
    viewer.Init(c.withAction ? std::function<void(int)>([&](int t) { opened.push_back(t); }) : nullptr);
    EXPECT_EQ(button.Interactable(), c.interactable);
    EXPECT_EQ(label.GetText(), std::to_string(c.tickets));
    if (c.interactable) {
      ASSERT_TRUE(button.Press());
      // The action is handed the current ticket count, once for one press.
      EXPECT_EQ(opened, std::vector<int>{c.tickets});
    }
    viewer.OnDestroy();
  }
}

TEST_F(Counters, ATicketBoughtClosesTheZeroTicketButton) {
  data().SetTickets(0);
  engine::Button& button = engine::UiFactory::CreateButton("Tickets", canvas->GetTransform(), nullptr, "");
  ui::TicketsViewer viewer;
  // No label is bound here, so the viewer also has to work with the button alone.
  viewer._openTicketMessageButton.Reset(&button);
  viewer._isOnlyZeroButton = true;
  viewer.Init([](int) {});
  ASSERT_TRUE(button.Interactable());
  data().AddTickets(1);
  // The button closes as soon as the profile changes, without waiting for a frame.
  EXPECT_FALSE(button.Interactable());
  viewer.OnDestroy();
}

TEST_F(Counters, TheRatingFollowsTheProfileAsAPlainNumber) {
  engine::Text& label = Label();
  ui::RatingViewer viewer;
  viewer._ratingText.Reset(&label);
  viewer.Init();
  data().AddRating(12345);
  for (int i = 0; i < 80; ++i) viewer.UpdateRating();
  // The expected text is read from the profile, so the rating need not start at zero.
  EXPECT_EQ(label.GetText(), std::to_string(data().RatingPlayer())) << "no short format for the rating";
  viewer.OnDestroy();
}

TEST_F(Counters, ProgressEasesOnItsSliderAndIgnoresAValueThatIsNoNumber) {
  engine::GameObject& bar = engine::UiFactory::CreateObject("Bar", canvas->GetTransform());
  auto& slider = bar.AddComponent<engine::Slider>();
  ui::ProgressViewer viewer;
  viewer._progressSlider.Reset(&slider);
  // The listener is the viewer itself, so the returned pointer is good only while the viewer
  // lives.
  base::IProgressListener* listener = viewer.Init(0.0f);
  EXPECT_EQ(listener, &viewer);
  listener->OnProgressChange(0.6f);
  // A change only sets the target; the slider moves at the next update, by 0.6 / 15 = 0.04.
  EXPECT_EQ(slider.Value(), 0.0f);
  viewer.UpdateProgress();
  EXPECT_NEAR(slider.Value(), 0.04f, 1e-6f);
  // Not-a-number equals nothing, itself included, so as a target it could never be reached. It is
  // ignored, and the bar goes on to the earlier 0.6.
  listener->OnProgressChange(std::numeric_limits<float>::quiet_NaN());
  for (int i = 0; i < 200; ++i) viewer.UpdateProgress();
  EXPECT_FLOAT_EQ(slider.Value(), 0.6f);
  viewer._isFastCounter = true;
  listener->OnProgressChange(0.1f);
  EXPECT_FLOAT_EQ(slider.Value(), 0.1f) << "a fast counter jumps";
}

}  // namespace
