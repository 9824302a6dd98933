/*
 * Checks which manager Instance() hands out: an active one placed in the scene if there is one,
 * otherwise one it creates itself in the persistent scene. The two tables give different texts for
 * the same key, so a lookup shows which manager answered.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/localization/ZLocalizationManager.h"
#include "tests/game/localization/LocalizationTest.h"

namespace hc::testing {
namespace {

using localization::ZLocalizationManager;

class LocalizationManagerTest : public LocalizationTest {
 protected:
  LocalizationManagerTest() {
    WriteTable("Localization", R"(<T><title_win EN="You win!" RU="Победа!"/></T>)");
    WriteTable("Scene", R"(<T><title_win EN="Scene table" RU="Сцена"/></T>)");
    engine().Scenes().Register("first", [](engine::Scene&) {});
    engine().Scenes().Register("second", [](engine::Scene&) {});
  }
  // LoadScene only requests the switch; the frame carries it out, and objects of the old scene go
  // with it.
  void Load(const char* scene) {
    engine().Scenes().LoadScene(scene);
    Frames(1);
  }
};

TEST_F(LocalizationManagerTest, WithoutAManagerAnAutomaticOneIsMadeAndLoaded) {
  SetDevice("ru");
  // Asked before Instance(), because that call creates the manager.
  EXPECT_FALSE(ZLocalizationManager::IsAwake());
  auto& manager = ZLocalizationManager::Instance();
  EXPECT_TRUE(ZLocalizationManager::IsAwake());
  EXPECT_EQ(manager.GetGameObject().Name(), "Auto_ZLocalizationManager");
  EXPECT_EQ(manager.resource, "Localization");
  EXPECT_TRUE(manager.runtimeLanguageDefinition);
  EXPECT_TRUE(manager.Inited());  // loaded at once, not on the first lookup
  EXPECT_EQ(manager.KeysTotal(), 1);
  EXPECT_EQ(manager.CurrentLanguage(), "RU");
  EXPECT_EQ(manager.GetLocalText("title_win"), "Победа!");
  EXPECT_EQ(&ZLocalizationManager::Instance(), &manager);
  EXPECT_EQ(engine::CountObjectsOfType<ZLocalizationManager>(), 1);
}

TEST_F(LocalizationManagerTest, TheAutomaticManagerOutlivesSceneLoads) {
  Load("first");
  // A handle notices when its object is destroyed, so a manager lost in the switch fails the
  // assertion below instead of leaving a dangling reference.
  engine::Handle<ZLocalizationManager> manager(&ZLocalizationManager::Instance());
  EXPECT_EQ(&manager->GetGameObject().GetScene(), &engine().Scenes().PersistentScene());
  Load("second");
  ASSERT_TRUE(manager);
  EXPECT_EQ(&ZLocalizationManager::Instance(), manager.Get());
}

TEST_F(LocalizationManagerTest, AManagerPlacedInTheSceneIsUsed) {
  Load("first");
  auto& placed = engine::GameObject::Create("Localization").AddComponent<ZLocalizationManager>();
  // Set before the first lookup, so the placed manager loads this table and not the default one.
  placed.resource = "Scene";
  EXPECT_EQ(&ZLocalizationManager::Instance(), &placed);
  EXPECT_EQ(engine::GameObject::Find("Auto_ZLocalizationManager"), nullptr);
  EXPECT_EQ(placed.GetLocalText("title_win"), "Scene table");

  // It belongs to its scene; once it is gone the automatic one takes over.
  Load("second");
  EXPECT_EQ(ZLocalizationManager::Instance().GetGameObject().Name(), "Auto_ZLocalizationManager");
  EXPECT_EQ(ZLocalizationManager::Instance().GetLocalText("title_win"), "You win!");
}

TEST_F(LocalizationManagerTest, InactiveManagersAreNotFound) {
  auto& hidden = engine::GameObject::Create("Hidden").AddComponent<ZLocalizationManager>();
  // Instance() returns a reference and so must still supply a manager; the test asks only that it
  // is not the hidden one.
  hidden.GetGameObject().SetActive(false);
  EXPECT_NE(&ZLocalizationManager::Instance(), &hidden);
}

}  // namespace
}  // namespace hc::testing
