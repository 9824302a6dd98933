// The autoplay carver on content that can't be played: it gives up with a reason and quits
// instead of waiting forever for a level that never comes (on a missing level list it once spun
// at full CPU with no end).
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/GameApp.h"
#include "app/autoplay/AutoCarver.h"
#include "engine/core/Application.h"
#include "engine/core/FileSystem.h"
#include "engine/platform/LaunchOptions.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;
namespace fs = std::filesystem;

class AutoplayOnBrokenContent : public hc::testing::EngineTest {
 protected:
  AutoplayOnBrokenContent()
      : _shipped(engine::FileSystem::ContentDir()), _content(hc::testing::MakeTempDir("hc-content")) {
    fs::copy(_shipped, _content, fs::copy_options::recursive);
  }
  ~AutoplayOnBrokenContent() override {
    engine::FileSystem::SetContentDir(_shipped);
    std::error_code ec;
    fs::remove_all(_content, ec);
  }

  // Starts the game on the edited copy of the content and runs frames until it quits or
  // `frames` have passed; the number of frames it ran.
  int PlayUntilQuit(int frames) {
    engine::FileSystem::SetContentDir(_content);
    engine::LaunchOptions options;
    options.headless = true;
    options.autoplay = 3;
    app::AddEngineSystems(engine(), options);
    app::RegisterContent(engine());
    logs.SetLowest(engine::LogLevel::Warning);  // per-hit logs would swamp the capture
    engine().Scenes().LoadScene("game_universal");
    engine().LoadPendingSceneNow();
    int ran = 0;
    while (ran < frames && !engine::Application::IsQuitRequested()) {
      engine().RunFrame(1.0 / 60.0);
      ++ran;
    }
    logs.SetLowest(engine::LogLevel::Info);
    return ran;
  }
  const app::AutoCarver& Carver() { return *engine().GetSystem<app::AutoCarver>(); }
  fs::path Content(const std::string& file) const { return _content / file; }

 private:
  fs::path _shipped;
  fs::path _content;
};

TEST_F(AutoplayOnBrokenContent, ACookieWithoutPiecesIsGivenUpAtOnce) {
  // The tutorial's cookie is refused when built: the level gets a cookie root with nothing on it.
  std::ofstream(Content("cookies/circle.json"), std::ios::trunc)
      << R"({"plateRadius": 2.5, "pieceRadius": 1e20, "thickness": 0.08, "pieces": [[0, 0, 1]]})";
  const int frames = PlayUntilQuit(app::AutoCarver::kPatienceFrames);
  ASSERT_TRUE(Carver().GaveUp());
  EXPECT_EQ(Carver().Failure(), "level 1 can't be built: cookies/circle has no pieces");
  EXPECT_LT(frames, app::AutoCarver::kPatienceFrames / 4)
      << "no need to wait: the empty cookie is in plain sight";
}

TEST_F(AutoplayOnBrokenContent, ALevelListThatNeverStartsALevelIsGivenUpAfterThePatienceRunsOut) {
  fs::remove(Content("levels/LevelConfig.json"));
  const int frames = PlayUntilQuit(app::AutoCarver::kPatienceFrames + 600);
  ASSERT_TRUE(Carver().GaveUp());
  EXPECT_EQ(Carver().Failure(),
            "level 1 did not become playable within 3600 frames (no level list or no cookie?)");
  EXPECT_GT(frames, app::AutoCarver::kPatienceFrames);
  EXPECT_LT(frames, app::AutoCarver::kPatienceFrames + 600);
}

TEST_F(AutoplayOnBrokenContent, PlayableContentIsNotGivenUp) {
  const int frames = PlayUntilQuit(1200);
  EXPECT_FALSE(Carver().GaveUp()) << Carver().Failure();
  EXPECT_EQ(frames, 1200) << "still carving";
}

}  // namespace
