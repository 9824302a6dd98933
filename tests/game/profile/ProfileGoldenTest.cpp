/*
 * Pins the saved form of a new profile to fixed text, in both directions. The first test compares
 * the writer's JSON and Base64 with the two constants, and the second feeds the Base64 constant to
 * the reader. A round trip alone would still pass if writer and reader changed together, for
 * instance by renaming a key in both; the constants make such a change visible.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/profile/GameData.h"
#include "game/profile/ProfileSerializer.h"

namespace hc::profile {
namespace {

// A new profile as the file format fixes it: keys in declaration order, enumerations as integers
// (a new profile's location is Visual1 = 1), compact, and its standard Base64 (encoded by an
// independent tool, not by the game's encoder).
const std::string kNewProfileJson =
    "{\"Version\":\"1.0\",\"SoundValue\":1.0,\"MusicValue\":1.0,\"Vibration\":true,\"TimeShowRateUse\":false,"
    "\"Pla"
    "yerData\":{\"adsDisabled\":false,\"Money\":0,\"IdLastLevel\":0,\"IdLastMiniGameLevel\":0,"
    "\"CountToMiniGame"
    "\":3,\"CurrentMiniGameEnum\":0,\"CurrentTypeTool\":0,\"UnlockTools\":[0],\"UnlockToolAds\":0,"
    "\"UpgradeData"
    "s\":[],\"GetAchievement\":[],\"SkinData\":{\"CurrentTypeSkin\":0,\"UnlockSkins\":[0]},"
    "\"CookieSkinData\":{\""
    "CurrentTypeCookieSkin\":0,\"UnlockCookieSkins\":[0],\"IdUnlock\":0,\"PercentUnlock\":0.0},\"CounterToCar"
    "dBonus\":3,\"HalloweenModeData\":{\"IdLastLevel\":0,\"IsCompleteFirstMode\":false},"
    "\"ChristmasModeData\":"
    "{\"IdLastLevel\":0,\"IsCompleteFirstMode\":false},\"LocationData\":{\"CurrentTypeVisual\":1,"
    "\"UnlockTypeV"
    "isual\":[1],\"CountToUnlock\":0},\"ModeGameData\":{\"CurrentModeGame\":0},\"BattleModeData\":{"
    "\"NickName\":"
    "\"\",\"Tickets\":3,\"CountCompleteBattle\":0,\"IdBot\":0,\"RatingPlayer\":0},\"StickerModeData\":{"
    "\"TimeNextS"
    "tickerUnlock\":\"\",\"IdUnlockStickerList\":[],\"CurrentUnlockingSticker\":0,\"IsCompleteUnlocking\":"
    "fals"
    "e},\"DailyRewardData\":{\"IdDay\":-1,\"Item\":0,\"IsBlock\":false,\"IsGet\":false}},\"CreateData\":{"
    "\"CookieC"
    "reateData\":{\"CreateCookieDataset\":[],\"UnlockBaseCookieList\":[],\"UnlockMainBackCookieList\":[],\"Un"
    "lockCenterBackCookieList\":[],\"IsFirstCookieCreated\":false,\"IsCompleteFirstMode\":false}},\"TypeLan"
    "guage\":0}";
// Holds the same bytes as kNewProfileJson, so the two constants must change together. The pieces
// are joined into one string without line breaks, which is how the writer emits it. No padding
// stands at the end because the JSON's length is a multiple of three bytes.
const std::string kNewProfileBase64 =
    "eyJWZXJzaW9uIjoiMS4wIiwiU291bmRWYWx1ZSI6MS4wLCJNdXNpY1ZhbHVlIjoxLjAsIlZpYnJhdGlvbiI6dHJ1ZSwiVGlt"
    "ZVNob3dSYXRlVXNlIjpmYWxzZSwiUGxheWVyRGF0YSI6eyJhZHNEaXNhYmxlZCI6ZmFsc2UsIk1vbmV5IjowLCJJZExhc3RM"
    "ZXZlbCI6MCwiSWRMYXN0TWluaUdhbWVMZXZlbCI6MCwiQ291bnRUb01pbmlHYW1lIjozLCJDdXJyZW50TWluaUdhbWVFbnVt"
    "IjowLCJDdXJyZW50VHlwZVRvb2wiOjAsIlVubG9ja1Rvb2xzIjpbMF0sIlVubG9ja1Rvb2xBZHMiOjAsIlVwZ3JhZGVEYXRh"
    "cyI6W10sIkdldEFjaGlldmVtZW50IjpbXSwiU2tpbkRhdGEiOnsiQ3VycmVudFR5cGVTa2luIjowLCJVbmxvY2tTa2lucyI6"
    "WzBdfSwiQ29va2llU2tpbkRhdGEiOnsiQ3VycmVudFR5cGVDb29raWVTa2luIjowLCJVbmxvY2tDb29raWVTa2lucyI6WzBd"
    "LCJJZFVubG9jayI6MCwiUGVyY2VudFVubG9jayI6MC4wfSwiQ291bnRlclRvQ2FyZEJvbnVzIjozLCJIYWxsb3dlZW5Nb2Rl"
    "RGF0YSI6eyJJZExhc3RMZXZlbCI6MCwiSXNDb21wbGV0ZUZpcnN0TW9kZSI6ZmFsc2V9LCJDaHJpc3RtYXNNb2RlRGF0YSI6"
    "eyJJZExhc3RMZXZlbCI6MCwiSXNDb21wbGV0ZUZpcnN0TW9kZSI6ZmFsc2V9LCJMb2NhdGlvbkRhdGEiOnsiQ3VycmVudFR5"
    "cGVWaXN1YWwiOjEsIlVubG9ja1R5cGVWaXN1YWwiOlsxXSwiQ291bnRUb1VubG9jayI6MH0sIk1vZGVHYW1lRGF0YSI6eyJD"
    "dXJyZW50TW9kZUdhbWUiOjB9LCJCYXR0bGVNb2RlRGF0YSI6eyJOaWNrTmFtZSI6IiIsIlRpY2tldHMiOjMsIkNvdW50Q29t"
    "cGxldGVCYXR0bGUiOjAsIklkQm90IjowLCJSYXRpbmdQbGF5ZXIiOjB9LCJTdGlja2VyTW9kZURhdGEiOnsiVGltZU5leHRT"
    "dGlja2VyVW5sb2NrIjoiIiwiSWRVbmxvY2tTdGlja2VyTGlzdCI6W10sIkN1cnJlbnRVbmxvY2tpbmdTdGlja2VyIjowLCJJ"
    "c0NvbXBsZXRlVW5sb2NraW5nIjpmYWxzZX0sIkRhaWx5UmV3YXJkRGF0YSI6eyJJZERheSI6LTEsIkl0ZW0iOjAsIklzQmxv"
    "Y2siOmZhbHNlLCJJc0dldCI6ZmFsc2V9fSwiQ3JlYXRlRGF0YSI6eyJDb29raWVDcmVhdGVEYXRhIjp7IkNyZWF0ZUNvb2tp"
    "ZURhdGFzZXQiOltdLCJVbmxvY2tCYXNlQ29va2llTGlzdCI6W10sIlVubG9ja01haW5CYWNrQ29va2llTGlzdCI6W10sIlVu"
    "bG9ja0NlbnRlckJhY2tDb29raWVMaXN0IjpbXSwiSXNGaXJzdENvb2tpZUNyZWF0ZWQiOmZhbHNlLCJJc0NvbXBsZXRlRmly"
    "c3RNb2RlIjpmYWxzZX19LCJUeXBlTGFuZ3VhZ2UiOjB9";

// The JSON is compared before the Base64, so a failure tells whether the content changed or only
// its encoding: if the second check fails alone, the encoder is the place to look.
TEST(ProfileGoldenTest, NewProfileWritesTheExactJsonAndBase64) {
  // Uses the record's own defaults, with money at 0, not the authored starting profile that the
  // game gives a player on a first start.
  const GameData fresh;
  EXPECT_EQ(ProfileSerializer::ToJson(fresh), kNewProfileJson);
  EXPECT_EQ(ProfileSerializer::ToFileText(fresh), kNewProfileBase64);
}

// Values that match the defaults could also come from a reader that skipped fields, so the empty
// problem list matters here: a key of the wrong type or range would be reported.
TEST(ProfileGoldenTest, GoldenFileReadsBackAsANewProfile) {
  const auto result = ProfileSerializer::FromFileText(kNewProfileBase64);
  // Ends the test when the file is refused, since reading an empty optional below is undefined,
  // and prints the reader's reason.
  ASSERT_TRUE(result.data.has_value()) << result.error;
  EXPECT_TRUE(result.problems.empty());
  EXPECT_EQ(*result.data, GameData{});
}

}  // namespace
}  // namespace hc::profile
