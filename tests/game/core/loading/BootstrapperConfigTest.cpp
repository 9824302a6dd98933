// The boot configuration asset: what it holds when read, and what it refuses. It is checked
// strictly because a typo in it would ship a build that skips the boot or waits for ever.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/FileSystem.h"
#include "engine/core/Resources.h"
#include "game/core/BootstrapperConfig.h"
#include "tests/support/EngineTest.h"

namespace hc::core {
namespace {

struct ConfigCase {
  const char* name;
  const char* json;
  // When false, the three expected values after it are not compared and only fill the row.
  bool loads;
  bool skip;
  bool withBar;
  float maxWait;
  const char* logged;  // the one error, or nullptr
};

class BootstrapperConfigRead : public hc::testing::EngineTest,
                               public ::testing::WithParamInterface<ConfigCase> {
 protected:
  // The content directory is shared by the whole process, so the destructor puts back the one
  // found here. Otherwise later tests, such as the one for the shipped file, would read from this
  // test's folder.
  BootstrapperConfigRead() : _shipped(engine::FileSystem::ContentDir()) {}
  ~BootstrapperConfigRead() override { engine::FileSystem::SetContentDir(_shipped); }

 private:
  std::filesystem::path _shipped;
};

TEST_P(BootstrapperConfigRead, HoldsWhatTheFileSaysOrRefusesItWithOneLine) {
  const ConfigCase& c = GetParam();
  const auto dir = dataDir() / "content";
  // The file goes into the test's own data folder, and the content directory is switched before
  // the load so that "Boot" resolves to this Boot.json.
  ASSERT_TRUE(engine::FileSystem::WriteFileAtomic(dir / "Boot.json", c.json));
  engine::FileSystem::SetContentDir(dir);
  const auto config = engine::Resources::Load<BootstrapperConfig>("Boot");
  // Stops on a mismatch, since the rest depends on whether a configuration was loaded.
  ASSERT_EQ(config.has_value(), c.loads);
  if (config) {
    EXPECT_EQ(config->SkipBootstrapperScene(), c.skip);
    EXPECT_EQ(config->InitializeAdsWithFakeLoading(), c.withBar);
    EXPECT_FLOAT_EQ(config->MaxAdsWaitSeconds(), c.maxWait);
  }
  int errors = 0;
  // Adds 1 for each error of any text, so a refusal that logs a second error fails even if the
  // expected line is there.
  for (const auto& entry : logs.Entries()) errors += entry.level == engine::LogLevel::Error;
  if (c.logged) {
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, c.logged)) << "expected: " << c.logged;
  } else {
    EXPECT_EQ(errors, 0);
  }
}

// The empty object shows the defaults: no skip, the bar in use and a wait of 4 seconds. A field
// left out keeps its default, as in the case that sets only the wait to 30. That value is accepted
// because the upper bound is inclusive, while 0 and 3600 fall outside and are refused whole, not
// clamped.
INSTANTIATE_TEST_SUITE_P(
    Files, BootstrapperConfigRead,
    ::testing::Values(
        ConfigCase{"Empty", "{}", true, false, true, 4.0f, nullptr},
        ConfigCase{"All", R"({"_skipBootstrapperScene": true, "_initializeAdsWithFakeLoading": false,
                              "_maxAdsWaitSeconds": 2.5})",
                   true, true, false, 2.5f, nullptr},
        ConfigCase{"LimitAtItsBounds", R"({"_maxAdsWaitSeconds": 30})", true, false, true, 30.0f, nullptr},
        ConfigCase{"FlagAsText", R"({"_skipBootstrapperScene": "yes"})", false, false, false, 0.0f,
                   "Boot.json: field '_skipBootstrapperScene' is not true or false; the asset is refused"},
        ConfigCase{
            "FlagAsNumber", R"({"_initializeAdsWithFakeLoading": 1})", false, false, false, 0.0f,
            "Boot.json: field '_initializeAdsWithFakeLoading' is not true or false; the asset is refused"},
        ConfigCase{"NoWait", R"({"_maxAdsWaitSeconds": 0})", false, false, false, 0.0f,
                   "Boot.json: field '_maxAdsWaitSeconds' = 0 is outside [0.5, 30]; the asset is refused"},
        ConfigCase{"WaitForAnHour", R"({"_maxAdsWaitSeconds": 3600})", false, false, false, 0.0f,
                   "Boot.json: field '_maxAdsWaitSeconds' = 3600 is outside [0.5, 30]; the asset is refused"},
        ConfigCase{"WaitAsText", R"({"_maxAdsWaitSeconds": "4"})", false, false, false, 0.0f,
                   "Boot.json: field '_maxAdsWaitSeconds' has the wrong type; the asset is refused"},
        ConfigCase{"Misspelt", R"({"_skipBootstraperScene": true})", false, false, false, 0.0f,
                   "Boot.json: unknown field '_skipBootstraperScene'; the asset is refused"},
        ConfigCase{"NotAnObject", "[true]", false, false, false, 0.0f,
                   "Boot.json: the boot configuration is not an object"}),
    [](const auto& info) { return std::string(info.param.name); });

// The shipped file loads as it stands.
TEST(BootstrapperConfigShipped, LoadsWithABoundedWait) {
  // Runs without the fixture and reads whatever content directory is in force, which is why the
  // tests above must restore it.
  const auto config = engine::Resources::Load<BootstrapperConfig>(BootstrapperConfig::kAssetName);
  ASSERT_TRUE(config.has_value());
  EXPECT_FALSE(config->SkipBootstrapperScene());
  EXPECT_GE(config->MaxAdsWaitSeconds(), BootstrapperConfig::kMinAdsWaitSeconds);
  // Tighter than the loader's own limit of 30: a file with 20 would load, but fail here.
  EXPECT_LE(config->MaxAdsWaitSeconds(), 10.0f) << "a player waits at most a few seconds for the ad network";
}

}  // namespace
}  // namespace hc::core
