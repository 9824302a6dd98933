// Reading a baked cookie of about two thousand pieces, as every level's start does: the reader
// against the same read done the straightforward way (the whole file into a JSON tree, then the
// pieces out of it).
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/carving/level/CookieBlueprint.h"

namespace {
using hc::carving::CookieBlueprint;

// A cookie laid out as the baker lays them: rows of a honeycomb on a plate of radius 2.5.
std::string BakedCookie() {
  std::string text =
      R"({"name":"bench","plateRadius":2.5,"pieceRadius":0.06147,"thickness":0.08,"mask":"cookies/bench_mask",)"
      R"("materialPath":"cookies/bench_materials","pieces":[)";
  bool first = true;
  for (double y = -2.397; y <= 2.4; y += 0.0922)
    for (double x = -2.45; x <= 2.45; x += 0.1065) {
      if (std::hypot(x, y) > 2.45) continue;
      char piece[64];
      std::snprintf(piece, sizeof piece, "%s[%.3f,%.3f,%d]", first ? "" : ",", x, y, std::hypot(x, y) < 1.0);
      text += piece;
      first = false;
    }
  return text + "]}";
}

void BM_BlueprintParse(benchmark::State& state) {
  hc::engine::Log::SetEnabled(false);
  const std::string text = BakedCookie();
  for (auto _ : state) {
    auto blueprint = CookieBlueprint::Parse("bench", text);
    benchmark::DoNotOptimize(blueprint);
  }
  state.counters["pieces"] = static_cast<double>(CookieBlueprint::Parse("bench", text)->pieces.size());
}
BENCHMARK(BM_BlueprintParse)->Unit(benchmark::kMicrosecond);

void BM_BlueprintParseThroughTree(benchmark::State& state) {
  const std::string text = BakedCookie();
  for (auto _ : state) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    std::vector<CookieBlueprint::Piece> pieces;
    const auto& list = j["pieces"];
    pieces.reserve(list.size());
    for (const auto& p : list) {
      if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number())
        continue;
      const double x = p[0].get<double>(), y = p[1].get<double>();
      if (!(std::hypot(x, y) <= 2.5)) continue;
      pieces.push_back({{static_cast<float>(x), static_cast<float>(y)}, p[2].get<double>() != 0.0});
    }
    benchmark::DoNotOptimize(pieces);
  }
}
BENCHMARK(BM_BlueprintParseThroughTree)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
