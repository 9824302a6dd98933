// The glass bridge's rows: how runs of one side and the rows between them are laid, how long the
// bridge is, how the panels are linked, and the progress of a row.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/carving/level/IProgressListener.h"
#include "game/modes/minigames/glassbridge/GlassBridgeConfig.h"
#include "game/modes/minigames/glassbridge/LevelController.h"
#include "game/modes/minigames/glassbridge/MainPlatform.h"
#include "game/modes/minigames/glassbridge/Platform.h"
#include "tests/game/minigames/MiniGamesFixture.h"

namespace {
using namespace hc::modes::minigames;
using namespace hc::modes::minigames::glassbridge;
using hc::engine::GameObject;
using hc::engine::Transform;

// Rows named after their template; panels with the template's breaking flags.
void RegisterRow(const std::string& name, bool left, bool right, bool breaksLeft, bool breaksRight) {
  // The factory runs long after RegisterRow has returned, so it captures the name and the flags by
  // value. The inner panel lambda can capture by reference because it is used up within the same
  // call.
  hc::engine::Templates::Register(name, [=](Transform* parent) -> GameObject& {
    GameObject& object = GameObject::Create(name, parent);
    auto& row = object.AddComponent<MainPlatform>();
    auto panel = [&](float x, bool breaks) {
      GameObject& p = GameObject::Create("Panel", &object.GetTransform());
      p.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
      auto& platform = p.AddComponent<Platform>();
      platform._isDestroyed = breaks;
      return hc::engine::Handle<Platform>(&platform);
    };
    // A side that is not asked for leaves its handle empty. Start and Finish are built this way,
    // with a left panel alone.
    if (left) row._platformLeft = panel(-1.0f, breaksLeft);
    if (right) row._platformRight = panel(1.0f, breaksRight);
    return object;
  });
}

// Keeps the values in the order they arrive, so a test can check both what was reported and how
// often.
struct Listener : hc::carving::IProgressListener {
  void OnProgressChange(float p) override { heard.push_back(p); }
  std::vector<float> heard;
};

class GlassBridgeLevel : public fixtures::MiniGamesTest {
 protected:
  // In the run rows the panel opposite the named side is the breaking one: "RunLeft" breaks on the
  // right, "RunRight" on the left. "Between" has two panels that hold. The distinct names let the
  // tests tell from the row objects which template was laid where.
  GlassBridgeLevel() {
    RegisterRow("Start", true, false, false, false);
    RegisterRow("Finish", true, false, false, false);
    RegisterRow("RunLeft", true, true, false, true);
    RegisterRow("RunRight", true, true, true, false);
    RegisterRow("Between", true, true, false, false);
    level = &GameObject::Create("Bridge").AddComponent<LevelController>();
    level->_spawnPlatform.Reset(&GameObject::Create("Rows").GetTransform());
    level->_startPlatforms = "Start";
    level->_finishPlatforms = "Finish";
    level->_centerLeftPlatforms = "RunLeft";
    level->_centerRightPlatforms = "RunRight";
    level->_centerAllPlatforms = "Between";
  }
  // The templates of the rows, start to finish.
  std::vector<std::string> Rows() const {
    std::vector<std::string> names;
    for (MainPlatform* row : level->MainPlatforms()) {
      std::string name = row->GetGameObject().Name();
      // A spawned row may carry a "(Clone)" suffix: "RunLeft(Clone)" is cut at position 7 to
      // "RunLeft". Without the suffix find returns npos and substr keeps the whole name.
      names.push_back(name.substr(0, name.find("(Clone)")));
    }
    return names;
  }
  static bool IsRun(const std::string& name) { return name == "RunLeft" || name == "RunRight"; }

  LevelController* level = nullptr;
};

TEST_F(GlassBridgeLevel, NoGlassRowsLeaveTheStartAndTheFinishOneRowApart) {
  // With no glass rows the run range {1, 3} has nothing to act on. AllRow is the index of the
  // finish row, here 1, not the number of rows.
  level->GenerateLevel(0, {1, 3});
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Start", "Finish"}));
  EXPECT_EQ(level->AllRow(), 1);
  EXPECT_FLOAT_EQ(level->MainPlatforms()[1]->GetTransform().LocalPosition().z, LevelController::kRowSpacing);
}

// With runs of exactly one row the sides alternate, with a row between each pair of runs, and
// the last glass row is a run's.
TEST_F(GlassBridgeLevel, RunsOfOneRowAlternateSidesWithARowBetween) {
  // The tests do not fix which side comes first; they check how rows relate to each other, and
  // several seeds give different draws a chance to break that.
  for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    hc::engine::Random::Seed(seed);
    // The upper end of the range is exclusive, so {1, 2} can give a run length of 1 and nothing
    // else.
    level->GenerateLevel(7, {1, 2});
    const std::vector<std::string> rows = Rows();
    // Seven glass rows plus the start and the finish.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows.front(), "Start");
    EXPECT_EQ(rows.back(), "Finish");
    for (std::size_t i = 1; i <= 7; ++i) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", row " + std::to_string(i));
      // Runs of one row land on rows 1, 3, 5 and 7, with the rows between them on 2, 4 and 6.
      if (i % 2 == 0) {
        EXPECT_EQ(rows[i], "Between");
      } else {
        ASSERT_TRUE(IsRun(rows[i]));
        // Row 1 has no run before it, and i - 2 would wrap round there because the index is
        // unsigned.
        if (i >= 3) {
          EXPECT_NE(rows[i], rows[i - 2]) << "the side changes from run to run";
        }
      }
    }
    EXPECT_EQ(level->AllRow(), 8);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_FLOAT_EQ(level->MainPlatforms()[i]->GetTransform().LocalPosition().z,
                      LevelController::kRowSpacing * static_cast<float>(i));
    }
  }
}

TEST_F(GlassBridgeLevel, ARunLongerThanTheRowsLeftIsCutBeforeTheFinish) {
  // The run length can only be 5 here while three glass rows are asked for, so one run fills rows
  // 1 to 3 and the finish follows at row 4.
  level->GenerateLevel(3, {5, 6});
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_TRUE(IsRun(rows[1]));
  EXPECT_EQ(rows[2], rows[1]);
  EXPECT_EQ(rows[3], rows[1]) << "the last glass row before the finish is the run's own";
  EXPECT_EQ(level->AllRow(), 4);
}

TEST_F(GlassBridgeLevel, AnEmptyRunRangeMakesRunsOfItsShortestLength) {
  // {2, 2} holds no value when its end is exclusive, and the lower bound 2 is used instead. Rows 1
  // and 2 form the first run, row 3 lies between, and row 4 starts a run on the other side.
  level->GenerateLevel(5, {2, 2});
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_TRUE(IsRun(rows[1]) && rows[2] == rows[1]);
  EXPECT_EQ(rows[3], "Between");
  EXPECT_TRUE(IsRun(rows[4]) && rows[4] != rows[1]);
}

TEST_F(GlassBridgeLevel, APanelLinksToTheRowAheadStraightAndAcross) {
  GlassBridgeConfig config;
  GlassBridgeData data;
  // Two glass rows give four rows in all: the start at 0, glass at 1 and 2, the finish at 3.
  data._countLine = 2;
  data._maxOneLine = {1, 2};
  config._glassBridgeData = {data};
  level->Init(config, nullptr, {});
  const std::vector<MainPlatform*> rows = level->MainPlatforms();
  ASSERT_EQ(rows.size(), 4u);
  Platform* start = rows[0]->Left();
  EXPECT_EQ(start->_forwardZoneJump.LinkPlatform(), rows[1]->Left());
  EXPECT_EQ(start->_forwardSideZoneJump.LinkPlatform(), rows[1]->Right());
  Platform* right = rows[1]->Right();
  EXPECT_EQ(right->_forwardZoneJump.LinkPlatform(), rows[2]->Right());
  EXPECT_EQ(right->_forwardSideZoneJump.LinkPlatform(), rows[2]->Left());
  // The start has a left panel alone, so from the right panel of row 1 it is reached by the
  // diagonal link back.
  EXPECT_EQ(right->_backSideZoneJump.LinkPlatform(), start);
  EXPECT_EQ(right->_sideZoneJump.LinkPlatform(), rows[1]->Left());
  // The last glass row leads to the finish, its only panel, from either side.
  EXPECT_EQ(rows[2]->Left()->_forwardZoneJump.LinkPlatform(), rows[3]->Left());
  EXPECT_EQ(rows[2]->Right()->_forwardSideZoneJump.LinkPlatform(), rows[3]->Left());
  // The finish has no right panel, so the straight link from the right stays empty and the
  // diagonal one is the way on.
  EXPECT_EQ(rows[2]->Right()->_forwardZoneJump.LinkPlatform(), nullptr);
  // One panel at the start, two in each of the two glass rows and one at the finish: 1 + 2 + 2 + 1
  // = 6.
  EXPECT_EQ(level->Platforms().size(), 6u) << "every panel, row by row";
  EXPECT_EQ(rows[2]->Right()->IndexRow(), 2);
}

TEST_F(GlassBridgeLevel, TheProgressIsTheRowOverTheFinishRowClamped) {
  level->GenerateLevel(3, {1, 2});
  Listener listener;
  level->AddProgressListener(&listener);
  // Adding the same listener again must not make it hear each value twice: five calls below give
  // five values, not ten.
  level->AddProgressListener(&listener);
  // The finish is row 4, so row 2 gives 2 / 4 = 0.5. Row 9 is past the finish and is held at 1,
  // and row -1 is held at 0.
  for (int row : {0, 2, 4, 9, -1}) level->DisplayProgress(row);
  EXPECT_EQ(listener.heard, (std::vector<float>{0.0f, 0.5f, 1.0f, 1.0f, 0.0f}));
  // One removal is enough even though the listener was added twice; the count stays at five after
  // the next report.
  level->RemoveProgressListener(&listener);
  level->DisplayProgress(1);
  EXPECT_EQ(listener.heard.size(), 5u);
}

TEST_F(GlassBridgeLevel, ABreakingPanelShattersOnceAndItsShardsFall) {
  GameObject& panelObject = GameObject::Create("Panel");
  auto& panel = panelObject.AddComponent<Platform>();
  // The shards start as an inactive child of the panel. Breaking switches the panel off, which
  // would hide a child too, so they have to be detached from it to show up as active in the
  // hierarchy.
  GameObject& shards = GameObject::Create("Shards", &panelObject.GetTransform());
  shards.SetActive(false);
  panel._destroyObjectTransform.Reset(&shards);
  panel.DestroyPlatform();
  EXPECT_TRUE(panel.IsBroken());
  EXPECT_FALSE(panelObject.ActiveSelf());
  EXPECT_TRUE(shards.ActiveInHierarchy()) << "the shards live on after the panel";
  // Breaking the panel again must leave the shards from the first time showing.
  panel.DestroyPlatform();
  EXPECT_TRUE(shards.ActiveInHierarchy());
}

}  // namespace
