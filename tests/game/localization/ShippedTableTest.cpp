#include <set>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/localization/ZTextSource.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

class ShippedTableTest : public EngineTest {};

// Every entry of the game's table must read well in every language: an empty text would fall back
// to English silently, a missing attribute would drop the entry from that language entirely.
TEST_F(ShippedTableTest, EveryKeyHasAllSixLanguages) {
  const auto text = engine::Resources::LoadText("Localization", ".xml");
  ASSERT_TRUE(text);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_buffer(text->data(), text->size()));
  int entries = 0;
  std::set<std::string> keys;
  for (const pugi::xml_node& node : doc.document_element().children()) {
    if (node.type() != pugi::node_element) continue;
    ++entries;
    EXPECT_TRUE(keys.insert(node.name()).second) << "duplicate " << node.name();
    for (const char* code : {"EN", "RU", "CN", "JP", "DE", "PT"})
      EXPECT_STRNE(node.attribute(code).value(), "") << node.name() << " " << code;
  }
  EXPECT_GT(entries, 0);

  // The keys the code itself names.
  for (const char* key :
       {"title_win", "title_lose", "title_lvl", "message_not_enough_money", "screen_shop_drop_chance",
        "screen_daily_reward_day", "screen_unlock_wallpaper_title", "SingIn", "GPG", "video_failed",
        "video_skipped", "push_1"})
    EXPECT_TRUE(keys.count(key)) << key;

  auto& source = engine::GameObject::Create("Texts").AddComponent<localization::ZTextSource>();
  source.resource = "Localization";
  source.runtimeLanguageDefinition = false;
  for (const char* code : {"EN", "RU", "CN", "JP", "DE", "PT"}) {
    source.language = code;
    source.Init(true);
    EXPECT_EQ(source.Language(), code);
    EXPECT_EQ(source.KeysTotal(), entries) << code;
  }
}

}  // namespace
}  // namespace hc::testing
