// Each mini-game played in the real window: a screenshot in the middle of play must show its
// world (sky, ground and characters, not a flat colour), and one of the result screen must show
// the cream popup card over the dimmed game. The pictures stay in the test's folder for a look.
#include <cstdint>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/FileSystem.h"
#include "engine/render/Texture.h"
#include "game/profile/GameData.h"
#include "game/profile/ProfileSerializer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Shell.h"

namespace {
using hc::engine::Texture;
using hc::testing::Shell;

struct Rgb {
  int r, g, b;
};
Rgb At(const Texture& shot, int x, int y) {
  const std::uint32_t p = shot.PixelAt(x, y);
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255)};
}

// How many coarse colours a picture shows: a world has many, a blank or broken frame few.
int Colours(const Texture& shot) {
  std::set<int> seen;
  for (int y = 0; y < shot.Height(); y += 8)
    for (int x = 0; x < shot.Width(); x += 8) {
      const Rgb c = At(shot, x, y);
      seen.insert((c.r / 32) * 64 + (c.g / 32) * 8 + c.b / 32);
    }
  return static_cast<int>(seen.size());
}

// The share of the middle of the screen that is the popup card's cream.
double CardShare(const Texture& shot) {
  int cream = 0, total = 0;
  for (int y = shot.Height() / 3; y < shot.Height() * 2 / 3; y += 4)
    for (int x = shot.Width() / 4; x < shot.Width() * 3 / 4; x += 4, ++total) {
      const Rgb c = At(shot, x, y);
      cream += c.r > 235 && c.g > 220 && c.b > 190 && c.r >= c.b;
    }
  return static_cast<double>(cream) / total;
}

struct Run {
  std::shared_ptr<Texture> play, result;
};

// A fresh profile whose current mini-game is `type`, then the scene with `script`.
Run Play(int type, const std::string& name, const std::string& script, const std::string& options = "") {
  const auto dir = hc::testing::MakeTempDir(("hc-minigames-e2e-" + name).c_str());
  hc::profile::GameData data;
  data.PlayerData.CurrentMiniGameEnum = static_cast<hc::profile::TypeMiniGameEnum>(type);
  EXPECT_TRUE(hc::engine::FileSystem::WriteFileAtomic(dir / "MainProfile.json",
                                                      hc::profile::ProfileSerializer::ToFileText(data)));
  const std::string play = (dir / "play.png").string(), result = (dir / "result.png").string();
  std::string text = script;
  for (auto [tag, path] : {std::pair{"@PLAY@", play}, std::pair{"@RESULT@", result}})
    text.replace(text.find(tag), std::string(tag).size(), path);
  std::ofstream(dir / "script") << text;
  const auto run = Shell(hc::testing::UnderXvfb(std::string(HONEYCOMB_EXE) + " --scene game_minigames " + options +
                                                " --frames 100000000 --script " + (dir / "script").string() +
                                                " --data-dir " + dir.string()));
  EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
  std::printf("%s: %s %s\n", name.c_str(), play.c_str(), result.c_str());
  return {Texture::FromPng(play), Texture::FromPng(result)};
}

std::string Taps(int n) {
  std::string taps;
  for (int i = 0; i < n; ++i) taps += "down 270 480\nup\nframes 2\n";
  return taps;
}

void Check(const Run& run) {
  ASSERT_TRUE(run.play && run.result);
  EXPECT_EQ(run.play->Width(), 540);
  EXPECT_EQ(run.play->Height(), 960);
  EXPECT_GT(Colours(*run.play), 25) << "the world in play is drawn";
  EXPECT_GT(CardShare(*run.result), 0.25) << "the result card is up";
}

class MiniGamesEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Shell("command -v xvfb-run").exitCode != 0) GTEST_SKIP() << "xvfb-run missing; tools/setup.sh installs it";
  }
};

TEST_F(MiniGamesEndToEnd, TugOfWarIsWonByTapping) {
  for (const char* language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    Check(Play(0, std::string("tug-") + language,
               "wait-screen ScreenGameTugWar 20\nwait 4.8\nscreenshot @PLAY@\n" + Taps(90) +
                   "wait-screen ScreenMiniGameWin 20\nwait 2.5\nscreenshot @RESULT@\nquit\n",
               std::string("--language ") + language));
  }
}

TEST_F(MiniGamesEndToEnd, GlassBridgeIsLostByWalkingOffTheSide) {
  Check(Play(2, "bridge",
             "wait-screen ScreenGameGlassBridge 20\nwait 6\nscreenshot @PLAY@\nkeydown A\n"
             "wait-screen ScreenMiniGameFail 30\nkeyup A\nwait 1.2\nscreenshot @RESULT@\nquit\n"));
}

TEST_F(MiniGamesEndToEnd, RedLightGreenLightIsLostByRunningThroughRed) {
  Check(Play(1, "redlight",
             "wait-screen ScreenGameRedLightGreenLight 20\nwait 4.8\nkeydown W\nwait 1.2\nscreenshot @PLAY@\n"
             "wait-screen ScreenMiniGameFail 40\nkeyup W\nwait 1.2\nscreenshot @RESULT@\nquit\n",
             "--language ja"));
}

}  // namespace
