#pragma once
// Routes the primary pointer to widgets. Each frame it raycasts the pointer against the graphics of
// every canvas (topmost first: later canvases, then later siblings and children), skipping those
// that are not raycast targets, are clipped away by a mask, or sit under a canvas group that does
// not block raycasts. Then:
//   - press: the nearest pointer-down handler from the hit object upwards gets OnPointerDown, and
//     the nearest selectable becomes the selected object (pressing empty space clears it);
//   - release: a click reaches the nearest click handler when it is the same one the press found
//     (dragging off a button and releasing elsewhere is no click; coming back onto it is);
//   - drag: once the pointer travels DragThreshold pixels, the nearest drag handler takes over; if
//     that is not the pressed widget (a list scrolled by a drag that began on one of its buttons),
//     the press is cancelled and no click follows.
// It works without a window: tests feed pointer samples directly or click objects by name.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiTree.h"

namespace hc::engine {

class GameObject;

struct PointerSample {
  bool down = false;  // went down this frame
  bool held = false;
  bool up = false;  // released this frame
  glm::vec2 position{0.0f};
};

class EventSystem {
 public:
  // The event system of the running engine's UI system, or nullptr.
  static EventSystem* Current();

  float DragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(float pixels) { _dragThreshold = pixels > 0.0f ? pixels : 0.0f; }

  // Lays out every canvas for a screen of this size and refreshes the raycast list.
  void Refresh(int screenWidth, int screenHeight);
  // Refresh, then one frame of pointer handling.
  void Process(const PointerSample& pointer, int screenWidth, int screenHeight);

  // The topmost raycast-target graphic's object under a screen point (as of the last refresh).
  GameObject* Raycast(glm::vec2 screen) const;
  // Whether the pointer, where it was last seen, is over any user-interface element.
  bool IsPointerOverGameObject() const;
  bool IsPointerOverGameObject(glm::vec2 screen) const { return Raycast(screen) != nullptr; }

  GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
  void SetSelectedGameObject(GameObject* object);

  // Presses and releases the pointer on the centre of the active object named `name`, through the
  // same raycast as a finger (so a covered or blocked button is not clicked). True when the click
  // reached that object (or the widget it belongs to), or, for widgets that take no clicks (an
  // input field), when the press landed on it; otherwise a warning says why.
  bool ClickObject(std::string_view name, int screenWidth, int screenHeight);
  // The same for an object in hand; when it was not clicked, `why` (if given) says what was there.
  bool ClickObject(GameObject& target, int screenWidth, int screenHeight, std::string* why = nullptr);

  const PointerEventData& Pointer() const { return _data; }
  const std::vector<UiTree::Item>& Items() const { return _items; }

 private:
  void Hover(GameObject* hit);
  void Press(GameObject* hit);
  void Move();
  void Release(GameObject* hit);

  std::vector<UiTree::Item> _items;
  PointerEventData _data;
  Handle<GameObject> _selected;
  Handle<GameObject> _clickOwner;  // click handler found at the press
  Handle<GameObject> _lastClicked;
  float _dragThreshold = 10.0f;
  bool _held = false;
  bool _seen = false;
};

}  // namespace hc::engine
