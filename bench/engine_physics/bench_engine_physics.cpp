// The needle dragged over a honeycomb cookie: a kinematic trigger sphere moving 1.6 m per fixed
// step around a circle over N static hexagonal-prism trigger pieces, one lap of 60 steps per
// iteration. The lap is centred on a piece in an even row near the middle of the cookie, so at
// every size the needle crosses the same pattern of pieces (the same enters per lap) and only the
// number of pieces it is not touching grows. BM_NeedleSweep finds the pieces through the query
// tree; BM_NeedleSweepBrute runs the same frames with the linear scan, which applies the swept
// test to every piece each step. Both report the enters they delivered, so a faster but wrong
// search shows up as a different count.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {
using namespace hc::engine;

constexpr float kPieceRadius = 0.5f;  // centre to corner of a hexagon
constexpr float kLapRadius = 15.0f;   // fits inside the 2,000-piece cookie
constexpr int kStepsPerLap = 60;

class EnterCounter : public Component {
 public:
  void OnTriggerEnter(Collider&) override { ++enters; }
  long long enters = 0;
};

struct Cookie {
  explicit Cookie(int pieces, PhysicsSystem::TriggerSearch search) {
    Log::SetEcho(false);
    engine = std::make_unique<Engine>();
    physics = &engine->AddSystem<PhysicsSystem>();
    physics->SetTriggerSearch(search);
    std::vector<glm::vec3> prism;
    for (int i = 0; i < 6; ++i) {
      const float a = 3.14159265f / 3.0f * static_cast<float>(i) + 3.14159265f / 6.0f;
      prism.push_back({kPieceRadius * std::cos(a), -0.1f, kPieceRadius * std::sin(a)});
      prism.push_back({kPieceRadius * std::cos(a), 0.1f, kPieceRadius * std::sin(a)});
    }
    // Pointy-top hexagons in offset rows, about as wide as deep.
    const float dx = std::sqrt(3.0f) * kPieceRadius, dz = 1.5f * kPieceRadius;
    const int columns = static_cast<int>(std::ceil(std::sqrt(pieces * dz / dx)));
    GameObject& root = GameObject::Create("cookie");
    for (int i = 0; i < pieces; ++i) {
      const int row = i / columns, column = i % columns;
      GameObject& piece = GameObject::Create("piece", &root.GetTransform());
      piece.GetTransform().SetLocalPosition({column * dx + (row % 2) * dx * 0.5f, 0, row * dz});
      auto& hull = piece.AddComponent<ConvexCollider>();
      hull.SetPoints(prism);
      hull.SetTrigger(true);
    }
    const int rows = (pieces + columns - 1) / columns;
    // Centred on a piece rather than on the cookie's middle, which falls at a different place in
    // the hexagon pattern for each size.
    const int centreRow = (rows / 2) & ~1, centreColumn = columns / 2;
    center = {centreColumn * dx, 0.1f, centreRow * dz};
    needle = &GameObject::Create("needle");
    needle->GetTransform().SetPosition(Where(0));
    needle->AddComponent<SphereCollider>().SetRadius(0.15f);
    needle->GetComponent<SphereCollider>()->SetTrigger(true);
    needle->AddComponent<Rigidbody>().SetKinematic(true);
    counter = &needle->AddComponent<EnterCounter>();
    engine->RunFrame(0.02);  // builds the world
  }

  glm::vec3 Where(int step) const {
    const float a = 2.0f * 3.14159265f * static_cast<float>(step) / kStepsPerLap;
    return center + glm::vec3(kLapRadius * std::cos(a), 0, kLapRadius * std::sin(a));
  }

  void Lap() {
    for (int i = 0; i < kStepsPerLap; ++i) {
      needle->GetTransform().SetPosition(Where(++step));
      engine->RunFrame(0.02);
    }
  }

  std::unique_ptr<Engine> engine;
  PhysicsSystem* physics = nullptr;
  GameObject* needle = nullptr;
  EnterCounter* counter = nullptr;
  glm::vec3 center{0.0f};
  int step = 0;
};

void Run(benchmark::State& state, PhysicsSystem::TriggerSearch search) {
  Cookie cookie(static_cast<int>(state.range(0)), search);
  cookie.counter->enters = 0;
  for (auto _ : state) cookie.Lap();
  state.counters["enters_per_lap"] = benchmark::Counter(static_cast<double>(cookie.counter->enters) /
                                                        static_cast<double>(state.iterations()));
  state.counters["pieces"] = static_cast<double>(state.range(0));
}

void BM_NeedleSweep(benchmark::State& state) {
  Run(state, PhysicsSystem::TriggerSearch::Tree);
}
void BM_NeedleSweepBrute(benchmark::State& state) {
  Run(state, PhysicsSystem::TriggerSearch::LinearScan);
}

BENCHMARK(BM_NeedleSweep)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeedleSweepBrute)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
