#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "game/services/LocalGamesServiceBackend.h"
#include "tests/game/services/LogSearch.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

using services::LocalGamesServiceBackend;

class LocalGamesServiceBackendTest : public EngineTest {
 protected:
  std::filesystem::path File() const { return dataDir() / "games_service.json"; }
  nlohmann::json OnDisk() const {
    const auto text = engine::FileSystem::ReadFile(File());
    EXPECT_TRUE(text.has_value());
    return nlohmann::json::parse(text.value_or("null"), nullptr, false);
  }
  void WriteRaw(const std::string& text) { ASSERT_TRUE(engine::FileSystem::WriteFileAtomic(File(), text)); }

  static bool SignIn(LocalGamesServiceBackend& backend) {
    std::optional<bool> answer;
    backend.SignIn(false, [&](bool ok) { answer = ok; });
    EXPECT_TRUE(answer.has_value()) << "the local service answers at once";
    return answer.value_or(false);
  }
  static bool Progress(LocalGamesServiceBackend& backend, const std::string& id, double percent) {
    std::optional<bool> answer;
    backend.ReportAchievementProgress(id, percent, [&](bool ok) { answer = ok; });
    EXPECT_TRUE(answer.has_value());
    return answer.value_or(false);
  }
  static bool Score(LocalGamesServiceBackend& backend, const std::string& board, std::int64_t score) {
    std::optional<bool> answer;
    backend.ReportScore(board, score, [&](bool ok) { answer = ok; });
    EXPECT_TRUE(answer.has_value());
    return answer.value_or(false);
  }
  static std::optional<std::int64_t> Load(LocalGamesServiceBackend& backend, const std::string& board) {
    bool answered = false;
    std::optional<std::int64_t> score;
    backend.LoadPlayerScore(board, [&](std::optional<std::int64_t> s) {
      answered = true;
      score = s;
    });
    EXPECT_TRUE(answered);
    return score;
  }
};

TEST_F(LocalGamesServiceBackendTest, PlayerAchievementsAndScoreSurviveARestart) {
  {
    LocalGamesServiceBackend backend(true);
    EXPECT_EQ(backend.PlayerName(), "");
    ASSERT_TRUE(SignIn(backend));
    EXPECT_EQ(backend.PlayerName(), "Player");
    EXPECT_TRUE(Progress(backend, "CompleteCookie1", 100.0));
    EXPECT_TRUE(Progress(backend, "Upgrade1", 33.5));
    EXPECT_TRUE(Score(backend, "main", 1200));
  }
  const nlohmann::json disk = OnDisk();
  EXPECT_EQ(disk["player"], "Player");
  EXPECT_EQ(disk["achievements"]["CompleteCookie1"], 100.0);
  EXPECT_EQ(disk["achievements"]["Upgrade1"], 33.5);
  EXPECT_EQ(disk["leaderboards"]["main"], 1200);

  Restart();
  LocalGamesServiceBackend again(true);
  EXPECT_EQ(Load(again, "main"), std::nullopt);  // nothing is handed out before sign-in
  ASSERT_TRUE(SignIn(again));
  EXPECT_EQ(Load(again, "main"), 1200);
  // Reporting what is already there changes nothing.
  EXPECT_TRUE(Progress(again, "Upgrade1", 33.5));
  EXPECT_EQ(OnDisk(), disk);
}

TEST_F(LocalGamesServiceBackendTest, ANameEditedInTheFileIsThePlayersName) {
  WriteRaw(R"({"player": "Ann", "achievements": {}, "leaderboards": {"main": 5}})");
  LocalGamesServiceBackend backend(true);
  ASSERT_TRUE(SignIn(backend));
  EXPECT_EQ(backend.PlayerName(), "Ann");
  EXPECT_EQ(Load(backend, "main"), 5);
}

TEST_F(LocalGamesServiceBackendTest, TheBestScoreAndTheHighestProgressStay) {
  const struct {
    std::int64_t first, second, kept;
  } scores[] = {{1200, 900, 1200},
                {900, 1200, 1200},
                {-5, -10, -5},
                {0, std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()}};
  for (const auto& c : scores) {
    engine::FileSystem::Remove(File());
    LocalGamesServiceBackend backend(true);
    ASSERT_TRUE(SignIn(backend));
    EXPECT_TRUE(Score(backend, "main", c.first));
    EXPECT_TRUE(Score(backend, "main", c.second));
    EXPECT_EQ(Load(backend, "main"), c.kept) << c.first << " then " << c.second;
    EXPECT_EQ(OnDisk()["leaderboards"]["main"], c.kept);
  }

  const struct {
    double first, second, kept;
  } progress[] = {{50, 20, 50}, {20, 50, 50}, {40, 150, 100}, {-5, -1, 0}};
  for (const auto& c : progress) {
    engine::FileSystem::Remove(File());
    LocalGamesServiceBackend backend(true);
    ASSERT_TRUE(SignIn(backend));
    EXPECT_TRUE(Progress(backend, "A", c.first));
    EXPECT_TRUE(Progress(backend, "A", c.second));
    EXPECT_EQ(OnDisk()["achievements"]["A"], c.kept) << c.first << " then " << c.second;
  }
}

TEST_F(LocalGamesServiceBackendTest, ReportsItCannotTakeAreRefused) {
  LocalGamesServiceBackend backend(true);
  EXPECT_FALSE(Progress(backend, "A", 10)) << "signed out";
  EXPECT_FALSE(Score(backend, "main", 10)) << "signed out";
  EXPECT_FALSE(engine::FileSystem::Exists(File()));

  ASSERT_TRUE(SignIn(backend));
  EXPECT_FALSE(Progress(backend, "A", std::nan("")));
  EXPECT_FALSE(Progress(backend, "", 10));
  EXPECT_FALSE(Score(backend, "weekly", 10));
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Games service: no leaderboard 'weekly'"));
  EXPECT_EQ(Load(backend, "weekly"), std::nullopt);
  EXPECT_TRUE(OnDisk()["achievements"].empty());
  EXPECT_TRUE(OnDisk()["leaderboards"].empty());
}

TEST_F(LocalGamesServiceBackendTest, SwitchedOffItRefusesSignInAndWritesNothing) {
  LocalGamesServiceBackend backend(false);
  EXPECT_FALSE(SignIn(backend));
  EXPECT_FALSE(backend.IsSignedIn());
  EXPECT_EQ(backend.PlayerName(), "");
  EXPECT_FALSE(Score(backend, "main", 3));
  EXPECT_FALSE(engine::FileSystem::Exists(File()));
  EXPECT_TRUE(logs.Contains("Games service: switched off for this run; sign-in refused"));
}

TEST_F(LocalGamesServiceBackendTest, TheRunsSwitchDecidesForBackendsMadeWithoutOne) {
  struct Restore {
    ~Restore() { LocalGamesServiceBackend::SetSwitchedOnByDefault(true); }
  } restore;
  ASSERT_TRUE(LocalGamesServiceBackend::SwitchedOnByDefault());
  LocalGamesServiceBackend::SetSwitchedOnByDefault(false);
  LocalGamesServiceBackend off;
  EXPECT_FALSE(SignIn(off));
  LocalGamesServiceBackend::SetSwitchedOnByDefault(true);
  LocalGamesServiceBackend on;
  EXPECT_TRUE(SignIn(on));
}

TEST_F(LocalGamesServiceBackendTest, AnUnusableFileIsKeptAsideAndTheServiceStartsFresh) {
  const struct {
    const char* text;
    const char* problem;
  } damaged[] = {{"{\"player\": \"Ann\", \"achiev", "it is not JSON"},
                 {"[1, 2, 3]", "it is not a JSON object"},
                 {"", "it is not JSON"},
                 {"\"Ann\"", "it is not a JSON object"}};
  for (const auto& [text, problem] : damaged) {
    for (const auto& e : std::filesystem::directory_iterator(dataDir())) std::filesystem::remove(e.path());
    WriteRaw(text);
    logs.Clear();
    LocalGamesServiceBackend backend(true);
    ASSERT_TRUE(SignIn(backend)) << text;
    EXPECT_EQ(backend.PlayerName(), "Player");
    EXPECT_EQ(Load(backend, "main"), std::nullopt);

    std::filesystem::path kept;
    for (const auto& e : std::filesystem::directory_iterator(dataDir()))
      if (e.path().filename().string().rfind("games_service.json.unreadable-", 0) == 0) kept = e.path();
    ASSERT_FALSE(kept.empty()) << text;
    EXPECT_EQ(engine::FileSystem::ReadFile(kept).value_or("<gone>"), text);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Games service: " + File().string() +
                                                           " is unusable (" + problem + "); kept as " +
                                                           kept.string() + "; starting fresh"))
        << text;
    EXPECT_EQ(OnDisk()["player"], "Player");
  }
}

TEST_F(LocalGamesServiceBackendTest, BadFieldsAreLoggedAndTheGoodOnesKept) {
  WriteRaw(R"({"player": 5,
               "achievements": {"A": "lots", "B": 40, "C": 250, "D": true},
               "leaderboards": {"main": 2.5, "weekly": 3}})");
  LocalGamesServiceBackend backend(true);
  for (const char* field : {"player", "achievements.A", "achievements.C", "achievements.D",
                            "leaderboards.main", "leaderboards.weekly"})
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Games service: " + File().string() + ": '" + field +
                                                             "' has the wrong type; ignored"))
        << field;
  EXPECT_FALSE(LoggedContaining(logs, engine::LogLevel::Warning, "'achievements.B'"));
  ASSERT_TRUE(SignIn(backend));
  EXPECT_EQ(backend.PlayerName(), "Player");
  EXPECT_EQ(Load(backend, "main"), std::nullopt);
  EXPECT_EQ(OnDisk()["achievements"], nlohmann::json({{"B", 40.0}}));
}

TEST_F(LocalGamesServiceBackendTest, AMissingFileIsAFreshStartNotAnError) {
  LocalGamesServiceBackend backend(true);
  EXPECT_TRUE(
      logs.Contains(engine::LogLevel::Info, "Games service: no " + File().string() + " yet; starting fresh"));
  for (const auto& e : logs.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
}

TEST_F(LocalGamesServiceBackendTest, AWriteThatFailsIsReportedAndChangesNothing) {
  LocalGamesServiceBackend backend(true);
  ASSERT_TRUE(SignIn(backend));
  ASSERT_TRUE(Score(backend, "main", 10));
  // The data directory turns into a place no file can be written.
  ASSERT_TRUE(engine::FileSystem::WriteFileAtomic(dataDir() / "file", "not a folder"));
  engine::FileSystem::SetDataDir(dataDir() / "file" / "below");
  EXPECT_FALSE(Score(backend, "main", 99));
  EXPECT_FALSE(Progress(backend, "A", 100));
  EXPECT_EQ(Load(backend, "main"), 10);
  EXPECT_TRUE(logs.Contains(
      engine::LogLevel::Error,
      "Games service: could not write " + (dataDir() / "file" / "below" / "games_service.json").string()));

  LocalGamesServiceBackend newcomer(true);
  EXPECT_FALSE(SignIn(newcomer)) << "a player that cannot be kept is not signed in";
}

}  // namespace
}  // namespace hc::testing
