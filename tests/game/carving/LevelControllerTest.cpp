/*
 * Runs the level controller on two generated cookies and follows a level from choosing its index
 * to the end report and the payment. The shared fixture registers the cookie templates and fills a
 * level config; Start then stores the last level in the profile, attaches a progress recorder and
 * calls Init. The tests break single pieces and compare three results: the recorded progress, the
 * win or loss reports, and the change in the profile's money. Other tests cover the staged start,
 * the wiring of the callbacks and the saturating reward arithmetic.
 */
#include <cmath>
#include <limits>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/carving/CookieModel.h"
#include "game/carving/CookiePart.h"
#include "game/carving/level/IProgressListener.h"
#include "game/carving/level/LevelController.h"
#include "game/profile/DataManager.h"
#include "game/util/Invoker.h"
#include "tests/game/carving/CookieFixture.h"

namespace {
using namespace hc;

// Below n the stored level is the index itself. From n on, the levels m to n-1 repeat, so the
// index is m + (last - n) % (n - m): with n 10 and m 1, last 18 gives 1 + 8 % 9 = 9 and last 19
// gives 1 + 9 % 9 = 1. An m outside the list (10 or -2) falls back to the final level, 9. An empty
// list gives -1, which callers must not use as an index, and a negative last level gives 0.
TEST(LevelChoice, WrapsPastTheLastLevelIntoTheRepeatingBlock) {
  struct Case {
    int n, m, last, index;
  };
  for (const Case& c : {Case{10, 1, 9, 9}, Case{10, 1, 10, 1}, Case{10, 1, 11, 2}, Case{10, 1, 18, 9},
                        Case{10, 1, 19, 1}, Case{10, 9, 25, 9}, Case{10, 0, 23, 3}, Case{1, 0, 5, 0},
                        Case{10, 10, 12, 9}, Case{10, -2, 12, 9}, Case{0, 1, 3, -1}, Case{10, 1, -4, 0}})
    EXPECT_EQ(carving::LevelController::ChooseIndex(c.n, c.m, c.last), c.index)
        << "N " << c.n << " M " << c.m << " last " << c.last;
}

// Keeps the reported values in order, so seen.back() is what a progress bar would be showing now.
struct Recorder : carving::IProgressListener {
  std::vector<float> seen;
  void OnProgressChange(float p) override { seen.push_back(p); }
};

// A level list of two tiny cookies: index 0 (the tutorial) and index 1.
class Levels : public hc::testing::CookieTest {
 protected:
  Levels() {
    // The builder runs later, when a level asks for its template, so it captures the name by
    // value; the literal it points to outlives the loop.
    for (const char* name : {"cookies/t0", "cookies/t1"})
      engine::Templates::Register(name, [name](engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& root = engine::GameObject::Create(name, parent);
        auto& model = root.AddComponent<carving::CookieModel>();
        model._materialPathConfig = std::string("skins/") + name;
        model._effectObjectOut = "crumbs/out";
        model._effectObjectIn = "crumbs/in";
        // Pieces 0 to 49 form the plate and 50 to 53 the figure. One plate piece is therefore 2 %
        // of the plate, and the 98 % threshold below is met by exactly 49 of them.
        for (int i = 0; i < 54; ++i)
          engine::GameObject::Create("Part", &root.GetTransform())
              .AddComponent<carving::CookiePart>()
              ._isEnterPart = i >= 50;
        model.Test();
        return root;
      });
    config._levelsData = {{profile::TypeVisualEnum::Visual1, "cookies/t0", 98, 5},
                          {profile::TypeVisualEnum::Visual1, "cookies/t1", 98, 5}};
    // What one piece pays is drawn from this range, so the tests can check bounds but no exact
    // sum.
    config._addMoney = {2.0f, 4.0f};
    profile::DataManager::Instance();
    Frames(1);  // the profile is read on the data manager's first frame
  }

  // These default callbacks record how the level ended and spawn no crumbs. No upgrade function is
  // given, so rewards come from the configured range alone.
  carving::LevelController& Start(int lastLevel) {
    return Start(lastLevel, {.onEndGameAction = [this](bool w) { ends.push_back(w); },
                             .onSpawnPoolFunc = [](const std::string&, const glm::vec3&, const glm::quat&,
                                                   int) { return nullptr; }});
  }
  carving::LevelController& Start(int lastLevel, carving::LevelController::Callbacks callbacks) {
    // The stored level has to be in the profile before Init, which picks the cookie from it. The
    // listener is attached before Init too, so that no report is missed.
    profile::DataManager::Instance().SetIdLevel(lastLevel);
    level = &engine::GameObject::Create("Level").AddComponent<carving::LevelController>();
    level->AddProgressListener(&progress);
    level->Init(config, std::move(callbacks));
    // Init has made the cookie by now; the pointer goes stale as soon as the level rebuilds it,
    // and a test must then fetch it again.
    cookie = level->CurrentCookieModel();
    return *level;
  }

  carving::LevelConfig config;
  carving::LevelController* level = nullptr;
  Recorder progress;
};

TEST_F(Levels, BreakingAllButOnePieceOfFiftyShowsTheWinThresholdAsOne) {
  // The bar shows the broken share divided by the win share: 49 of 50 is 0.98, and 0.98 / 0.98 is
  // 1. The last piece takes it to 1 / 0.98, about 1.02, so the value is not clamped at 1 and a
  // listener must cope with more.
  Start(1);
  for (int i = 0; i < 49; ++i) Hit(i);
  EXPECT_FLOAT_EQ(progress.seen.back(), 1.0f) << "0.98 broken of a 98 % threshold";
  EXPECT_EQ(ends, std::vector<bool>{true});
  Hit(49);
  EXPECT_NEAR(progress.seen.back(), 1.0f / 0.98f, 1e-5);
}

// A level won at 0 % once divided the bar's progress by zero: the bar showed infinity.
TEST_F(Levels, ALevelWonAtZeroPercentShowsAFullBarNotInfinity) {
  config._levelsData[1]._winPercent = 0.0f;
  Start(1);
  // With a threshold of 0 the first hit already wins, and the quotient would be 0.02 / 0.
  Hit(0);
  ASSERT_FALSE(progress.seen.empty());
  EXPECT_TRUE(std::isfinite(progress.seen.back()));
  EXPECT_FLOAT_EQ(progress.seen.back(), 1.0f);
}

TEST_F(Levels, EveryPlatePiecePaysAtOnceWithinTheRange) {
  Start(1);
  const auto before = profile::DataManager::Instance().Money();
  for (int i = 0; i < 10; ++i) Hit(i);
  const auto paid = profile::DataManager::Instance().Money() - before;
  // Outside the tutorial the balance and LevelReward grow together, hit by hit. Ten pieces at 2 to
  // 4 coins make 20 to 40.
  EXPECT_EQ(paid, level->LevelReward);
  EXPECT_GE(paid, 10 * 2);
  EXPECT_LE(paid, 10 * 4);
}

TEST_F(Levels, TheTutorialPaysOnlyOnItsWinAndStartsOverAfterALoss) {
  Start(0);
  ASSERT_TRUE(level->IsTutor());
  const auto before = profile::DataManager::Instance().Money();
  for (int i = 0; i < 10; ++i) Hit(i);
  EXPECT_EQ(profile::DataManager::Instance().Money(), before) << "the tutorial collects, it doesn't pay yet";
  EXPECT_GT(level->LevelReward, 0);

  for (int i = 50; i < 53; ++i) Hit(i);  // three of four figure pieces: lost
  EXPECT_TRUE(ends.empty()) << "a tutorial loss never reaches the game";
  EXPECT_TRUE(level->IsRegenerate());
  EXPECT_EQ(progress.seen.back(), 0.0f);
  engine::GameObject* oldCookie = &cookie->GetGameObject();
  // The handle turns false once its object is destroyed, which the raw pointer could not show.
  engine::Handle<engine::GameObject> oldHandle(oldCookie);
  // The two waits bracket the delay: after 1.4 s the old cookie still stands, after 1.6 s it has
  // been replaced.
  Seconds(1.4);
  EXPECT_TRUE(oldHandle) << "the rebuild waits 1.5 s";
  Seconds(0.2);
  EXPECT_FALSE(oldHandle);
  ASSERT_NE(level->CurrentCookieModel(), nullptr);
  EXPECT_EQ(level->LevelReward, 0) << "the collected sum starts again";

  // The fixture still points at the destroyed cookie, so the new one must be fetched before the
  // next hit.
  cookie = level->CurrentCookieModel();
  for (int i = 0; i < 49; ++i) Hit(i);
  EXPECT_EQ(ends, std::vector<bool>{true});
  // LevelReward holds the second attempt's coins alone, so this also proves that the ten pieces
  // broken before the loss were never paid.
  EXPECT_EQ(profile::DataManager::Instance().Money(), before + level->LevelReward) << "paid once, in one sum";
}

// Regression: every hit after the win threshold reported the end again, and the tutorial paid its
// whole collected reward once per report (3,600 coins where 1,800 were earned).
TEST_F(Levels, TheTutorialRewardIsPaidOnceWhenHitsGoOnPastTheWin) {
  Start(0);
  const auto before = profile::DataManager::Instance().Money();
  for (int i = 0; i < 49; ++i) Hit(i);
  ASSERT_EQ(ends, std::vector<bool>{true});
  // Taken at the moment of the win, so that later hits cannot shift the sum the balance is
  // compared with.
  const int reward = level->LevelReward;
  Hit(49);
  Hit(50);  // a figure piece as well: neither a second win nor a loss
  EXPECT_EQ(ends, std::vector<bool>{true}) << "a level ends once";
  EXPECT_TRUE(level->IsEndLevel());
  EXPECT_EQ(profile::DataManager::Instance().Money(), before + reward) << "paid once, in one sum";
}

// The level hands its callbacks on by name; one landing in the wrong slot (two of them share a
// signature) shows up here.
TEST_F(Levels, EachCallbackReachesItsUse) {
  // Each callback writes to a list of its own, so a swapped pair shows up as an entry in the wrong
  // list.
  std::vector<profile::TypeUpgradeEnum> asked;
  std::vector<std::string> skins, spawned;
  std::vector<engine::GameObject*> returned;
  Start(1, {.onEndGameAction = [this](bool w) { ends.push_back(w); },
            .onSetSkinMaterialAction = [&](const std::string& path) { skins.push_back(path); },
            .onDestroyPoolAction = [&](engine::GameObject& o) { returned.push_back(&o); },
            .onSpawnPoolFunc =
                [&](const std::string& name, const glm::vec3&, const glm::quat&, int) {
                  spawned.push_back(name);
                  return nullptr;
                },
            .onGetValueUpgradeFunc =
                [&](profile::TypeUpgradeEnum t) {
                  asked.push_back(t);
                  // The two upgrades answer with different numbers, so mixing them up would change
                  // both helper values checked below.
                  return t == profile::TypeUpgradeEnum::ChanceError ? 3.0f : 2.7f;
                }});
  ASSERT_NE(cookie, nullptr);
  // Comparing the whole list fixes the order of the questions and also that each is asked once
  // during Init.
  EXPECT_EQ(asked, (std::vector{profile::TypeUpgradeEnum::ChanceError, profile::TypeUpgradeEnum::Money}));
  EXPECT_EQ(level->HelperChanceError(), 3.0f);
  // The fraction is cut off, not rounded: 2.7 becomes 2.
  EXPECT_EQ(level->HelperAddMoney(), 2) << "the money upgrade counts in whole coins";
  ASSERT_TRUE(cookie->OnGetUpgradeHelperChanceErrorFunc);
  EXPECT_EQ(cookie->OnGetUpgradeHelperChanceErrorFunc(), 3.0f);
  EXPECT_EQ(skins, std::vector<std::string>{"skins/cookies/t1"});

  const auto before = profile::DataManager::Instance().Money();
  Hit(0);
  EXPECT_GE(profile::DataManager::Instance().Money() - before, 2 + 2) << "the range's least plus the upgrade";
  Hit(FirstInner());
  // A plate piece asks for the outer effect and a figure piece for the inner one. The spawn
  // function returned null both times, which the cookie has to accept.
  EXPECT_EQ(spawned, (std::vector<std::string>{"crumbs/out", "crumbs/in"}));
  ASSERT_TRUE(cookie->OnDestroyPoolAction);
  cookie->OnDestroyPoolAction(cookie->GetGameObject());
  EXPECT_EQ(returned, std::vector<engine::GameObject*>{&cookie->GetGameObject()});
}

// The main scene makes its cookie in one frame and wakes it in the next; what it then plays must be
// what Init gives at once.
TEST_F(Levels, AStagedCookieSleepsUntilFinishedAndThenPlaysAsInitsDoes) {
  std::vector<std::string> skins;
  profile::DataManager::Instance().SetIdLevel(1);
  level = &engine::GameObject::Create("Level").AddComponent<carving::LevelController>();
  level->AddProgressListener(&progress);
  level->InitStaged(config,
                    {.onEndGameAction = [this](bool w) { ends.push_back(w); },
                     .onSetSkinMaterialAction = [&](const std::string& path) { skins.push_back(path); }});
  EXPECT_EQ(level->CurrentCookieModel(), nullptr) << "wired before it was woken";
  // The argument true includes inactive objects; without it the sleeping cookie would not be
  // found.
  auto* asleep = engine::FindObjectOfType<carving::CookieModel>(true);
  ASSERT_NE(asleep, nullptr);
  EXPECT_FALSE(asleep->GetGameObject().ActiveInHierarchy());
  // The skin belongs to the wiring, so it must wait for FinishStagedLevel as well.
  EXPECT_TRUE(skins.empty());
  Frames(1);

  level->FinishStagedLevel();
  cookie = level->CurrentCookieModel();
  // Finishing wakes the cookie that was staged and does not build a second one.
  ASSERT_EQ(cookie, asleep);
  EXPECT_TRUE(cookie->GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(cookie->GetTransform().Parent(), nullptr) << "not where Init puts it (a level without a world)";
  EXPECT_EQ(skins, std::vector<std::string>{"skins/cookies/t1"});
  level->FinishStagedLevel();  // nothing left to finish
  EXPECT_EQ(skins.size(), 1u);
  // Destruction takes effect with the frame, so the holder is looked up one frame later.
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("CookieStage"), nullptr) << "the holder stayed behind";
  for (int i = 0; i < 49; ++i) Hit(i);
  EXPECT_EQ(ends, std::vector<bool>{true});
}

TEST_F(Levels, AStagedCookieWhoseTemplateIsMissingIsReportedAsInitReportsIt) {
  config._levelsData[1]._cookieModel = "cookies/missing";
  profile::DataManager::Instance().SetIdLevel(1);
  level = &engine::GameObject::Create("Level").AddComponent<carving::LevelController>();
  level->InitStaged(config, {});
  // Staging found no cookie to wake, so finishing must leave the current cookie null, log both
  // errors and still remove the holder.
  level->FinishStagedLevel();
  EXPECT_EQ(level->CurrentCookieModel(), nullptr);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Template not found: cookies/missing"));
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Cookie template has no cookie: cookies/missing"));
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("CookieStage"), nullptr);
}

// Regression: a hand-made list paying 3e9 a piece converted the roll with static_cast<int>, which
// has no value for it; on x86 the reward came out as INT_MIN and the balance went into debt.
TEST(PieceReward, SaturatesInsteadOfWrapping) {
  // The roll is cut to whole coins and added to the helper, with the result held inside the int
  // range: 5 + 1.0 is 6, and 2147483647 + 1.0 stays 2147483647. Infinity counts as too large and
  // NaN as no coins.
  const struct {
    int helper;
    float roll;
    int expected;
  } cases[] = {
      {0, 2.9f, 2},
      {5, 1.0f, 6},
      {0, 3e9f, 2147483647},
      {2147483647, 1.0f, 2147483647},
      {0, std::numeric_limits<float>::infinity(), 2147483647},
      {0, std::numeric_limits<float>::quiet_NaN(), 0},
      {-2147483647 - 1, -3e9f, -2147483647 - 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(carving::LevelController::PieceReward(c.helper, c.roll), c.expected)
        << c.helper << " + " << c.roll;
}

TEST_F(Levels, AListPayingMoreThanAnIntCanHoldNeverPutsTheBalanceIntoDebt) {
  config._addMoney = {3e9f, 3e9f};
  Start(1);
  const auto before = profile::DataManager::Instance().Money();
  Hit(0);
  // The first piece already brings the sum to the int maximum; the second shows that adding to a
  // full sum does not wrap to a negative one.
  Hit(1);
  EXPECT_EQ(level->LevelReward, 2147483647) << "the collected sum saturates";
  EXPECT_GE(profile::DataManager::Instance().Money(), before);
}

}  // namespace
