/*
 * Takes objects from the pool by template name, hands them back and checks which instance comes
 * next and what the pool still lists. Two templates cover the two paths: one carries the poolable
 * effect component and is tracked and reused, the other lacks it and is made and destroyed
 * directly. The remaining tests cover the detached callbacks, the effect's timed return and the
 * pre-made stock.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/carving/pool/EffectObject.h"
#include "game/carving/pool/PoolManager.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;

class Pool : public hc::testing::EngineTest {
 protected:
  Pool() {
    engine::Templates::Register("fx", [](engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& root = engine::GameObject::Create("fx", parent);
      root.AddComponent<carving::EffectObject>();
      return root;
    });
    engine::Templates::Register("plain", [](engine::Transform* parent) -> engine::GameObject& {
      return engine::GameObject::Create("plain", parent);
    });
    pool = &engine::GameObject::Create("Pool").AddComponent<carving::PoolManager>();
  }
  engine::GameObject* Take(const char* name, carving::PoolType type = carving::PoolType::Part) {
    // The quaternion takes w first, so this is the identity rotation.
    return pool->InstantiateFromPool(name, {1, 2, 3}, glm::quat(1, 0, 0, 0), type);
  }
  carving::PoolManager* pool = nullptr;
};

TEST_F(Pool, TakingTwiceMakesTwoAndAReturnedInstanceIsReused) {
  engine::GameObject* a = Take("fx");
  engine::GameObject* b = Take("fx");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(pool->PoolObjects().size(), 2u);
  EXPECT_EQ(a->GetTransform().Position(), glm::vec3(1, 2, 3));
  // Returning switches the object off but keeps its entry, which is why the next take gets the
  // same pointer and the list stays at two.
  pool->DestroyFromPool(*a);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(Take("fx"), a);
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_EQ(pool->PoolObjects().size(), 2u);
}

// The callbacks the modes hand their controllers: they reach the pool while it lives and do
// nothing once it has gone with its scene.
TEST_F(Pool, ItsCallbacksReachItWhileItLivesAndDoNothingAfter) {
  const auto spawn = carving::PoolManager::SpawnFuncOf(engine::Handle<carving::PoolManager>(pool));
  const auto destroy = carving::PoolManager::DestroyActionOf(engine::Handle<carving::PoolManager>(pool));
  engine::GameObject* a =
      spawn("fx", {1, 2, 3}, glm::quat(1, 0, 0, 0), static_cast<int>(carving::PoolType::Part));
  ASSERT_TRUE(a);
  EXPECT_EQ(pool->PoolObjects().size(), 1u);
  destroy(*a);
  EXPECT_FALSE(a->ActiveSelf());
  // A live object the pool never made, so the destroy callback can be handed something valid after
  // the pool has gone.
  engine::GameObject& outsider = engine::GameObject::Create("outsider");
  engine::GameObject::Destroy(&pool->GetGameObject());
  Frames(1);
  EXPECT_EQ(spawn("fx", {}, glm::quat(1, 0, 0, 0), 0), nullptr);
  destroy(outsider);
  EXPECT_TRUE(outsider.ActiveSelf());
}

TEST_F(Pool, ATemplateWithoutThePoolableComponentIsMadePlainlyAndDestroyedOnReturn) {
  engine::GameObject* plain = Take("plain");
  ASSERT_TRUE(plain);
  // An object without the component never enters the list, so the pool cannot reuse it and a
  // return has to destroy it.
  EXPECT_TRUE(pool->PoolObjects().empty());
  engine::Handle<engine::GameObject> handle(plain);
  pool->DestroyFromPool(*plain);
  Frames(1);
  EXPECT_FALSE(handle);
}

TEST_F(Pool, CrumbsGoBackByThemselvesAfterTheirTimeAndAMissingCallbackIsLogged) {
  engine::GameObject* fx = Take("fx");
  fx->GetComponent<carving::EffectObject>()->Init(
      [this](engine::GameObject& o) { pool->DestroyFromPool(o); });
  Seconds(0.3);
  EXPECT_TRUE(fx->ActiveSelf());
  // 0.3 s and 0.45 s bracket the effect's 0.4 s.
  Seconds(0.15);
  EXPECT_FALSE(fx->ActiveSelf()) << "0.4 s of game time, then back to the pool";

  // The first effect has just gone back, so this take reuses it. The log expected below means its
  // old callback did not survive the return: Init is needed after every take.
  engine::GameObject* orphan = Take("fx");
  Seconds(0.5);
  EXPECT_TRUE(orphan->ActiveSelf()) << "without a callback the effect stays";
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Action is null!"));
}

TEST_F(Pool, PreMadeInstancesAndReuseOfAnotherTemplateWhenCreatingIsOff) {
  pool->poolTypes = {{carving::PoolType::Part, 3, {"fx"}}};
  pool->disabledRealInstantiate = true;
  pool->Init();
  EXPECT_EQ(pool->PoolObjects().size(), 3u);
  for (const auto& entry : pool->PoolObjects()) EXPECT_FALSE(entry.isUsed);
  // These three takes use up the stock made by Init; a fourth would need a new object, which the
  // flag forbids.
  for (int i = 0; i < 3; ++i) EXPECT_NE(Take("fx"), nullptr);
  EXPECT_EQ(Take("fx"), nullptr) << "nothing free and creating is off";

  pool->ClearPool();
  Frames(1);
  EXPECT_TRUE(pool->PoolObjects().empty());
  pool->disabledRealInstantiate = false;
  EXPECT_NE(Take("fx"), nullptr) << "after a clear the next take creates again";
  // Had the stock of three been made again, the list would hold more than this one entry.
  EXPECT_EQ(pool->PoolObjects().size(), 1u) << "Init does not run a second time";
}

}  // namespace
