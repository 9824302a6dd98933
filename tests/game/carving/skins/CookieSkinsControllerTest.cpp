/*
 * Follows the cookie skins from progress per win, through the choice at a full bar and the
 * weighted prize draw, to the texture on the cookie's material. The state sits in the profile's
 * CookieSkinData: the owned skins, the worn one, the target's index in the config list and its
 * progress. Tests write that data first and then call Init(), which may move a target that is
 * owned or out of range. The material tests also need InitSkin(), which loads a model's textures,
 * before UpdateCookieSkinMaterial() has anything to lay on.
 */
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/carving/skins/CookieSkinsController.h"
#include "game/profile/DataManager.h"
#include "tests/support/EngineTest.h"

namespace hc::carving {
namespace {

using profile::DataManager;
using profile::TypeCookieSkinEnum;
using Skin = TypeCookieSkinEnum;

CookieSkinInfo Info(Skin type, float chance = 20.0f) {
  CookieSkinInfo info;
  info._typeCookieSkin = type;
  info._skinBigSprite = "skins/icon" + std::to_string(static_cast<int>(type));
  info._chance = chance;
  return info;
}

// Default (owned from the start) and four skins to win, a quarter per win.
CookieSkinsConfig Config() {
  // The list is in enum order from Default, so here an index in IdUnlock and the number in a
  // skin's name agree: index 2 is SkinCookie2.
  CookieSkinsConfig c;
  c._cookieSkinsInfos = {Info(Skin::Default), Info(Skin::SkinCookie1), Info(Skin::SkinCookie2),
                         Info(Skin::SkinCookie3), Info(Skin::SkinCookie4)};
  c._addPercentUnlock = 25.0f;
  return c;
}

class CookieSkinsControllerTest : public testing::EngineTest {
 protected:
  // `skins` is a reference and has to be bound here. The base class is constructed first, so the
  // engine is already up when the object is created.
  CookieSkinsControllerTest()
      : skins(engine::GameObject::Create("Skins").AddComponent<CookieSkinsController>()) {}

  // Kept out of the constructor so that a test can change the profile first. The callback counts
  // how often the controller asks for the worn skin to be applied.
  void Init(const CookieSkinsConfig& config = Config(), CookieSkinsController::Switches switches = {}) {
    skins.Init(
        config, [this] { ++applied; }, switches);
  }
  profile::CookieSkinData& Data() { return DataManager::Instance().PlayerData().CookieSkinData; }
  void Own(std::vector<Skin> owned) { Data().UnlockCookieSkins = std::move(owned); }
  // Valid only while a skin is still locked; with all of them owned GetDataUnlockCookieSkin()
  // returns null.
  Skin Target() { return skins.GetDataUnlockCookieSkin()->TypeCookieSkin(); }

  CookieSkinsController& skins;
  int applied = 0;
};

TEST_F(CookieSkinsControllerTest, FourWinsFillTheProgressWhichThenStaysAtOneHundred) {
  Init();
  ASSERT_EQ(Target(), Skin::SkinCookie1) << "a new profile's target is the first skin it lacks";
  const float expected[] = {25.0f, 50.0f, 75.0f, 100.0f, 100.0f};
  const float before[] = {0.0f, 25.0f, 50.0f, 75.0f, 75.0f};  // what the screen starts the fill from
  // The fifth win changes neither number: the progress is held at 100 and the last value stays 75,
  // not 100.
  for (int win = 0; win < 5; ++win) {
    SCOPED_TRACE(win + 1);
    skins.AddPercentUnlockCookieSkin();
    EXPECT_FLOAT_EQ(skins.GetPercentUnlockingSkin(), expected[win]);
    EXPECT_FLOAT_EQ(skins.GetLastPercentUnlockingSkin(), before[win]);
  }
  EXPECT_EQ(Target(), Skin::SkinCookie1) << "a full bar waits for the player's choice";
}

TEST_F(CookieSkinsControllerTest, TheThreeChoicesAtAFullBar) {
  struct Case {
    const char* choice;
    bool owned;     // the target is owned afterwards
    Skin target;    // the target afterwards
    float percent;  // the progress afterwards
  };
  const Case cases[] = {
      {"next", false, Skin::SkinCookie1, 100.0f},   // carries on, the bar stays full
      {"unlock", true, Skin::SkinCookie2, 0.0f},    // owned and worn; the next skin starts at 0
      {"give up", false, Skin::SkinCookie2, 0.0f},  // the target moves on and starts again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    // The rows share one profile, and an unlock or a give-up in one row changes the owned skins,
    // the target, the progress or the worn skin. All four are put back before Init() reads them.
    Own({Skin::Default});
    Data().IdUnlock = 1;
    Data().PercentUnlock = 0.0f;
    Data().CurrentTypeCookieSkin = Skin::Default;
    Init();
    // Four wins of 25 fill the bar to 100.
    for (int i = 0; i < 4; ++i) skins.AddPercentUnlockCookieSkin();
    const std::string choice = c.choice;
    // "next" matches neither line, because carrying on means calling nothing.
    if (choice == "unlock") skins.UnlockSkin();
    if (choice == "give up") skins.ResetIdUnlockSkin();
    EXPECT_EQ(skins.IsUnlockSkin(Skin::SkinCookie1), c.owned);
    EXPECT_EQ(Target(), c.target);
    EXPECT_FLOAT_EQ(skins.GetPercentUnlockingSkin(), c.percent);
    EXPECT_EQ(skins.GetCurrentSkin(), c.owned ? Skin::SkinCookie1 : Skin::Default);
  }
}

TEST_F(CookieSkinsControllerTest, GivingUpMovesToTheNextLockedSkinAfterTheTargetWrappingAround) {
  struct Case {
    int target;
    std::vector<Skin> owned;
    int next;
  };
  const Case cases[] = {
      {1, {Skin::Default}, 2},
      {2, {Skin::Default, Skin::SkinCookie3}, 4},  // an owned skin is passed over
      {4, {Skin::Default}, 1},                     // wraps past Default, owned
      {3, {Skin::Default, Skin::SkinCookie1, Skin::SkinCookie2, Skin::SkinCookie4}, 3},  // the last one left
  };
  // From target 2 with SkinCookie3 owned, the search skips index 3 and stops at 4. From 4 it wraps
  // to 0, skips the owned Default and stops at 1. When only the target is locked the search comes
  // back to it, and the progress is still cleared.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Own(c.owned);
    Data().IdUnlock = c.target;
    Data().PercentUnlock = 100.0f;
    // The stored targets are all locked and inside the list, so Init() keeps them and the move
    // seen below is the work of ResetIdUnlockSkin().
    Init();
    skins.ResetIdUnlockSkin();
    EXPECT_EQ(Data().IdUnlock, c.next);
    EXPECT_FLOAT_EQ(Data().PercentUnlock, 0.0f);
  }
}

TEST_F(CookieSkinsControllerTest, APrizeSkinThatWasTheTargetMovesTheTargetOnAndIsWornAtOnce) {
  Init();
  for (int i = 0; i < 2; ++i) skins.AddPercentUnlockCookieSkin();
  // Forgets earlier requests, so the 1 expected below belongs to the prize alone.
  applied = 0;
  skins.UnlockSkin(Skin::SkinCookie1);
  EXPECT_EQ(skins.GetCurrentSkin(), Skin::SkinCookie1);
  EXPECT_EQ(applied, 1) << "the cookie on the table changes to the prize";
  // The 50 percent gathered for SkinCookie1 is dropped with it, and SkinCookie2 starts from 0.
  EXPECT_EQ(Target(), Skin::SkinCookie2);
  EXPECT_FLOAT_EQ(skins.GetPercentUnlockingSkin(), 0.0f);

  // A prize that was not the target leaves the progress alone.
  for (int i = 0; i < 2; ++i) skins.AddPercentUnlockCookieSkin();
  skins.UnlockSkin(Skin::SkinCookie4);
  EXPECT_EQ(Target(), Skin::SkinCookie2);
  EXPECT_FLOAT_EQ(skins.GetPercentUnlockingSkin(), 50.0f);
}

TEST_F(CookieSkinsControllerTest, WithEverySkinOwnedNothingIsOfferedAndNothingMoves) {
  Own({Skin::Default, Skin::SkinCookie1, Skin::SkinCookie2, Skin::SkinCookie3, Skin::SkinCookie4});
  // An index of 2 and 50 percent are values that a reset or a repair would visibly change.
  Data().IdUnlock = 2;
  Data().PercentUnlock = 50.0f;
  Init();
  EXPECT_TRUE(skins.IsAllSkinOpen());
  EXPECT_EQ(skins.GetDataUnlockCookieSkin(), nullptr);
  skins.ResetIdUnlockSkin();
  EXPECT_EQ(Data().IdUnlock, 2);
  EXPECT_FLOAT_EQ(Data().PercentUnlock, 50.0f);
  logs.Clear();
  // With nothing to draw the result is Default, and the error in the log is what tells this from a
  // real draw.
  EXPECT_EQ(skins.GenerateIdUnlockSkin(), Skin::Default);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "GenerateIdUnlockSkin: no locked skin to draw"));
}

// Regression: the all-open check compared how many skins the profile owned with how many were
// configured, so an owned skin the list does not have hid a locked one, and the prize draw then
// ran over an empty list of locked skins.
TEST_F(CookieSkinsControllerTest, AnOwnedSkinOutsideTheListDoesNotHideALockedOne) {
  // Five skins owned and five configured, yet SkinCookie4 is locked: SkinCookie8 is not in the
  // list and must not count toward it.
  Own({Skin::Default, Skin::SkinCookie1, Skin::SkinCookie2, Skin::SkinCookie3, Skin::SkinCookie8});
  Init();
  EXPECT_FALSE(skins.IsAllSkinOpen());
  // A single locked skin makes the draw certain, so no seed is needed.
  ASSERT_EQ(skins.GetLockSkins().size(), 1u);
  EXPECT_EQ(skins.GenerateIdUnlockSkin(), Skin::SkinCookie4);
  EXPECT_EQ(Target(), Skin::SkinCookie4);
}

TEST_F(CookieSkinsControllerTest, TheDrawOfALockedSkinFollowsTheWeights) {
  CookieSkinsConfig config;
  // The locked weights add up to 100, which gives shares of 0.1, 0.3 and 0.6. Default's weight of
  // 100 would take half of the draws if owned skins were not left out.
  config._cookieSkinsInfos = {Info(Skin::Default, 100.0f), Info(Skin::SkinCookie1, 10.0f),
                              Info(Skin::SkinCookie2, 30.0f), Info(Skin::SkinCookie3, 60.0f)};
  Init(config);
  engine::Random::Seed(7);
  std::map<Skin, int> drawn;
  // With 20000 draws the standard deviation of a share is at most about 0.0035, so the tolerance
  // of 0.015 is more than four of them.
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) ++drawn[skins.GenerateIdUnlockSkin()];
  // count() does not insert, whereas reading drawn[Skin::Default] would add an entry for it.
  EXPECT_EQ(drawn.count(Skin::Default), 0u) << "an owned skin is never drawn, whatever its weight";
  const std::map<Skin, double> share = {
      {Skin::SkinCookie1, 0.1}, {Skin::SkinCookie2, 0.3}, {Skin::SkinCookie3, 0.6}};
  for (const auto& [skin, expected] : share)
    EXPECT_NEAR(static_cast<double>(drawn[skin]) / draws, expected, 0.015) << static_cast<int>(skin);
}

TEST_F(CookieSkinsControllerTest, InitRepairsAStaleTargetAndUnlocksEverythingWhenAskedTo) {
  struct Case {
    int storedTarget;
    bool unlockAll;
    int target;
    bool allOpen;
  };
  const Case cases[] = {
      {1, false, 1, false},   // a live target stays
      {0, false, 1, false},   // Default is owned: the next locked skin
      {57, false, 1, false},  // past the end of the list
      {2, true, 2, true},     // everything owned; the stored index is left as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedTarget);
    // Ownership is reset for each row, since unlockAll writes to the shared profile and would
    // leave a later row without a locked skin.
    Own({Skin::Default});
    Data().IdUnlock = c.storedTarget;
    Init(Config(), {.unlockAll = c.unlockAll});
    EXPECT_EQ(Data().IdUnlock, c.target);
    EXPECT_EQ(skins.IsAllSkinOpen(), c.allOpen);
  }
}

class CookieSkinMaterialTest : public CookieSkinsControllerTest {
 protected:
  std::shared_ptr<engine::Material> material = engine::Material::Create(
      engine::ShaderKind::LitTextured, glm::vec4(1.0f), engine::Texture::FromPixels(1, 1, {1, 2, 3, 255}));
  // Initialised from `material`, so it has to be declared after it. Holding the pointer lets a
  // test check that the very same texture is still in place, not just a similar one.
  std::shared_ptr<engine::Texture> original = material->MainTexture();
};

TEST_F(CookieSkinMaterialTest, TheCurrentSkinsTextureIsLaidOnTheCookiesMaterial) {
  Init();
  skins.InitSkin("cookies/circle_materials");
  ASSERT_TRUE(skins.MaterialsConfig().has_value());
  EXPECT_EQ(applied, 1) << "loading a model's materials asks for the skin to be laid";
  struct Case {
    Skin current;
    const char* texture;  // nullptr: the material keeps its texture
  };
  // SkinCookie8 is not in Config()'s list but has a texture in the materials file: the lookup goes
  // by the worn skin and does not ask whether the list offers it.
  const Case cases[] = {{Skin::SkinCookie1, "skins/chocolate"},
                        {Skin::Default, "skins/default"},
                        {Skin::SkinCookie8, "skins/honey"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.current));
    // Written straight to the profile, so the material follows only because of the explicit update
    // on the next line.
    Data().CurrentTypeCookieSkin = c.current;
    skins.UpdateCookieSkinMaterial(material.get());
    ASSERT_NE(material->MainTexture(), nullptr);
    EXPECT_EQ(material->MainTexture()->Name(), c.texture);
    EXPECT_EQ(material->MainTexture()->Wrap(), engine::TextureWrap::Repeat)
        << "a skin tiles across the plate";
  }
}

TEST_F(CookieSkinMaterialTest, WithoutMaterialsOrATextureForTheSkinTheMaterialIsUnchanged) {
  Init();
  skins.UpdateCookieSkinMaterial(material.get());  // nothing loaded yet
  EXPECT_EQ(material->MainTexture(), original);

  // A name that cannot be loaded leaves the materials config empty, and the update then keeps the
  // texture as before.
  skins.InitSkin("cookies/no_such_materials");
  EXPECT_FALSE(skins.MaterialsConfig().has_value());
  skins.UpdateCookieSkinMaterial(material.get());
  EXPECT_EQ(material->MainTexture(), original);

  // A model whose materials have no texture for the skin being worn.
  const auto content = engine::FileSystem::ContentDir();
  const auto folder = dataDir() / "content";
  std::filesystem::create_directories(folder / "cookies");
  ASSERT_TRUE(engine::FileSystem::WriteFileAtomic(
      folder / "cookies" / "partial_materials.json",
      R"({"_cookieMaterial":{"_cookieTextures":[{"_typeCookieSkin":2,"_cookieSkinTexture":"skins/strawberry"}]}})"));
  // The content folder is a global setting, so it is changed for this one load only. It is put
  // back before the next ASSERT, which would leave the test early on failure and keep the
  // temporary folder in use for later tests.
  engine::FileSystem::SetContentDir(folder);
  skins.InitSkin("cookies/partial_materials");
  engine::FileSystem::SetContentDir(content);
  ASSERT_TRUE(skins.MaterialsConfig().has_value());
  // The file just loaded has a texture for skin 2 only, so skin 5 finds none and the material
  // keeps its original.
  Data().CurrentTypeCookieSkin = Skin::SkinCookie5;
  skins.UpdateCookieSkinMaterial(material.get());
  EXPECT_EQ(material->MainTexture(), original);
  skins.UpdateCookieSkinMaterial(nullptr);  // no material: nothing to do, nothing breaks
}

}  // namespace
}  // namespace hc::carving
