// The start-up content check against the content we ship: it must pass, or the game won't start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/ContentCheck.h"
#include "engine/core/FileSystem.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

class ShippedContent : public hc::testing::EngineTest {};

TEST_F(ShippedContent, PassesTheStartUpCheck) {
  const auto problem = hc::app::ContentCheck::Run();
  EXPECT_FALSE(problem.has_value()) << *problem;
}

struct ContentEdit {
  const char* what;
  std::function<void(const fs::path& content)> edit;
};

// A start may skip the check after one that passed, but never over content changed since: a stale
// stamp would let the game start on a broken cookie.
class CheckedOnce : public hc::testing::EngineTest {
 protected:
  CheckedOnce() : _shipped(hc::engine::FileSystem::ContentDir()) {}
  ~CheckedOnce() override { hc::engine::FileSystem::SetContentDir(_shipped); }
  const fs::path _shipped;
};

TEST_F(CheckedOnce, AnEditSinceThePassingCheckIsFound) {
  const ContentEdit edits[] = {
      {"cut short", [](const fs::path& c) { std::ofstream(c / "cookies/star.json") << "{"; }},
      {"same size",
       [](const fs::path& c) {
         std::fstream f(c / "cookies/star.json", std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(0);
         f.put('[');  // the object's opening brace, so the file no longer parses
       }},
      {"removed", [](const fs::path& c) { fs::remove(c / "cookies/star.json"); }},
  };
  for (const ContentEdit& e : edits) {
    const fs::path content = hc::testing::MakeTempDir("hc-content");
    fs::copy(_shipped, content, fs::copy_options::recursive);
    hc::engine::FileSystem::SetContentDir(content);
    const fs::path data = hc::engine::FileSystem::DataDir();
    ASSERT_FALSE(hc::app::ContentCheck::RunUnlessUnchanged(data)) << e.what;
    ASSERT_TRUE(fs::exists(data / "ContentCheck.stamp")) << e.what;
    EXPECT_FALSE(hc::app::ContentCheck::RunUnlessUnchanged(data)) << e.what;
    e.edit(content);
    const auto problem = hc::app::ContentCheck::RunUnlessUnchanged(data);
    ASSERT_TRUE(problem) << e.what;
    EXPECT_NE(problem->find("star.json"), std::string::npos) << e.what << ": " << *problem;
    fs::remove(data / "ContentCheck.stamp");
    fs::remove_all(content);
  }
}

}  // namespace
