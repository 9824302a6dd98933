// One frame of interface: 200 widgets (cards, labels, buttons, icons, a progress bar) laid out and
// turned into batched quads, as the UI system does before drawing. The draw-call counter is the
// number of batches the GPU would get; the goal is at most 20. BM_UiLayoutOnly, the layout pass
// alone on the same tree, is the baseline the quad building is measured against.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"

namespace {
using namespace hc::engine;

// `widgets` graphics: a background, then shop cells of four (frame button, icon, price, badge) in
// a fitted grid, topped up with free labels.
void BuildScreen(int widgets) {
  FileSystem::SetContentDir(HC_BENCH_CONTENT_DIR);
  GameObject& canvas = UiFactory::CreateCanvas("Canvas");
  UiFactory::CreateImage("Background", canvas.GetTransform(), SpriteLibrary::Get("background"))
      .GetComponent<RectTransform>()
      ->Stretch();
  GameObject& grid = UiFactory::CreateObject("Grid", canvas.GetTransform(), {0.5f, 1}, {0, -100}, {680, 10});
  auto& layout = grid.AddComponent<GridLayoutGroup>();
  layout.SetCellSize({150, 150});
  layout.SetSpacing({10, 10});
  layout.SetConstraintCount(4);
  layout.SetFitHeight(true);
  int made = 1;
  for (int i = 0; made + 4 <= widgets; ++i) {
    Button& cell = UiFactory::CreateButton("Cell" + std::to_string(i), grid.GetTransform(),
                                           SpriteLibrary::Get("frame"), "");
    Image& icon =
        UiFactory::CreateImage("Icon" + std::to_string(i), cell.GetTransform(), SpriteLibrary::Get("coin"));
    icon.GetComponent<RectTransform>()->SetSizeDelta({64, 64});
    Text& price = UiFactory::CreateText("Price" + std::to_string(i), cell.GetTransform(), "<b>1.2K</b>", 28,
                                        {0.35f, 0.2f, 0.1f, 1});
    price.SetAlignment(TextAnchor::LowerCenter);
    Image& badge = UiFactory::CreateImage("Badge" + std::to_string(i), cell.GetTransform(),
                                          SpriteLibrary::Get("circle"), {1, 0.3f, 0.3f, 1});
    badge.GetComponent<RectTransform>()->Place({1, 1}, {0, 0}, {24, 24});
    made += 4;
  }
  for (; made < widgets; ++made) {
    Text& t = UiFactory::CreateText("Line" + std::to_string(made), canvas.GetTransform(),
                                    "Печенье 蜂蜜 cookie", 24);
    t.GetComponent<RectTransform>()->Place({0, 0}, {20, 20.0f + made}, {300, 30});
  }
}

void BM_UiLayoutAndDraw(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  Application::Info().screenWidth = 540;
  Application::Info().screenHeight = 960;
  UiSystem& ui = engine.AddSystem<UiSystem>();
  BuildScreen(static_cast<int>(state.range(0)));
  engine.RunFrame(1.0 / 60.0);
  for (auto _ : state) {
    ui.BuildMesh(540, 960);
    benchmark::DoNotOptimize(ui.LastMesh().Vertices().data());
  }
  state.counters["draw_calls"] = ui.LastDrawCalls();
  state.counters["quads"] = ui.LastMesh().QuadCount();
}
BENCHMARK(BM_UiLayoutAndDraw)->Arg(200);

void BM_UiLayoutOnly(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  Application::Info().screenWidth = 540;
  Application::Info().screenHeight = 960;
  engine.AddSystem<UiSystem>();
  BuildScreen(static_cast<int>(state.range(0)));
  engine.RunFrame(1.0 / 60.0);
  for (auto _ : state) UiTree::Layout(540, 960);
}
BENCHMARK(BM_UiLayoutOnly)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
