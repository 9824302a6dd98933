/*
 * Checks how the tool controller equips, stores, unlocks and draws tools against a small made-up
 * catalogue. The fixture puts a ToolController on a fresh object, and its Init helper hands over
 * the catalogue together with a callback that records the needle names the controller asks for.
 * Results are read from two sides: the recorded names, and the player profile that the controller
 * shares through the DataManager singleton. Tests that depend on a certain profile state have to
 * write it before calling Init, because Init acts on the stored current tool.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/carving/tools/ToolController.h"
#include "game/profile/DataManager.h"
#include "tests/support/EngineTest.h"

namespace hc::carving {
namespace {

using profile::DataManager;
using profile::TypeToolEnum;

// The enum counts from zero, so the + 1 makes the needle name match the enumerator: Tool3 has the
// value 2 and gets "Needle3".
ToolInfo Info(TypeToolEnum type, float chance) {
  ToolInfo info;
  info._toolsConfig._typeTool = type;
  info._toolsConfig._needleTool = "Needle" + std::to_string(static_cast<int>(type) + 1);
  info._chance = chance;
  return info;
}

// Regular Tool1..Tool4, special Tool11 and Tool12; everything else is unknown to the catalogue.
ToolInformationConfig Catalogue() {
  ToolInformationConfig c;
  // The regular weights add up to 5, or to 4 once Tool1 is owned. The draw test takes its expected
  // shares from these numbers, so changing a weight here means changing them there too.
  c.ToolInfos = {Info(TypeToolEnum::Tool1, 1), Info(TypeToolEnum::Tool2, 1), Info(TypeToolEnum::Tool3, 1),
                 Info(TypeToolEnum::Tool4, 2)};
  c.SpecialToolInfos = {Info(TypeToolEnum::Tool11, 1), Info(TypeToolEnum::Tool12, 3)};
  return c;
}

class ToolControllerTest : public testing::EngineTest {
 protected:
  ToolControllerTest() : tools(engine::GameObject::Create("Tools").AddComponent<ToolController>()) {}

  // May be called several times in one test. The callback captures the fixture and appends, so
  // names from earlier calls stay in the list until a test clears it.
  void Init(const ToolInformationConfig& config = Catalogue(), ToolController::Switches switches = {}) {
    tools.Init(
        config, [this](const std::string& t) { equipped.push_back(t); }, switches);
  }
  // Returns a reference, so tests can write profile fields directly and the controller sees the
  // change.
  profile::PlayerData& Player() { return DataManager::Instance().PlayerData(); }

  ToolController& tools;
  std::vector<std::string> equipped;
};

TEST_F(ToolControllerTest, InitEquipsTheCurrentToolFromEitherListAndFallsBackToTool1) {
  struct Case {
    TypeToolEnum current;
    TypeToolEnum stored;
    const char* equipped;
  };
  // Where current and stored differ, the row expects the fall-back: Tool8 is in neither list, so
  // Tool1 is stored and equipped in its place.
  const Case cases[] = {
      {TypeToolEnum::Tool3, TypeToolEnum::Tool3, "Needle3"},
      {TypeToolEnum::Tool12, TypeToolEnum::Tool12, "Needle12"},
      {TypeToolEnum::Tool8, TypeToolEnum::Tool1, "Needle1"},  // dropped from the catalogue
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.current));
    equipped.clear();
    // Has to come before Init, which reads the stored tool to decide what to equip.
    Player().CurrentTypeTool = c.current;
    Init();
    EXPECT_EQ(Player().CurrentTypeTool, c.stored);
    // Comparing the whole list also proves that the callback ran exactly once; a second equip
    // would add an entry and fail.
    EXPECT_EQ(equipped, std::vector<std::string>{c.equipped});
    // The current tool is owned after Init even if the profile had lost it; one the catalogue
    // dropped is not (regression: it used to be unlocked before the fall-back).
    EXPECT_EQ(DataManager::Instance().CheckLockTool(c.current), c.current != c.stored);
    // CheckLockTool answers true for a locked tool, so false means that the profile owns the tool
    // that ended up stored.
    EXPECT_FALSE(DataManager::Instance().CheckLockTool(c.stored));
  }
}

TEST_F(ToolControllerTest, SetToolStoresAndEquipsKnownTypesAndTool1ForUnknownOnes) {
  Init();
  struct Case {
    TypeToolEnum asked;
    TypeToolEnum stored;
    const char* equipped;
  };
  // Tool2 and Tool11 come from the regular and the special list, and the test does not unlock them
  // first. Tool5 falls in the gap between the two lists and Tool15 lies past the end of both.
  const Case cases[] = {
      {TypeToolEnum::Tool2, TypeToolEnum::Tool2, "Needle2"},
      {TypeToolEnum::Tool11, TypeToolEnum::Tool11, "Needle11"},
      {TypeToolEnum::Tool15, TypeToolEnum::Tool1, "Needle1"},
      {TypeToolEnum::Tool5, TypeToolEnum::Tool1, "Needle1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.asked));
    // Drops the name equipped by Init, or by the previous row, so that the check sees the effect
    // of this SetTool call alone.
    equipped.clear();
    tools.SetTool(c.asked);
    EXPECT_EQ(Player().CurrentTypeTool, c.stored);
    EXPECT_EQ(equipped, std::vector<std::string>{c.equipped});
  }
}

// A catalogue that lost Tool1 used to send the fallback round forever.
TEST_F(ToolControllerTest, UnknownToolWithoutTool1InTheCatalogueStoresTool1AndEquipsNothing) {
  ToolInformationConfig config;
  config.ToolInfos = {Info(TypeToolEnum::Tool2, 1)};
  Init(config);
  equipped.clear();
  // Tool9 is unknown, so the controller turns to Tool1, which this catalogue does not hold either.
  // It must stop there: the profile still records Tool1, but there is no needle name to pass to
  // the callback.
  tools.SetTool(TypeToolEnum::Tool9);
  EXPECT_EQ(Player().CurrentTypeTool, TypeToolEnum::Tool1);
  EXPECT_TRUE(equipped.empty());
  EXPECT_TRUE(logs.Contains("The tool catalogue has no Tool1"));
}

TEST_F(ToolControllerTest, UnlockAllOwnsEveryConfiguredToolAfterInit) {
  for (bool unlockAll : {false, true}) {
    SCOPED_TRACE(unlockAll);
    // Resets ownership on each pass, so that both settings of the switch start from a profile that
    // owns Tool1 alone.
    Player().UnlockTools = {TypeToolEnum::Tool1};
    Init(Catalogue(), {.unlockAll = unlockAll});
    EXPECT_EQ(tools.IsAllToolOpen(), unlockAll);
    EXPECT_EQ(tools.IsAllSpecialToolOpen(), unlockAll);
    // Five catalogue tools are locked when the switch is off, but the expected 3 covers just
    // Tool2, Tool3 and Tool4: GetLockTools leaves out the special ones.
    EXPECT_EQ(tools.GetLockTools().size(), unlockAll ? 0u : 3u);
    for (auto type : {TypeToolEnum::Tool4, TypeToolEnum::Tool11, TypeToolEnum::Tool12})
      EXPECT_EQ(tools.CheckLockTool(type), !unlockAll);
    // Types outside the catalogue stay locked either way.
    EXPECT_TRUE(tools.CheckLockTool(TypeToolEnum::Tool7));
  }
}

TEST_F(ToolControllerTest, WeightedDrawFollowsTheChances) {
  Init();  // Tool1 owned; Tool2, Tool3, Tool4 locked with weights 1, 1, 2
  // A fixed seed makes the draws repeatable, so the tolerances below cannot fail now and then by
  // chance.
  engine::Random::Seed(20240611);
  std::map<TypeToolEnum, int> regular, special;
  // With 8000 draws the standard deviation of a share is at most about 0.0056, so the tolerance of
  // 0.03 is more than five deviations wide.
  const int draws = 8000;
  for (int i = 0; i < draws; ++i) {
    // Drawing picks a type without unlocking it. Otherwise the set of locked tools would shrink
    // and the shares would shift during the loop.
    ++regular[tools.GenerateIdUnlockTool()];
    ++special[tools.GenerateIdUnlockSpecialTool()];
  }
  EXPECT_EQ(regular.count(TypeToolEnum::Tool1), 0u);
  // The locked regular weights are 1, 1 and 2, so Tool4 gets 2 / 4 = 0.5 and the other two get
  // 0.25 each. The special weights 1 and 3 give Tool12 3 / 4 = 0.75.
  EXPECT_NEAR(regular[TypeToolEnum::Tool4] / double(draws), 0.5, 0.03);
  EXPECT_NEAR(regular[TypeToolEnum::Tool2] / double(draws), 0.25, 0.03);
  EXPECT_NEAR(regular[TypeToolEnum::Tool3] / double(draws), 0.25, 0.03);
  EXPECT_NEAR(special[TypeToolEnum::Tool12] / double(draws), 0.75, 0.03);
}

TEST_F(ToolControllerTest, DrawsSkipOwnedToolsAndGiveTool1WhenNothingIsLeft) {
  Init();
  // Unlocked in the profile, behind the controller's back: a draw has to look at current ownership
  // and not at a list kept from Init. Tool3 is then the one regular tool left.
  DataManager::Instance().UnlockTool(TypeToolEnum::Tool4);
  DataManager::Instance().UnlockTool(TypeToolEnum::Tool2);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(tools.GenerateIdUnlockTool(), TypeToolEnum::Tool3);
  // Unlocking through the controller does more than the profile call above: it also makes the tool
  // current and equips it.
  tools.UnlockTool(TypeToolEnum::Tool3);
  EXPECT_EQ(Player().CurrentTypeTool, TypeToolEnum::Tool3);
  EXPECT_EQ(equipped.back(), "Needle3");
  EXPECT_TRUE(tools.IsAllToolOpen());
  // Tool1 is already owned here, so this return value stands for "nothing left" and not for a new
  // tool.
  EXPECT_EQ(tools.GenerateIdUnlockTool(), TypeToolEnum::Tool1);
  EXPECT_TRUE(logs.Contains("No locked regular tool left to draw; Tool1 given instead"));
}

TEST_F(ToolControllerTest, LookupsCoverRegularToolsOnly) {
  ToolInformationConfig config = Catalogue();
  // Index 1 is Tool2 and special index 0 is Tool11. Both get an icon, so the empty answer for
  // Tool11 below comes from its list and not from a missing sprite.
  config.ToolInfos[1]._toolSprite = "tools/icons/tool2";
  config.SpecialToolInfos[0]._toolSprite = "tools/icons/tool11";
  Init(config);
  ASSERT_NE(tools.GetToolConfig(TypeToolEnum::Tool2), nullptr);
  EXPECT_EQ(tools.GetToolConfig(TypeToolEnum::Tool2)->NeedleTool(), "Needle2");
  // Tool11 is in the catalogue, yet the lookup gives null, so callers must check the pointer even
  // for types they know to be configured.
  EXPECT_EQ(tools.GetToolConfig(TypeToolEnum::Tool11), nullptr);
  EXPECT_EQ(tools.GetToolIcon(TypeToolEnum::Tool2), "tools/icons/tool2");
  EXPECT_EQ(tools.GetToolIcon(TypeToolEnum::Tool11), "");
  EXPECT_TRUE(logs.Contains("GetToolIcon: Tool11 is not a regular tool"));
}

TEST_F(ToolControllerTest, EmptyListsCountAsAllOpen) {
  // With no entries there is nothing that could be locked, so both questions are answered with
  // true. Init itself also has to get through a catalogue without Tool1.
  Init(ToolInformationConfig{});
  EXPECT_TRUE(tools.IsAllToolOpen());
  EXPECT_TRUE(tools.IsAllSpecialToolOpen());
}

TEST_F(ToolControllerTest, MissingCallbackIsSkipped) {
  // Calls the controller directly, since the fixture's helper would supply a callback. The profile
  // must still be updated when there is nobody to tell.
  tools.Init(Catalogue(), nullptr, {});
  tools.SetTool(TypeToolEnum::Tool2);
  EXPECT_EQ(Player().CurrentTypeTool, TypeToolEnum::Tool2);
}

}  // namespace
}  // namespace hc::carving
