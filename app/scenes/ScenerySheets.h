#pragma once
// Contact sheets of the scenery content, drawn by the game itself: "skins_sheet" shows a cookie
// in every skin, "locations_sheet" every location with a cookie on its table, each in its own
// view, so the art can be judged side by side (and end-to-end tests photograph them).
#include <string>
#include <vector>

namespace hc::engine {
class Scene;
}

namespace hc::app {

constexpr const char* kSkinsSheetScene = "skins_sheet";
constexpr const char* kLocationsSheetScene = "locations_sheet";

void BuildSkinsSheetScene(hc::engine::Scene& scene);
void BuildLocationsSheetScene(hc::engine::Scene& scene);

// The cells of a sheet of `count` views on a portrait screen: columns and rows.
struct SheetGrid {
  int columns = 1, rows = 1;
};
SheetGrid GridFor(int count);

}  // namespace hc::app
