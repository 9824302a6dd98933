// The start-up check of the skins, the card prizes and the locations: the shipped content passes,
// and each kind of damage is reported naming the file that needs mending.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/ContentCheck.h"
#include "app/SceneryContentCheck.h"
#include "engine/core/FileSystem.h"
#include "game/ui/Pictures.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

namespace fs = std::filesystem;

// Runs the start-up check on the shipped content and then on copies of it, each damaged in one
// place. The content directory is static state shared with the rest of the process, so the fixture
// remembers the shipped path and its destructor puts it back even when an assertion ends a test
// early. Pictures are cleared whenever that directory is left for another test, so none from a
// damaged copy stay behind.
class SceneryContentCheck : public EngineTest {
 protected:
  SceneryContentCheck() : _shipped(engine::FileSystem::ContentDir()) {}
  ~SceneryContentCheck() override {
    engine::FileSystem::SetContentDir(_shipped);
    ui::Pictures::Clear();
  }
  const fs::path _shipped;
};

TEST_F(SceneryContentCheck, TheShippedSceneryPasses) {
  const auto problem = app::CheckSceneryContent();
  // The streamed text is evaluated only when the expectation fails, which is exactly when the
  // optional holds a value to dereference.
  EXPECT_FALSE(problem.has_value()) << *problem;
}

TEST_F(SceneryContentCheck, DamageIsReportedNamingTheFileToMend) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> edit;
    // Part of a name is enough, since the report is searched for it: "_materials.json" accepts the
    // materials file of whichever cookie is reported first.
    const char* file;  // the report names it
  };
  const Case cases[] = {
      {"a skin's icon gone", [](const fs::path& c) { fs::remove(c / "skins/honey_icon.png"); },
       "CookieSkinsConfig.json"},
      {"a cookie without materials", [](const fs::path& c) { fs::remove(c / "cookies/star_materials.json"); },
       "star_materials.json"},
      {"a skin texture gone", [](const fs::path& c) { fs::remove(c / "skins/matcha.png"); },
       "_materials.json"},
      {"a prize table without money",
       [](const fs::path& c) {
         // The temporary stream replaces the whole file and closes at the end of the statement, so
         // the text is on disk before the check reads it.
         std::ofstream(c / "cards/CardBonusConfig.json")
             << R"({"_cardBonusInfos":[{"_typeCardBonus":1,"_chance":5}]})";
       },
       "CardBonusConfig.json"},
      {"a location's scenery gone", [](const fs::path& c) { fs::remove(c / "locations/beach/set.json"); },
       "beach/set.json"},
      {"a table picture gone", [](const fs::path& c) { fs::remove(c / "locations/snow/table.png"); },
       "snow/set.json"},
      {"the first location locked",
       [](const fs::path& c) {
         std::ofstream(c / "locations/VisualsConfig.json")
             << R"({"_visualConfigDataset":[{"_typeVisual":1,"_visualInformationConfigPath":"locations/kitchen/info"}],
                   "_locationUnlockDataset":[{"_typeVisual":1,"_countToUnlock":4}]})";
       },
       "VisualsConfig.json"},
      {"a card picture gone", [](const fs::path& c) { fs::remove(c / "cards/card_back.png"); },
       "card_back.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path content = MakeTempDir("hc-scenery-content");
    fs::copy(_shipped, content, fs::copy_options::recursive);
    c.edit(content);
    engine::FileSystem::SetContentDir(content);
    // Pictures loaded from the previous directory could otherwise hide a file missing from this
    // one.
    ui::Pictures::Clear();
    // The whole start-up check runs here, not just the scenery part as in the test above, so the
    // damage has to come through as the one problem it reports.
    const auto problem = app::ContentCheck::Run();
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find(c.file), std::string::npos) << *problem;
    EXPECT_EQ(problem->find("\n"), std::string::npos) << "one line";
    // The shipped path goes back before the copy is deleted, so the content directory does not
    // name a folder that is gone.
    engine::FileSystem::SetContentDir(_shipped);
    fs::remove_all(content);
  }
}

}  // namespace
}  // namespace hc::testing
