/*
 * Walks the canvases depth first, laying out each active object before its children and optionally
 * listing its graphic. Collect and Layout share Walk and differ only in the list pointer, where
 * null means layout alone, so both produce the same rectangles.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace hc::engine {
namespace {

struct State {
  float alpha = 1.0f;
  bool blocks = true;
  std::optional<UiRect> clip;
};

// The state is passed by value: what an object changes reaches its descendants but not its
// siblings.
void Visit(Transform& t, State state, std::vector<UiTree::Item>* out) {
  GameObject& go = t.GetGameObject();
  if (!go.ActiveInHierarchy()) return;
  RectTransform* rect = nullptr;
  Graphic* graphic = nullptr;
  bool masks = false;
  for (const auto& c : go.Components()) {
    Component* comp = c.get();
    if (comp->IsPendingDestroy()) continue;
    if (auto* r = dynamic_cast<RectTransform*>(comp)) {
      rect = r;
    } else if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
      if (!g->Enabled()) continue;
      // The reset comes before the group's own alpha: under a parent at 0.5, a group at 0.8 ends
      // at 0.8 instead of 0.4. The clip is not reset.
      if (g->IgnoreParentGroups()) state.alpha = 1.0f, state.blocks = true;
      state.alpha *= g->Alpha();
      state.blocks = state.blocks && g->BlocksRaycasts();
    } else if (auto* gr = dynamic_cast<Graphic*>(comp)) {
      if (gr->Enabled() && !graphic) graphic = gr;
    } else if (auto* m = dynamic_cast<RectMask*>(comp)) {
      masks = masks || m->Enabled();
    }
  }
  if (rect) rect->ApplyLayout();
  for (const auto& c : go.Components())
    if (auto* lc = dynamic_cast<ILayoutController*>(c.get()); lc && c->Enabled() && !c->IsPendingDestroy())
      lc->LayoutChildren();
  // Listed before the mask below narrows the clip, so a mask doesn't cut its own object's graphic,
  // and before the children, so they draw on top.
  if (out && graphic)
    out->push_back({graphic, Handle<Graphic>(graphic), state.alpha, state.blocks, state.clip});
  if (masks && rect) {
    const UiRect r = rect->ScreenRect();
    state.clip = state.clip ? state.clip->Intersect(r) : r;
  }
  for (Transform* child : t.Children()) Visit(*child, state, out);
}

void Walk(std::vector<UiTree::Item>* out, int w, int h) {
  std::vector<Canvas*> roots;
  for (Canvas* c : Canvas::Live()) {
    if (c->IsPendingDestroy()) continue;
    // A canvas under another one, at any depth, is reached by Visit from its root; keeping it here
    // would list its graphics twice.
    const Transform* parent = c->GetTransform().Parent();
    bool nested = false;
    for (; parent && !nested; parent = parent->Parent())
      nested = parent->GetGameObject().GetComponent<Canvas>() != nullptr;
    if (!nested) roots.push_back(c);
  }
  std::stable_sort(roots.begin(), roots.end(),
                   [](Canvas* a, Canvas* b) { return a->SortOrder() < b->SortOrder(); });
  for (Canvas* c : roots) {
    c->FitScreen(w, h);
    Visit(c->GetTransform(), State{}, out);
  }
}

}  // namespace

void UiTree::Collect(std::vector<Item>& out, int screenWidth, int screenHeight) {
  out.clear();
  Walk(&out, screenWidth, screenHeight);
}

void UiTree::Layout(int screenWidth, int screenHeight) {
  Walk(nullptr, screenWidth, screenHeight);
}

}  // namespace hc::engine
