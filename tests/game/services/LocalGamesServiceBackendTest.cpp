#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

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
  // Parsing runs without exceptions, so broken text gives a discarded value and a missing file
  // gives null. Either way the test fails on a comparison instead of ending in a throw.
  nlohmann::json OnDisk() const {
    const auto text = engine::FileSystem::ReadFile(File());
    EXPECT_TRUE(text.has_value());
    return nlohmann::json::parse(text.value_or("null"), nullptr, false);
  }
  // ASSERT_TRUE returns from this helper alone; the calling test goes on after a failed write,
  // with the failure recorded.
  void WriteRaw(const std::string& text) { ASSERT_TRUE(engine::FileSystem::WriteFileAtomic(File(), text)); }

  // The callback writes to a local by reference, so it has to run before this function returns.
  // The optional tells "answered no" from "did not answer", which a plain bool could not.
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
    // Empty is a valid answer here, meaning no score, so a separate flag records that the callback
    // ran.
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
    // The constructor argument switches the service on. The inner scope destroys this backend
    // before the file is read, so the values below come from disk and not from memory.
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
  // The whole document is compared, so an equal report may neither change a value nor add a field.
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
  // A first score of -5 is kept although it is below zero, so a missing score does not count as 0.
  // The largest 64-bit value checks that scores stay integers all the way: as a double it would be
  // rounded up by one.
  const struct {
    std::int64_t first, second, kept;
  } scores[] = {{1200, 900, 1200},
                {900, 1200, 1200},
                {-5, -10, -5},
                {0, std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()}};
  for (const auto& c : scores) {
    // Without this the new backend would load the best score of the previous case and the lower
    // ones would not register.
    engine::FileSystem::Remove(File());
    LocalGamesServiceBackend backend(true);
    ASSERT_TRUE(SignIn(backend));
    EXPECT_TRUE(Score(backend, "main", c.first));
    EXPECT_TRUE(Score(backend, "main", c.second));
    EXPECT_EQ(Load(backend, "main"), c.kept) << c.first << " then " << c.second;
    EXPECT_EQ(OnDisk()["leaderboards"]["main"], c.kept);
  }

  const struct {
    // Progress is held within 0 to 100 before the higher value wins: 40 then 150 is kept as 100,
    // and -5 then -1 is kept as 0. Out-of-range reports are still accepted, unlike NaN, which is
    // refused.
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
  // Neither creating a backend nor a refused report makes the file; a successful sign-in is needed
  // first.
  EXPECT_FALSE(engine::FileSystem::Exists(File()));

  ASSERT_TRUE(SignIn(backend));
  // NaN compares false with everything, so limiting it to a range would not catch it, and JSON has
  // no way to write it.
  EXPECT_FALSE(Progress(backend, "A", std::nan("")));
  EXPECT_FALSE(Progress(backend, "", 10));
  // "main" is the board this service knows; another name is refused and logged, so a misspelt
  // board id shows up in the log.
  EXPECT_FALSE(Score(backend, "weekly", 10));
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Games service: no leaderboard 'weekly'"));
  EXPECT_EQ(Load(backend, "weekly"), std::nullopt);
  EXPECT_TRUE(OnDisk()["achievements"].empty());
  EXPECT_TRUE(OnDisk()["leaderboards"].empty());
}

TEST_F(LocalGamesServiceBackendTest, SwitchedOffItRefusesSignInAndWritesNothing) {
  // Being switched off is an ordinary refusal: the callback still runs, with false, and the reason
  // goes to the log.
  LocalGamesServiceBackend backend(false);
  EXPECT_FALSE(SignIn(backend));
  EXPECT_FALSE(backend.IsSignedIn());
  EXPECT_EQ(backend.PlayerName(), "");
  EXPECT_FALSE(Score(backend, "main", 3));
  EXPECT_FALSE(engine::FileSystem::Exists(File()));
  EXPECT_TRUE(logs.Contains("Games service: switched off for this run; sign-in refused"));
}

TEST_F(LocalGamesServiceBackendTest, TheRunsSwitchDecidesForBackendsMadeWithoutOne) {
  // The switch is static and outlives the test. The destructor puts it back on even when an ASSERT
  // leaves early, so later tests do not find the service switched off.
  struct Restore {
    ~Restore() { LocalGamesServiceBackend::SetSwitchedOnByDefault(true); }
  } restore;
  ASSERT_TRUE(LocalGamesServiceBackend::SwitchedOnByDefault());
  LocalGamesServiceBackend::SetSwitchedOnByDefault(false);
  // Made without an argument, a backend goes by the static switch; passing true or false, as the
  // other tests do, overrides it.
  LocalGamesServiceBackend off;
  EXPECT_FALSE(SignIn(off));
  LocalGamesServiceBackend::SetSwitchedOnByDefault(true);
  LocalGamesServiceBackend on;
  EXPECT_TRUE(SignIn(on));
}

TEST_F(LocalGamesServiceBackendTest, AnUnusableFileIsKeptAsideAndTheServiceStartsFresh) {
  // Text that does not parse and valid JSON of another kind get different reasons in the log. An
  // array or a bare string parses well but has no fields to read.
  const struct {
    const char* text;
    const char* problem;
  } damaged[] = {{"{\"player\": \"Ann\", \"achiev", "it is not JSON"},
                 {"[1, 2, 3]", "it is not a JSON object"},
                 {"", "it is not JSON"},
                 {"\"Ann\"", "it is not a JSON object"}};
  for (const auto& [text, problem] : damaged) {
    // The folder is emptied so that the search below cannot find the copy kept aside in an earlier
    // round.
    for (const auto& e : std::filesystem::directory_iterator(dataDir())) std::filesystem::remove(e.path());
    WriteRaw(text);
    logs.Clear();
    LocalGamesServiceBackend backend(true);
    ASSERT_TRUE(SignIn(backend)) << text;
    EXPECT_EQ(backend.PlayerName(), "Player");
    EXPECT_EQ(Load(backend, "main"), std::nullopt);

    std::filesystem::path kept;
    // The end of the kept file's name is not known here, so it is found by its prefix. Searching
    // backwards from position 0 can match only at the start, which makes this a "starts with"
    // test.
    for (const auto& e : std::filesystem::directory_iterator(dataDir()))
      if (e.path().filename().string().rfind("games_service.json.unreadable-", 0) == 0) kept = e.path();
    ASSERT_FALSE(kept.empty()) << text;
    // The player's data must survive unchanged, so that it can still be repaired by hand.
    EXPECT_EQ(engine::FileSystem::ReadFile(kept).value_or("<gone>"), text);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Games service: " + File().string() +
                                                           " is unusable (" + problem + "); kept as " +
                                                           kept.string() + "; starting fresh"))
        << text;
    // Signing in has written a new file under the usual name, next to the one kept aside.
    EXPECT_EQ(OnDisk()["player"], "Player");
  }
}

TEST_F(LocalGamesServiceBackendTest, BadFieldsAreLoggedAndTheGoodOnesKept) {
  // Every entry but B is bad in its own way: 250 is a number outside 0 to 100, true is not taken
  // as a number, 2.5 is not a whole score, and "weekly" is no known board. A stored 250 is
  // dropped, whereas a reported 150 is cut to 100.
  WriteRaw(R"({"player": 5,
               "achievements": {"A": "lots", "B": 40, "C": 250, "D": true},
               "leaderboards": {"main": 2.5, "weekly": 3}})");
  LocalGamesServiceBackend backend(true);
  // The warnings are expected before sign-in, so the file is read and checked when the backend is
  // created.
  for (const char* field : {"player", "achievements.A", "achievements.C", "achievements.D",
                            "leaderboards.main", "leaderboards.weekly"})
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Games service: " + File().string() + ": '" + field +
                                                             "' has the wrong type; ignored"))
        << field;
  EXPECT_FALSE(LoggedContaining(logs, engine::LogLevel::Warning, "'achievements.B'"));
  ASSERT_TRUE(SignIn(backend));
  EXPECT_EQ(backend.PlayerName(), "Player");
  EXPECT_EQ(Load(backend, "main"), std::nullopt);
  // Once signed in, the file holds the good entry alone; the ignored ones are not carried along.
  EXPECT_EQ(OnDisk()["achievements"], nlohmann::json({{"B", 40.0}}));
}

TEST_F(LocalGamesServiceBackendTest, AMissingFileIsAFreshStartNotAnError) {
  LocalGamesServiceBackend backend(true);
  // The first start on a machine has no file, so this is logged as information and must not look
  // like a fault.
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
  // The backend already exists when the folder changes, and the error below names the new path, so
  // the path is worked out at each write and not once at creation.
  engine::FileSystem::SetDataDir(dataDir() / "file" / "below");
  EXPECT_FALSE(Score(backend, "main", 99));
  EXPECT_FALSE(Progress(backend, "A", 100));
  // 99 beats 10 but could not be saved. The value in memory stays at 10 as well, so memory and
  // disk do not drift apart.
  EXPECT_EQ(Load(backend, "main"), 10);
  EXPECT_TRUE(logs.Contains(
      engine::LogLevel::Error,
      "Games service: could not write " + (dataDir() / "file" / "below" / "games_service.json").string()));

  LocalGamesServiceBackend newcomer(true);
  EXPECT_FALSE(SignIn(newcomer)) << "a player that cannot be kept is not signed in";
}

// The rating is the number an opponent is ranked by, on the same scale as the player's score.
services::BattleOpponent Opponent(const char* key, std::int64_t rating) {
  return {.nameKey = key, .rating = rating, .tier = 0};
}

// The board of this machine: the player's best score among the battle opponents.
class LocalLeaderboardTest : public LocalGamesServiceBackendTest {
 protected:
  // An empty result means the request was refused; a page without rows is a different, successful
  // answer.
  static std::optional<services::LeaderboardScores> Scores(LocalGamesServiceBackend& backend, int count,
                                                           bool onlyFriends = false,
                                                           const std::string& board = "main") {
    bool answered = false;
    std::optional<services::LeaderboardScores> scores;
    backend.LoadScores(board, count, onlyFriends, services::LeaderboardTimeScope::AllTime,
                       [&](std::optional<services::LeaderboardScores> s) {
                         answered = true;
                         scores = std::move(s);
                       });
    EXPECT_TRUE(answered);
    return scores;
  }
  // The opponents are listed out of rating order, so the expected rows can only come from sorting.
  LocalGamesServiceBackend Backend() {
    return LocalGamesServiceBackend(
        true, std::vector<services::BattleOpponent>{Opponent("nick_1", 300), Opponent("nick_2", 100),
                                                    Opponent("nick_3", 200), Opponent("nick_4", 50)});
  }
};

TEST_F(LocalLeaderboardTest, ThePlayerIsRankedAmongTheOpponentsByBestScore) {
  // A best score of 150 stands below 300 and 200 and above 100 and 50, which gives rank 3. With 10
  // the player is fifth, so a page of two rows leaves the player out while the rank is still
  // reported. A reported 0 earns a row, but a score never reported does not.
  const struct {
    std::optional<std::int64_t> best;  // empty: never reported
    int count;
    std::vector<std::string> rows;  // name or key, best first
    std::optional<int> playerRank;
  } cases[] = {
      {std::nullopt, 10, {"nick_1", "nick_3", "nick_2", "nick_4"}, std::nullopt},
      {150, 10, {"nick_1", "nick_3", "Player", "nick_2", "nick_4"}, 3},
      {200, 10, {"nick_1", "Player", "nick_3", "nick_2", "nick_4"}, 2},  // a tie goes to the player
      {999, 2, {"Player", "nick_1"}, 1},
      {10, 2, {"nick_1", "nick_3"}, 5},  // below the page, still told
      {0, 10, {"nick_1", "nick_3", "nick_2", "nick_4", "Player"}, 5},
  };
  for (const auto& c : cases) {
    engine::FileSystem::Remove(File());
    auto backend = Backend();
    ASSERT_TRUE(SignIn(backend));
    if (c.best) {
      ASSERT_TRUE(Score(backend, "main", *c.best));
    }
    const auto scores = Scores(backend, c.count);
    ASSERT_TRUE(scores.has_value());
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < scores->entries.size(); ++i) {
      const auto& row = scores->entries[i];
      EXPECT_EQ(row.rank, static_cast<int>(i) + 1);
      // Two flags that differ mean exactly one is set, so no row is both or neither.
      EXPECT_NE(row.isPlayer, row.isBattleOpponent) << "every row is the player or an opponent, marked so";
      rows.push_back(row.isPlayer ? row.name : row.nameKey);
    }
    EXPECT_EQ(rows, c.rows) << c.best.value_or(-1);
    // This must hold before the ranks are compared, because both optionals are read without a
    // further check.
    ASSERT_EQ(scores->player.has_value(), c.playerRank.has_value());
    if (c.playerRank) {
      EXPECT_EQ(scores->player->rank, *c.playerRank);
      EXPECT_EQ(scores->player->score, *c.best);
    }
  }
}

TEST_F(LocalLeaderboardTest, FriendsSignedOutAndUnknownBoards) {
  auto backend = Backend();
  EXPECT_EQ(Scores(backend, 10), std::nullopt) << "signed out";
  ASSERT_TRUE(SignIn(backend));
  ASSERT_TRUE(Score(backend, "main", 150));
  // With friends only, the 300 and 200 of the opponents no longer count, so the same 150 moves
  // from rank 3 to rank 1.
  const auto friends = Scores(backend, 10, true);
  ASSERT_TRUE(friends.has_value());
  ASSERT_EQ(friends->entries.size(), 1u) << "opponents are nobody's friends";
  EXPECT_TRUE(friends->entries[0].isPlayer);
  EXPECT_EQ(friends->entries[0].rank, 1);
  EXPECT_EQ(friends->player->rank, 1);
  EXPECT_EQ(Scores(backend, 10, false, "weekly"), std::nullopt);
  // Asking for no rows is a valid request and is answered with an empty page, not refused.
  EXPECT_TRUE(Scores(backend, 0).value().entries.empty());
}

TEST_F(LocalLeaderboardTest, TheServicesAchievementsAreHandedOutOnlyWhileSignedIn) {
  auto backend = Backend();
  // The callback is expected to run even when signed out; it then gets an empty list.
  const auto load = [&] {
    std::optional<std::vector<services::ServiceAchievement>> list;
    backend.LoadAchievements([&](std::vector<services::ServiceAchievement> l) { list = std::move(l); });
    EXPECT_TRUE(list.has_value());
    return list.value_or(std::vector<services::ServiceAchievement>{});
  };
  EXPECT_TRUE(load().empty());
  ASSERT_TRUE(SignIn(backend));
  ASSERT_TRUE(Progress(backend, "a", 100));
  ASSERT_TRUE(Progress(backend, "b", 40));
  // The third field tells whether the achievement is complete: true at 100, false at 40.
  EXPECT_EQ(load(), (std::vector<services::ServiceAchievement>{{"a", 100.0, true}, {"b", 40.0, false}}));
}

TEST_F(LocalLeaderboardTest, TheViewsOpenTheGamesScreensWhenTheGameHasThem) {
  // The views are static and refer to counters local to this test, so they are cleared on every
  // way out; a later test would otherwise call into variables that are gone.
  struct Restore {
    ~Restore() { LocalGamesServiceBackend::SetViews({}); }
  } restore;
  auto backend = Backend();
  backend.ShowAchievements();
  // Nobody is signed in, so the player's name is blank and nothing stands between "of" and the
  // colon.
  EXPECT_TRUE(logs.Contains("Games service achievements of : none yet")) << "no screens: the log lists it";
  int achievements = 0, boards = 0;
  LocalGamesServiceBackend::SetViews(
      {.showAchievements = [&] { ++achievements; }, .showLeaderboard = [&] { ++boards; }});
  backend.ShowAchievements();
  backend.ShowLeaderboards();
  backend.ShowLeaderboards();
  EXPECT_EQ(achievements, 1);
  EXPECT_EQ(boards, 2);
}

}  // namespace
}  // namespace hc::testing
