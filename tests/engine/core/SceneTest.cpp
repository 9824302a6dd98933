/*
 * Drives scene loads through the engine's frame loop and checks what is destroyed, what survives
 * and in which order things happen. The fixture registers two scenes and enters the first; the
 * tests then ask for another load and run frames, because a request takes effect only later.
 * Components and the sceneLoaded handler append to one global event list, which gives a single
 * order across objects and signals. Other tests cover routines, asynchronous loads, unknown scenes
 * and reparenting.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;

// Shared by the Awakener components and the sceneLoaded handler. It outlives each test, so the
// fixture empties it first.
std::vector<std::string> g_events;

class Awakener : public Component {
 public:
  void Awake() override { g_events.push_back("awake " + GetGameObject().Name()); }
  void OnDestroy() override { g_events.push_back("destroy " + GetGameObject().Name()); }
};

struct Scenes : hc::testing::EngineTest {
  // Registration order fixes the build indexes: "first" is 0 and "second" is 1. LoadScene only
  // files the request, so LoadPendingSceneNow carries it out before the test body starts.
  Scenes() {
    g_events.clear();
    SceneManager& s = engine().Scenes();
    s.Register("first", [](Scene&) { GameObject::Create("one").AddComponent<Awakener>(); });
    s.Register("second", [](Scene&) { GameObject::Create("two").AddComponent<Awakener>(); });
    s.sceneLoaded.Connect([](Scene& scene, LoadSceneMode) { g_events.push_back("loaded " + scene.Name()); });
    s.LoadScene(0);
    engine().LoadPendingSceneNow();
  }
};

TEST_F(Scenes, LoadKeepsPersistentObjectsDestroysTheRestAndSignalsAfterAwake) {
  GameObject& keeper = GameObject::Create("keeper");
  keeper.AddComponent<Awakener>();
  GameObject::DontDestroyOnLoad(keeper);
  // Drops the events of the initial load and of the keeper's own Awake, so the list below holds
  // this load alone.
  g_events.clear();

  engine().Scenes().LoadScene("second");
  EXPECT_NE(GameObject::Find("one"), nullptr) << "the load waits for the end of the frame";
  Frames(1);
  // The keeper's absence from the list also shows that it was neither destroyed nor awakened a
  // second time.
  EXPECT_EQ(g_events, (std::vector<std::string>{"destroy one", "awake two", "loaded second"}));
  EXPECT_EQ(GameObject::Find("keeper"), &keeper);
  EXPECT_EQ(GameObject::Find("one"), nullptr);
  EXPECT_EQ(engine().Scenes().ActiveScene().Name(), "second");
  EXPECT_EQ(engine().Scenes().ActiveScene().BuildIndex(), 1);
}

// A scene's end stops the routines of all its objects in one pass; that pass must neither miss a
// child's routine nor stop one of an object that survives the load.
class Ticker : public Component {
 public:
  void Start() override { StartRoutine(Tick()); }
  Routine Tick() {
    for (;;) {
      ++ticks;
      // Suspends until the next frame, which makes ticks count frames; without it the endless loop
      // would never give control back.
      co_await NextFrame{};
    }
  }
  int ticks = 0;
};

TEST_F(Scenes, ALoadStopsTheRoutinesOfTheOldSceneAndOnlyThose) {
  GameObject& keeper = GameObject::Create("keeper");
  Ticker& kept = keeper.AddComponent<Ticker>();
  GameObject::DontDestroyOnLoad(keeper);
  GameObject& root = GameObject::Create("root");
  root.AddComponent<Ticker>();
  GameObject::Create("child", &root.GetTransform()).AddComponent<Ticker>();
  Frames(2);
  EXPECT_EQ(engine().Routines().RunningCount(), 3);

  engine().Scenes().LoadScene("second");
  Frames(1);
  EXPECT_EQ(engine().Routines().RunningCount(), 1) << "the root's and the child's routines stopped";
  // Taken after the load's frame, so the three frames below must add exactly one tick each.
  const int before = kept.ticks;
  Frames(3);
  EXPECT_EQ(kept.ticks, before + 3) << "the persistent object's routine goes on";
}

TEST_F(Scenes, AsyncLoadReportsProgressThenActivates) {
  auto op = engine().Scenes().LoadSceneAsync("second");
  std::vector<float> progress;
  // The limit of 10 frames turns a load that never completes into a failed assertion instead of a
  // hang.
  while (!op->isDone && progress.size() < 10) {
    Frames(1);
    progress.push_back(op->progress);
  }
  ASSERT_TRUE(op->isDone);
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_GT(progress.size(), 1u) << "an asynchronous load takes more than one frame";
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
  EXPECT_EQ(engine().Scenes().ActiveScene().Name(), "second");
}

TEST_F(Scenes, UnknownScenesAreLoggedAndIgnored) {
  engine().Scenes().LoadScene("nowhere");
  engine().Scenes().LoadScene(7);
  auto op = engine().Scenes().LoadSceneAsync("nowhere");
  Frames(4);
  // An unknown name still yields an operation object. It ends cancelled and not done, so code that
  // waits on isDone alone would not see it end.
  EXPECT_TRUE(op->cancelled);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(engine().Scenes().ActiveScene().Name(), "first");
  EXPECT_TRUE(logs.Contains("Scene 'nowhere' couldn't be loaded: it is not registered"));
  EXPECT_TRUE(logs.Contains("Scene with build index 7 couldn't be loaded"));
}

TEST_F(Scenes, ReparentingUnderAPersistentObjectMovesOwnership) {
  GameObject& keeper = GameObject::Create("keeper");
  GameObject::DontDestroyOnLoad(keeper);
  GameObject& rider = GameObject::Create("rider");
  // The rider is never passed to DontDestroyOnLoad itself; only its new parent can carry it
  // through the load.
  rider.GetTransform().SetParent(&keeper.GetTransform());
  engine().Scenes().LoadScene("second");
  Frames(1);
  EXPECT_EQ(GameObject::Find("rider"), &rider);
}

}  // namespace
