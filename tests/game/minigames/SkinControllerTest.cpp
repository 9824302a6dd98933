// The outfit catalogue over the profile: what is locked, what a win offers, what a random unlock
// draws, and which outfits count at all.
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/modes/minigames/SkinController.h"
#include "game/modes/minigames/SkinInformationConfig.h"
#include "tests/game/minigames/MiniGamesFixture.h"

namespace {
using namespace hc::modes::minigames;
using hc::profile::TypeSkinEnum;

// Every listed outfit gets the same weight, 1 unless a test passes another, and keeps the order it
// was given in, so a test can tell catalogue order from enum order.
std::shared_ptr<const SkinInformationConfig> Catalogue(std::vector<TypeSkinEnum> skins, float chance = 1.0f) {
  SkinInformationConfig config;
  for (TypeSkinEnum skin : skins) config._skinsInformation.push_back({skin, "", "", chance, ""});
  return std::make_shared<const SkinInformationConfig>(config);
}

// Reduces the outfits to their types, in the same order, so that one comparison checks both which
// outfits came back and how they are ordered.
std::vector<TypeSkinEnum> Types(const std::vector<SkinInformation>& skins) {
  std::vector<TypeSkinEnum> types;
  for (const SkinInformation& skin : skins) types.push_back(skin.TypeSkin());
  return types;
}

class SkinControllerTest : public fixtures::MiniGamesTest {
 protected:
  // Creates the component at the first call and returns the same one afterwards. Profile() runs
  // before that, so a test can set up the profile first and call Init when it is ready. The game
  // object owns the component; the pointer kept here only refers to it.
  SkinController& Controller() {
    Profile();
    if (!_controller) _controller = &hc::engine::GameObject::Create("Skins").AddComponent<SkinController>();
    return *_controller;
  }
  SkinController* _controller = nullptr;
};

TEST_F(SkinControllerTest, TheLockedOutfitsComeInCatalogueOrderAndTheWornOneIsOwned) {
  auto& data = Profile();
  // The worn outfit is set before Init, and nothing in the test unlocks it, yet it has to count as
  // owned afterwards.
  data.SetCurrentSkin(TypeSkinEnum::Skin3);
  Controller().Init(
      Catalogue({TypeSkinEnum::Skin4, TypeSkinEnum::Skin1, TypeSkinEnum::Skin3, TypeSkinEnum::Skin2}));
  EXPECT_FALSE(data.CheckLockSkin(TypeSkinEnum::Skin3)) << "the outfit worn is owned from the start";
  // Of the listed 4, 1, 3, 2, outfit 3 is worn and outfit 1 is owned without any unlock here,
  // which leaves 4 and then 2. Sorting by enum value would give 2 first and fail.
  EXPECT_EQ(Types(Controller().GetLockSkins()), (std::vector{TypeSkinEnum::Skin4, TypeSkinEnum::Skin2}));
  Controller().UnlockSkin(TypeSkinEnum::Skin4);
  EXPECT_EQ(Types(Controller().GetLockSkins()), (std::vector{TypeSkinEnum::Skin2}));
  EXPECT_EQ(data.PlayerData().SkinData.CurrentTypeSkin, TypeSkinEnum::Skin4) << "an unlocked outfit is worn";
}

// Regression: "every outfit open" compared the number of owned outfits with the catalogue's size,
// so outfits the catalogue does not list (kept in the profile by another version) made a
// catalogue with locked outfits look complete, and the win screen stopped offering them.
TEST_F(SkinControllerTest, OwnedOutfitsTheCatalogueDoesNotListDoNotMakeItComplete) {
  auto& data = Profile();
  Controller().Init(Catalogue({TypeSkinEnum::Skin1, TypeSkinEnum::Skin2, TypeSkinEnum::Skin3}));
  data.UnlockSkin(TypeSkinEnum::Skin8);
  data.UnlockSkin(TypeSkinEnum::Skin9);
  // Guards the premise: unless at least as many outfits are owned as the catalogue lists,
  // comparing the two counts would give the right answer too and the checks below would prove
  // nothing.
  ASSERT_GE(data.PlayerData().SkinData.UnlockSkins.size(),
            Controller().SkinConfig()->SkinsInformation().size());
  EXPECT_FALSE(Controller().IsAllSkinOpen());
  EXPECT_EQ(Types(Controller().GetLockSkins()), (std::vector{TypeSkinEnum::Skin2, TypeSkinEnum::Skin3}));
  EXPECT_TRUE(Controller().GenerateIdUnlockSkin().has_value());
}

TEST_F(SkinControllerTest, ARandomUnlockDrawsOnlyLockedOutfitsAndNothingOnceAllAreOwned) {
  Controller().Init(Catalogue({TypeSkinEnum::Skin1, TypeSkinEnum::Skin2, TypeSkinEnum::Skin5}));
  // Two rounds, because Skin1 is already owned and two of the three outfits are locked. The drawn
  // type is not handed to TestBuySkin, so the test relies only on each purchase opening one more
  // locked outfit.
  for (int i = 0; i < 2; ++i) {
    const auto drawn = Controller().GenerateIdUnlockSkin();
    ASSERT_TRUE(drawn.has_value());
    EXPECT_TRUE(Profile().CheckLockSkin(*drawn)) << "an owned outfit was drawn";
    Controller().TestBuySkin();
  }
  EXPECT_TRUE(Controller().IsAllSkinOpen());
  EXPECT_FALSE(Controller().GenerateIdUnlockSkin().has_value());
  // Plain auto makes this a copy, so the list after the extra purchase is compared with the one
  // from before it and not with itself.
  const auto owned = Profile().PlayerData().SkinData.UnlockSkins;
  Controller().TestBuySkin();
  EXPECT_EQ(Profile().PlayerData().SkinData.UnlockSkins, owned) << "nothing left to buy changes nothing";
}

TEST_F(SkinControllerTest, OutfitsWhoseWeightsAreAllZeroStillGiveOne) {
  // Skin6 is the only locked outfit here, so the answer is certain without fixing a seed, even
  // though the weights add up to zero.
  Controller().Init(Catalogue({TypeSkinEnum::Skin1, TypeSkinEnum::Skin6}, 0.0f));
  const auto drawn = Controller().GenerateIdUnlockSkin();
  ASSERT_TRUE(drawn.has_value());
  EXPECT_EQ(*drawn, TypeSkinEnum::Skin6);
}

TEST_F(SkinControllerTest, ShowModelShowsOnlyThatOutfitsModel) {
  auto& controller = Controller();
  auto& camera = hc::engine::GameObject::Create("PreviewCamera");
  controller._cameraTransform.Reset(&camera);
  std::vector<hc::engine::GameObject*> models;
  // Skin2 is entered twice on purpose: the third model shows whether the search stops at the first
  // match.
  for (TypeSkinEnum skin : {TypeSkinEnum::Skin1, TypeSkinEnum::Skin2, TypeSkinEnum::Skin2}) {
    models.push_back(&hc::engine::GameObject::Create("Model"));
    controller._objectsModelView.push_back({skin, hc::engine::Handle<hc::engine::GameObject>(models.back())});
  }
  controller.ShowModel(TypeSkinEnum::Skin2);
  EXPECT_TRUE(camera.ActiveSelf());
  EXPECT_FALSE(models[0]->ActiveSelf());
  EXPECT_TRUE(models[1]->ActiveSelf());
  EXPECT_FALSE(models[2]->ActiveSelf()) << "only the first model of the outfit";
  controller.HideShowModel();
  for (auto* model : models) EXPECT_FALSE(model->ActiveSelf());
  EXPECT_FALSE(camera.ActiveSelf());
  EXPECT_EQ(controller.TakePicture(TypeSkinEnum::Skin1), nullptr) << "no window, no picture";
}

}  // namespace
