#pragma once
// One pass over every canvas: lays out rectangles top-down and lists the graphics in draw order
// with what their ancestors impose (canvas-group opacity and raycast blocking, mask clipping). The
// event system raycasts the list from its end (the topmost graphic first); the renderer draws it
// from its start.
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UiRect.h"

namespace hc::engine {

class Graphic;

class UiTree {
 public:
  struct Item {
    Graphic* graphic = nullptr;
    // Watches the graphic: the list may be read again after the frame destroyed it.
    Handle<Graphic> alive;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<UiRect> clip;  // screen pixels
  };

  // Root canvases in sort order (ties in creation order), each fitted to the screen first.
  static void Collect(std::vector<Item>& out, int screenWidth, int screenHeight);
  // Layout only, for callers that need fresh rectangles without a draw list.
  static void Layout(int screenWidth, int screenHeight);
};

}  // namespace hc::engine
