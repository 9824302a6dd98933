/*
 * Checks which location the bot draws and what it falls back to when the drawn one cannot be
 * built. The fixture registers a template for the kitchen alone, so a config entry under
 * locations/kitchen builds and one under locations/none fails. Make() creates a new bot with its
 * own scenery parent and lets Init() choose, so calling it in a loop samples the draw.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "game/carving/locations/VisualBotController.h"
#include "game/carving/locations/WallpaperObject.h"
#include "tests/support/EngineTest.h"

namespace hc::carving {
namespace {

using V = profile::TypeVisualEnum;

class VisualBotControllerTest : public testing::EngineTest {
 protected:
  VisualBotControllerTest() {
    engine::Templates::Register("locations/kitchen", [](engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& root = engine::GameObject::Create("Set_kitchen", parent);
      root.AddComponent<WallpaperObject>();
      return root;
    });
    camera = &engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
  }
  VisualBotController& Make(const VisualsConfig& config) {
    auto& bot = engine::GameObject::Create("Bot").AddComponent<VisualBotController>();
    bot._wallpaperContent = &engine::GameObject::Create("BotScenery").GetTransform();
    bot.Init(config);
    return bot;
  }
  engine::Camera* camera = nullptr;
};

TEST_F(VisualBotControllerTest, TheOpponentPlaysOnOneOfTheFirstNineLocations) {
  VisualsConfig config;
  // Ten entries, one more than the draw may reach, so that Visual10 staying out proves a bound and
  // not a short list.
  for (int v = 1; v <= 10; ++v)
    config._visualConfigDataset.push_back({static_cast<V>(v), "locations/kitchen/info"});
  std::set<V> seen;
  // With even odds, the chance that 200 draws miss a given one of nine locations is (8/9)^200,
  // below one in a billion.
  for (int i = 0; i < 200; ++i) seen.insert(Make(config).CurrentTypeVisual());
  EXPECT_EQ(seen.size(), 9u);
  EXPECT_FALSE(seen.contains(V::Visual10));
  EXPECT_EQ(camera->clearFlags, engine::CameraClear::SolidColor) << "the sky is the player's";
}

TEST_F(VisualBotControllerTest, ABrokenLocationFallsBackToTheFirstAfterSayingSo) {
  VisualsConfig config;
  config._visualConfigDataset.push_back({V::Visual1, "locations/kitchen/info"});
  for (int v = 2; v <= 9; ++v)
    config._visualConfigDataset.push_back({static_cast<V>(v), "locations/none/info"});
  engine::Random::Seed(1);
  int fallbacks = 0;
  for (int i = 0; i < 20; ++i) {
    // Cleared for each bot, or an error logged for an earlier one would be counted again.
    logs.Clear();
    VisualBotController& bot = Make(config);
    EXPECT_EQ(bot.CurrentTypeVisual(), V::Visual1);
    ASSERT_NE(bot.CurrentWallpaperObject(), nullptr);
    EXPECT_EQ(bot.CurrentWallpaperObject()->Name(), "Set_kitchen");
    for (const auto& entry : logs.Entries())
      if (entry.level == engine::LogLevel::Error &&
          entry.text.ends_with("could not be built; Visual1 instead"))
        ++fallbacks;
  }
  // Eight of the nine locations are broken, so even odds give about 18 fallbacks in 20 draws.
  EXPECT_GT(fallbacks, 10) << "most draws land on a broken location and say so";
}

}  // namespace
}  // namespace hc::carving
