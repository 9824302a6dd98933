/*
 * Checks how Singleton finds or makes its one object: it reuses a live component, adds the
 * component to an object named after the type, builds a registered template, and raises an error
 * when two components are alive.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/base/Singleton.h"
#include "tests/support/EngineTest.h"

namespace hc::core {
namespace {

class Solo : public base::Singleton<Solo> {};
class Built : public base::Singleton<Built> {
 public:
  // Names the template to build; Solo has none and gets a plain object named after its type.
  static constexpr const char* kPrefabName = "BuiltPrefab";
};

class SingletonTest : public hc::testing::EngineTest {};

TEST_F(SingletonTest, MadeOnFirstUseAndRememberedWhileAlive) {
  EXPECT_FALSE(Solo::IsAwake());
  Solo& a = Solo::Instance();
  EXPECT_TRUE(Solo::IsAwake());
  EXPECT_EQ(a.GetGameObject().Name(), "Solo");
  EXPECT_EQ(&Solo::Instance(), &a);
  Solo::CloseWindowAndDestroy();
  // The destruction is checked only after a frame has run.
  Frames(1);
  EXPECT_FALSE(Solo::IsAwake());
}

TEST_F(SingletonTest, TwoLiveComponentsAreAnError) {
  engine::GameObject::Create("A").AddComponent<Solo>();
  engine::GameObject::Create("B").AddComponent<Solo>();
  // Caught by hand because the message, with its count and type name, is checked too.
  try {
    Solo::Instance();
    FAIL() << "no error raised";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Too many (2) prefab singletons of type: Solo");
  }
}

TEST_F(SingletonTest, ObjectNamedAfterTheTypeGetsTheComponent) {
  // The suffix is the one a built template carries, so the name lookup has to accept it.
  auto& clone = engine::GameObject::Create("Solo(Clone)");
  EXPECT_EQ(&Solo::Instance().GetGameObject(), &clone);
}

TEST_F(SingletonTest, NamedTemplateIsBuiltWhenNothingExists) {
  engine::Templates::Register("BuiltPrefab", [](engine::Transform* parent) -> engine::GameObject& {
    auto& root = engine::GameObject::Create("BuiltPrefab", parent);
    root.AddComponent<Built>();
    return root;
  });
  EXPECT_EQ(Built::Instance().GetGameObject().Name(), "BuiltPrefab(Clone)");
}

}  // namespace
}  // namespace hc::core
