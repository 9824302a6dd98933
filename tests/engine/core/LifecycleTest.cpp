/*
 * Drives objects through frames and compares the exact order of lifecycle hooks, along with
 * deferred destruction, templates, error handling and lookup. Recorder components append each hook
 * to the shared g_calls, which the fixture empties before every test and the tests empty again
 * between stages. Creating an object or changing its active state calls hooks at once, while
 * Start, the updates and the removal of destroyed objects need Frames to run.
 */
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "tests/support/EngineTest.h"

namespace {
using hc::engine::Component;
using hc::engine::Engine;
using hc::engine::GameObject;

// Global so that every Recorder writes to one list, which keeps the order across objects and
// outlives the objects themselves.
std::vector<std::string> g_calls;

// Records every lifecycle call as "<object>.<hook>".
class Recorder : public Component {
 public:
  std::string Tag() const { return GetGameObject().Name(); }
  void Awake() override { g_calls.push_back(Tag() + ".Awake"); }
  void OnEnable() override { g_calls.push_back(Tag() + ".OnEnable"); }
  void Start() override { g_calls.push_back(Tag() + ".Start"); }
  void Update() override { g_calls.push_back(Tag() + ".Update"); }
  void LateUpdate() override { g_calls.push_back(Tag() + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(Tag() + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(Tag() + ".OnDestroy"); }
};

// Spawns a Recorder object from its first Update.
class Spawner : public Component {
 public:
  void Update() override {
    // Without this flag every frame would spawn another "late" and the second frame's calls would
    // no longer match.
    if (_spawned) return;
    _spawned = true;
    GameObject::Create("late").AddComponent<Recorder>();
  }
  bool _spawned = false;
};

class Lifecycle : public hc::testing::EngineTest {
 protected:
  // The list survives from one test to the next, so leftovers would otherwise show up in the next
  // comparison.
  Lifecycle() { g_calls.clear(); }
};

TEST_F(Lifecycle, TwoObjectsInOneFrameWakeAtCreationAndStartBeforeAnyUpdate) {
  GameObject::Create("a").AddComponent<Recorder>();
  GameObject::Create("b").AddComponent<Recorder>();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  g_calls.clear();
  Frames(1);
  // Each phase finishes for all objects before the next one begins, so b.Start comes before
  // a.Update.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                               "b.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsOnTheNextFrame) {
  GameObject::Create("spawner").AddComponent<Spawner>();
  Frames(1);
  // Awake and OnEnable run inside AddComponent, even in the middle of an Update, but the new
  // object gets no Start or Update in that frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  g_calls.clear();
  Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(Lifecycle, TemplateComponentsWakeOnlyAfterTheWholeTreeIsBuilt) {
  struct Configured : Component {
    int value = 0;
    // Starts at -1 so that an Awake that never ran differs from one that saw the default 0.
    int seenInAwake = -1;
    bool sawChild = false;
    void Awake() override {
      seenInAwake = value;
      sawChild = GetTransform().Find("child") != nullptr;
    }
  };
  hc::engine::Templates::Register("Thing", [](hc::engine::Transform* parent) -> GameObject& {
    GameObject& root = GameObject::Create("Thing", parent);
    // The value is set after AddComponent returns. With an immediate Awake the component would
    // have seen 0, so reading 7 proves that Awake waited for the builder to finish.
    root.AddComponent<Configured>().value = 7;
    GameObject::Create("child", &root.GetTransform());
    return root;
  });
  GameObject* made = hc::engine::Templates::Instantiate("Thing");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name(), "Thing(Clone)");
  auto* c = made->GetComponent<Configured>();
  EXPECT_EQ(c->seenInAwake, 7);
  EXPECT_TRUE(c->sawChild);
  // An unknown template gives null and a log line rather than an exception.
  EXPECT_EQ(hc::engine::Templates::Instantiate("Nope"), nullptr);
  EXPECT_TRUE(logs.Contains("Template not found: Nope"));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationAndDisablesWithItsParent) {
  GameObject& parent = GameObject::Create("p");
  GameObject& child = GameObject::Create("c", &parent.GetTransform());
  // Switched off before the component is added, so that even Awake is held back until the first
  // activation.
  child.SetActive(false);
  child.AddComponent<Recorder>();
  EXPECT_TRUE(g_calls.empty());
  child.SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  g_calls.clear();
  // Only the parent is switched off, yet the child's hook runs, because being active depends on
  // the whole chain above it.
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable"}));
  g_calls.clear();
  Frames(1);
  EXPECT_TRUE(g_calls.empty()) << "an inactive object gets no Start or Update";
}

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrameAndHandlesThenReadEmpty) {
  GameObject& parent = GameObject::Create("p");
  GameObject& child = GameObject::Create("c", &parent.GetTransform());
  Recorder& r = child.AddComponent<Recorder>();
  hc::engine::Handle<GameObject> parentHandle(&parent);
  hc::engine::Handle<Recorder> recorderHandle(&r);
  // Lets Start pass first, so the list compared at the end holds only the calls of the destroying
  // frame.
  Frames(1);
  g_calls.clear();

  // Marks the parent alone; the child goes with it, and the handle to the child's component
  // empties too.
  GameObject::Destroy(&parent);
  EXPECT_TRUE(parentHandle) << "still there until the frame ends";
  EXPECT_TRUE(parent.IsPendingDestroy());
  Frames(1);
  EXPECT_FALSE(parentHandle);
  EXPECT_FALSE(recorderHandle);
  EXPECT_EQ(GameObject::Find("c"), nullptr);
  // The destroyed child still ran its update in the frame it was marked.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
  GameObject& go = GameObject::Create("go");
  Recorder& r = go.AddComponent<Recorder>();
  hc::engine::Handle<Recorder> h(&r);
  // Destroying a component is deferred like destroying an object, so a frame has to run before the
  // handle reads empty.
  GameObject::Destroy(&r);
  Frames(1);
  EXPECT_FALSE(h);
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(GameObject::Find("go"), &go);
  // A Transform is the exception: the request is refused with a log line.
  GameObject::Destroy(&go.GetTransform());
  EXPECT_TRUE(logs.Contains("A Transform can't be destroyed; destroy its object instead"));
}

TEST_F(Lifecycle, ExceptionInOneUpdateIsLoggedAndOthersStillRun) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
  };
  // The throwing object is created first, so its Update comes before the counter's and would stop
  // it if the exception escaped.
  GameObject::Create("bad").AddComponent<Thrower>();
  Counter& counter = GameObject::Create("good").AddComponent<Counter>();
  Frames(3);
  EXPECT_EQ(counter.updates, 3);
  // One line for each of the three frames: the component is neither switched off after it throws
  // nor logged only once.
  EXPECT_EQ(logs.Count("Exception in Update of bad/Thrower: boom"), 3);
}

TEST_F(Lifecycle, FindsByExactNameAndTypeAmongActiveObjectsOnly) {
  struct Marker : Component {};
  GameObject& a = GameObject::Create("Target");
  a.AddComponent<Marker>();
  GameObject& b = GameObject::Create("Target(Clone)");
  b.AddComponent<Marker>();
  b.SetActive(false);
  EXPECT_EQ(GameObject::Find("Target"), &a);
  // The name matches exactly, but the object is inactive, so the lookup finds nothing. The next
  // check fails on letter case alone.
  EXPECT_EQ(GameObject::Find("Target(Clone)"), nullptr);
  EXPECT_EQ(GameObject::Find("target"), nullptr);
  EXPECT_EQ(hc::engine::CountObjectsOfType<Marker>(), 1);
  // Passing true counts inactive objects as well, which adds b to a.
  EXPECT_EQ(hc::engine::CountObjectsOfType<Marker>(true), 2);
  EXPECT_EQ(hc::engine::FindObjectOfType<Marker>(), a.GetComponent<Marker>());
}

}  // namespace
