/*
 * Exercises the save tool through its functions and its command line, using real files in a
 * temporary folder and string streams for its output. Decoding turns a save into indented JSON,
 * encoding turns JSON back into a save, and checking reports how the game would load a file. The
 * exit codes separate usable files, files with fields to repair, and files that can't be used at
 * all. Expected saves come from `ProfileSerializer`, so the tool is measured against the game's
 * own format.
 */
#include "tools/save/SaveTool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/FileSystem.h"
#include "game/profile/GameData.h"
#include "game/profile/ProfileSerializer.h"
#include "game/util/Base64.h"
#include "tests/support/EngineTest.h"

namespace {
using hc::profile::GameData;
using hc::profile::ProfileSerializer;
using hc::tools::SaveTool;
using ::testing::HasSubstr;

// Each test gets its own folder, deleted with everything in it afterwards. No engine is needed, so
// this doesn't build on `EngineTest`.
struct SaveToolTest : ::testing::Test {
  SaveToolTest() : dir(hc::testing::MakeTempDir("hc-savetool")) {}
  ~SaveToolTest() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path Write(const std::string& name, const std::string& content) {
    const auto path = dir / name;
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the path is returned. Binary mode keeps line endings as given.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  static std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::filesystem::path dir;
  std::ostringstream out, err;
};

// A profile with something in every kind of field: numbers, floats, flags, enumerations, lists,
// records in lists, and texts beyond ASCII.
GameData PlayedProfile() {
  GameData d;
  d.SoundValue = 0.35f;
  d.MusicValue = 0.0f;
  d.Vibration = false;
  d.TimeShowRateUse = true;
  d.TypeLanguage = hc::profile::TypeLanguageEnum::Russian;
  auto& p = d.PlayerData;
  p.Money = 123456;
  p.IdLastLevel = 41;
  p.UnlockTools = {hc::profile::TypeToolEnum::Tool1, hc::profile::TypeToolEnum::Tool3};
  p.UpgradeDatas = {{hc::profile::TypeUpgradeEnum::ChanceError, 2}};
  p.BattleModeData.NickName = "ハチミツ蜂 Пчёлка";
  p.BattleModeData.RatingPlayer = 870;
  p.CookieSkinData.PercentUnlock = 0.75f;
  p.StickerModeData.TimeNextStickerUnlock = "2026-12-24 19:00:00";
  // The icon is Base64 text inside a profile that is itself encoded as a whole, so the round trip
  // covers nested encoding.
  d.CreateData.CookieCreateData.CreateCookieDataset = {
      {hc::profile::TypeBaseCookieEnum::Base5, hc::profile::TypeMainBackCookieEnum::None,
       hc::profile::TypeCenterBackCookieEnum::None, hc::util::Base64::Encode("\x89PNG icon bytes")}};
  return d;
}

TEST_F(SaveToolTest, DecodeThenEncodeGivesBackTheSameFileByteForByte) {
  const std::string original = ProfileSerializer::ToFileText(PlayedProfile());
  const auto save = Write("MainProfile.json", original);
  ASSERT_EQ(SaveTool::Decode(save, out, err), SaveTool::kOk) << err.str();
  // `out` collects the decoded JSON, which is copied to a file below before `Encode` receives the
  // same stream.
  EXPECT_THAT(out.str(), HasSubstr("\n  \"PlayerData\": {")) << "indented for reading";
  const auto json = Write("edited.json", out.str());
  const auto again = dir / "again.json";
  ASSERT_EQ(SaveTool::Encode(json, again, out, err), SaveTool::kOk) << err.str();
  // Comparing bytes rather than fields also catches changes in key order, number formatting or
  // text escaping.
  EXPECT_EQ(Slurp(again), original);
}

TEST_F(SaveToolTest, CheckSaysWhatTheGameWouldDoWithEachFile) {
  const std::string good = ProfileSerializer::ToFileText(PlayedProfile());
  // Two faults of different kinds: a number out of range and a text where a number belongs. Both
  // must be counted as repairs, not make the file unusable.
  const std::string outOfRange =
      hc::util::Base64::Encode(R"({"SoundValue":7.5,"PlayerData":{"Money":"lots"}})");
  // `said` lists fragments that must all appear in the report; `exit` is the expected code. The
  // wrapped row breaks the good save after 60 characters and must still load, while "[1,2]" is
  // valid JSON inside valid Base64 but no object.
  struct Case {
    const char* name;
    std::string content;
    int exit;
    std::vector<std::string> said;
  } cases[] = {
      {"good", good, SaveTool::kOk, {"ok, loads as is"}},
      {"wrapped with a byte-order mark",
       "\xEF\xBB\xBF" + good.substr(0, 60) + "\r\n" + good.substr(60),
       SaveTool::kOk,
       {"ok"}},
      {"repairs",
       outOfRange,
       SaveTool::kNeedsRepair,
       {"SoundValue:", "PlayerData.Money:", "2 field(s) would be repaired"}},
      {"not base64", "{not base64}", SaveTool::kUnusable, {"refused", "default profile"}},
      {"base64 of no object", hc::util::Base64::Encode("[1,2]"), SaveTool::kUnusable, {"refused"}},
  };
  for (const Case& c : cases) {
    // Fresh streams for each case, so a fragment can't be found in an earlier report.
    std::ostringstream said, errors;
    const auto save = Write("case.json", c.content);
    EXPECT_EQ(SaveTool::Check(save, said, errors), c.exit) << c.name << "\n" << said.str() << errors.str();
    for (const auto& line : c.said) EXPECT_THAT(said.str(), HasSubstr(line)) << c.name;
  }
  std::ostringstream said, errors;
  EXPECT_EQ(SaveTool::Check(dir / "missing.json", said, errors), SaveTool::kUnusable);
  // A missing file is reported on the error stream, unlike the refusals above, which are part of
  // the normal report.
  EXPECT_THAT(errors.str(), HasSubstr("no such file"));
}

TEST_F(SaveToolTest, EncodeRefusesWhatTheGameWouldRepairAndWritesNothing) {
  // The JSON parses, so the refusal rests on the field values alone.
  const auto json = Write("edited.json", R"({"PlayerData":{"Money":-5,"IdLastLevel":"three"}})");
  const auto save = dir / "MainProfile.json";
  EXPECT_EQ(SaveTool::Encode(json, save, out, err), SaveTool::kNeedsRepair);
  EXPECT_THAT(err.str(), HasSubstr("PlayerData.IdLastLevel:"));
  EXPECT_THAT(err.str(), HasSubstr("nothing written"));
  EXPECT_FALSE(std::filesystem::exists(save));

  // Cut off after the colon, this doesn't parse and gets the other exit code. The target still
  // doesn't exist from the first attempt, so the last check shows that this one wrote nothing
  // either.
  const auto notJson = Write("broken.json", "{\"PlayerData\": ");
  EXPECT_EQ(SaveTool::Encode(notJson, save, out, err), SaveTool::kUnusable);
  EXPECT_FALSE(std::filesystem::exists(save));
}

TEST_F(SaveToolTest, CommandLineNeedsAKnownCommandWithItsFiles) {
  // Rows are shaped like the arguments of `main`, program name first and a null at the end: no
  // command, a command without its file, and an unknown command.
  const char* wrong[][4] = {{"honeycomb-save", nullptr},
                            {"honeycomb-save", "decode", nullptr},
                            {"honeycomb-save", "explode", "x", nullptr}};
  for (const auto& argv : wrong) {
    // Counting up to the null gives 1, 2 and 3 for the rows.
    int argc = 0;
    while (argv[argc]) ++argc;
    std::ostringstream o, e;
    EXPECT_EQ(SaveTool::Run(argc, argv, o, e), SaveTool::kUnusable);
    EXPECT_THAT(e.str(), HasSubstr("usage:"));
  }
}

}  // namespace
