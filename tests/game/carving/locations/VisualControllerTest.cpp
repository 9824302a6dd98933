/*
 * Follows a location from counted wins through the offer and the unlock to the scenery, sky and
 * light on show. The progress lives in the DataManager's player data, so controllers made one
 * after another in a test continue from the same profile. The fixture's two callbacks record what
 * the controller sends: the strip's state goes to `strip`, an offered unlock to `pendingUnlock`
 * and `presented`. An offered location becomes open only when the test runs `pendingUnlock`.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SkyMaterial.h"
#include "game/carving/locations/VisualController.h"
#include "game/carving/locations/WallpaperObject.h"
#include "game/profile/DataManager.h"
#include "tests/support/EngineTest.h"

namespace hc::carving {
namespace {

using profile::DataManager;
using profile::TypeVisualEnum;
using V = TypeVisualEnum;

// Builds one unlock record. The picture paths carry the enum's number, so a result shows which
// record it came from: Visual2 gives locations/shop2.
LocationUnlockData Unlock(V type, int count) {
  LocationUnlockData data;
  data._typeVisual = type;
  data._countToUnlock = count;
  data._locationSprite = "locations/picture" + std::to_string(static_cast<int>(type));
  data._wallpaperShopImage = "locations/shop" + std::to_string(static_cast<int>(type));
  return data;
}

// Three locations on the shipped scenery: the first open, the others five wins apart; and a
// mode's location that is never unlocked.
VisualsConfig Config() {
  VisualsConfig c;
  c._visualConfigDataset = {{V::Visual1, "locations/kitchen/info"},
                            {V::Visual2, "locations/picnic/info"},
                            {V::Visual3, "locations/cafe/info"},
                            {V::VisualHalloweenMode, "locations/halloween/info"}};
  // VisualHalloweenMode has scenery above but no record here. It can therefore be shown by a
  // level, yet it counts as locked, has no shop picture and is missing from the three records.
  c._locationUnlockDataset = {Unlock(V::Visual1, 0), Unlock(V::Visual2, 5), Unlock(V::Visual3, 5)};
  return c;
}

// The last state sent to the strip. Records are reduced to their types, so a null record becomes
// Default and no pointer is kept after the callback returns.
struct StripInfo {
  bool needUnlock = false;
  V current = V::Default, next = V::Default;  // Default: no record
  int calls = 0;
};

class VisualControllerTest : public testing::EngineTest {
 protected:
  VisualControllerTest() {
    // Stand-ins for the scenery templates the information configs name.
    for (const char* id : {"kitchen", "picnic", "cafe", "halloween"})
      engine::Templates::Register(
          std::string("locations/") + id, [id](engine::Transform* parent) -> engine::GameObject& {
            // This runs long after the loop has ended. Capturing `id` by value is enough, because
            // it points to a string literal, which lives as long as the program.
            engine::GameObject& root = engine::GameObject::Create(std::string("Set_") + id, parent);
            root.AddComponent<WallpaperObject>();
            return root;
          });
    engine::GameObject& cameraObject = engine::GameObject::Create("Camera");
    camera = &cameraObject.AddComponent<engine::Camera>();
    light = &engine::GameObject::Create("Light").AddComponent<engine::Light>();
    content = &engine::GameObject::Create("Scenery").GetTransform();
  }

  // Creates a controller on the shared camera and content. A level visual of Default means that
  // the level has no location of its own, and the profile's current one is shown. The callbacks
  // are installed after Init(), so only calls made later are recorded.
  VisualController& Make(V levelVisual = V::Default, const VisualsConfig& config = Config()) {
    auto& visuals = engine::GameObject::Create("Visuals").AddComponent<VisualController>();
    visuals._wallpaperContent = content;
    visuals._camera.Reset(camera);
    visuals.Init(config, levelVisual);
    visuals.InitActions(
        [this](bool need, const LocationUnlockData* cur, const LocationUnlockData* next) {
          // The whole struct is replaced, so the old call count is read and carried over here.
          strip = {need, cur ? cur->TypeVisual() : V::Default, next ? next->TypeVisual() : V::Default,
                   strip.calls + 1};
        },
        [this](std::function<void()> unlock, const LocationUnlockData& next) {
          // The unlock is stored and not run, which lets a test look at the profile between the
          // offer and the unlock.
          pendingUnlock = std::move(unlock);
          presented.push_back(next.TypeVisual());
        });
    return visuals;
  }
  profile::SaveLocationData& Data() { return DataManager::Instance().PlayerData().LocationData; }
  std::string Shown(const VisualController& visuals) {
    const engine::GameObject* set = visuals.CurrentWallpaperObject();
    return set ? set->Name() : std::string();
  }
  // Counts wins only; the test has to call CheckCanUnlockLocation() itself to get the offer.
  void Wins(VisualController& visuals, int n) {
    for (int i = 0; i < n; ++i) visuals.UpdateCounterUnlockLocation();
  }

  engine::Camera* camera = nullptr;
  engine::Light* light = nullptr;
  engine::Transform* content = nullptr;
  StripInfo strip;
  std::function<void()> pendingUnlock;
  std::vector<V> presented;
};

TEST_F(VisualControllerTest, FiveWinsUnlockTheNextLocationAndTheStripStartsAgainTowardTheOneAfter) {
  VisualController& visuals = Make();
  visuals.UpdateInformationLocation();
  EXPECT_TRUE(strip.needUnlock);
  EXPECT_EQ(strip.current, V::Visual1);
  EXPECT_EQ(strip.next, V::Visual2);
  EXPECT_EQ(Data().CountToUnlock, 0) << "step 0 of 5";

  for (int win = 1; win <= 5; ++win) {
    SCOPED_TRACE(win);
    visuals.UpdateCounterUnlockLocation();
    EXPECT_EQ(Data().CountToUnlock, win);
    // A successful check also presents the location. Asking after each win therefore leaves
    // exactly one entry in `presented`, made at the fifth win when the count reaches the record's
    // 5.
    EXPECT_EQ(visuals.CheckCanUnlockLocation(), win == 5);
  }
  ASSERT_EQ(presented, std::vector<V>{V::Visual2});
  EXPECT_TRUE(DataManager::Instance().CheckLockLocation(V::Visual2))
      << "nothing unlocks before the player sees it";
  // The profile changes here: Visual2 opens, becomes the current location, and the count goes from
  // 5 back to 0.
  pendingUnlock();
  EXPECT_FALSE(DataManager::Instance().CheckLockLocation(V::Visual2));
  EXPECT_EQ(Data().CurrentTypeVisual, V::Visual2);
  EXPECT_EQ(Data().CountToUnlock, 0);
  EXPECT_FALSE(visuals.CheckCanUnlockLocation()) << "the next level's check finds nothing to unlock";

  // The next visit of the scene shows the new location and counts toward the one after it.
  VisualController& next = Make();
  EXPECT_EQ(Shown(next), "Set_picnic");
  next.UpdateInformationLocation();
  EXPECT_EQ(strip.current, V::Visual2);
  EXPECT_EQ(strip.next, V::Visual3);
}

// Regression: the unlock handed to the screen appended the location again every time it ran.
TEST_F(VisualControllerTest, TheUnlockRunTwiceListsTheLocationOnce) {
  VisualController& visuals = Make();
  Wins(visuals, 5);
  ASSERT_TRUE(visuals.CheckCanUnlockLocation());
  Data().CountToUnlock = 2;  // a win counted between the two runs must survive the second one
  // The first run takes the count from 2 to 0 and the win makes it 1. The second run finds Visual2
  // already open, so it must neither list it again nor clear that 1.
  pendingUnlock();
  visuals.UpdateCounterUnlockLocation();
  pendingUnlock();
  EXPECT_EQ(Data().UnlockTypeVisual, (std::vector<V>{V::Visual1, V::Visual2}));
  EXPECT_EQ(Data().CountToUnlock, 1);
}

TEST_F(VisualControllerTest, WithEveryLocationOpenTheStripIsEmptyAndTheCounterStillGrows) {
  Data().UnlockTypeVisual = {V::Visual1, V::Visual2, V::Visual3};
  Data().CurrentTypeVisual = V::Visual3;
  VisualController& visuals = Make();
  EXPECT_TRUE(visuals.IsAllLocationOpen());
  visuals.UpdateInformationLocation();
  EXPECT_FALSE(strip.needUnlock);
  EXPECT_EQ(strip.next, V::Default);
  // Twelve is well past the 5 wins a record asks for, so a false check below comes from having
  // nothing left to unlock and not from too few wins.
  Wins(visuals, 12);
  EXPECT_EQ(Data().CountToUnlock, 12);
  EXPECT_FALSE(visuals.CheckCanUnlockLocation());
  EXPECT_TRUE(presented.empty());
}

TEST_F(VisualControllerTest, ALevelsOwnLocationIsShownAndAShopChoiceIsOnlyStored) {
  struct Case {
    V level;
    const char* shownBefore;
    const char* shownAfter;  // after the shop picks Visual3
  };
  const Case cases[] = {
      {V::Default, "Set_kitchen", "Set_cafe"},
      {V::Visual2, "Set_picnic", "Set_picnic"},
      {V::VisualHalloweenMode, "Set_halloween", "Set_halloween"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.level));
    // The rows share one profile, and the previous row left Visual3 in it.
    Data().CurrentTypeVisual = V::Visual1;
    VisualController& visuals = Make(c.level);
    EXPECT_EQ(Shown(visuals), c.shownBefore);
    visuals.SetVisual(V::Visual3);
    EXPECT_EQ(Data().CurrentTypeVisual, V::Visual3) << "the choice is kept for the levels that follow";
    // Only the row without a level location changes its scenery at once; the other two keep the
    // level's own, although the profile now holds Visual3.
    EXPECT_EQ(Shown(visuals), c.shownAfter);
  }
}

TEST_F(VisualControllerTest, TheShownLocationBringsItsSkyAndLightAndReplacesTheLastOne) {
  VisualController& visuals = Make();
  ASSERT_EQ(Shown(visuals), "Set_kitchen");
  engine::GameObject* kitchen = visuals.CurrentWallpaperObject();
  EXPECT_EQ(kitchen->GetTransform().Parent(), content);
  ASSERT_TRUE(camera->sky);
  EXPECT_EQ(camera->clearFlags, engine::CameraClear::Sky);
  // Copied by value, since the camera and the light are overwritten when the next location is
  // shown.
  const glm::vec4 kitchenTop = camera->sky->top;
  const glm::vec3 kitchenLight = light->color;

  // The old set still exists until the frame ends, so `kitchen` may be read before Frames(1) but
  // not after. The handle can be tested at both times, because it turns empty when the object is
  // destroyed.
  engine::Handle<engine::GameObject> old(kitchen);
  visuals.SetVisual(V::Visual2);
  EXPECT_EQ(Shown(visuals), "Set_picnic");
  EXPECT_FALSE(kitchen->ActiveSelf()) << "the old set leaves the view at once";
  Frames(1);
  EXPECT_FALSE(old) << "and is gone at the end of the frame";
  EXPECT_NE(camera->sky->top, kitchenTop);
  EXPECT_EQ(light->color, kitchenLight) << "kitchen and picnic share the warm sunlight";

  visuals.SetVisual(V::Visual3);
  visuals.SetVisual(V::VisualBattleMode);  // no scenery configured: nothing changes
  EXPECT_EQ(Shown(visuals), "Set_cafe");
}

TEST_F(VisualControllerTest, LockStatesFollowTheRecordsAndTheProfile) {
  VisualController& visuals = Make();
  struct Case {
    V type;
    bool locked;
  };
  const Case cases[] = {
      {V::Visual1, false},             // open from the start (0 wins)
      {V::Visual2, true},              // not yet won
      {V::VisualHalloweenMode, true},  // no record: never offered
  };
  for (const Case& c : cases)
    EXPECT_EQ(visuals.CheckLockLocation(c.type), c.locked) << static_cast<int>(c.type);
  EXPECT_EQ(visuals.GetVisualBackgroundShop(V::Visual2), "locations/shop2");
  EXPECT_EQ(visuals.GetVisualBackgroundShop(V::VisualHalloweenMode), "");
  EXPECT_EQ(visuals.LocationUnlockDataset().size(), 3u);
}

TEST_F(VisualControllerTest, WithoutAnUnlockScreenNothingIsPresented) {
  // Set up by hand because Make() would install the callbacks. Five wins are enough for Visual2,
  // so the missing unlock screen is the only reason for the check to fail, and the location stays
  // locked.
  auto& visuals = engine::GameObject::Create("Visuals").AddComponent<VisualController>();
  visuals._wallpaperContent = content;
  visuals.Init(Config(), V::Default);
  Wins(visuals, 5);
  EXPECT_FALSE(visuals.CheckCanUnlockLocation());
  EXPECT_TRUE(DataManager::Instance().CheckLockLocation(V::Visual2));
}

}  // namespace
}  // namespace hc::carving
