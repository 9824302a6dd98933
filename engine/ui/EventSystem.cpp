/*
 * Turns pointer samples into widget events. Process collects the drawable items, raycasts them,
 * then runs hover, press, move and release in that order, all sharing the pointer data in _data. A
 * hit graphic rarely handles an event itself, so each step searches upward from it for the nearest
 * component with the right interface. ClickObject feeds a synthetic press and release through the
 * same path, so clicks from code meet the same covering and clipping rules as real ones.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace hc::engine {
namespace {

// The nearest live component implementing I, from `object` up through its parents.
template <class I>
I* FindHandler(GameObject* object, GameObject** owner = nullptr) {
  for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
    for (const auto& c : t->GetGameObject().Components()) {
      if (!c->IsActiveAndEnabled() || c->IsPendingDestroy()) continue;
      if (auto* i = dynamic_cast<I*>(c.get())) {
        if (owner) *owner = &t->GetGameObject();
        return i;
      }
    }
  }
  if (owner) *owner = nullptr;
  return nullptr;
}

// Looks the handler up again at the moment of sending, so a component disabled by an earlier event
// is skipped and a parent's handler may get the call. A null object sends nothing.
template <class I, class F>
void Send(GameObject* object, const char* what, F&& call) {
  I* handler = FindHandler<I>(object);
  if (!handler) return;
  Engine::Guard(*dynamic_cast<Component*>(handler), what, [&] { call(*handler); });
}

// True for the same object or when either is an ancestor of the other; null is related to nothing.
bool Related(const GameObject* a, const GameObject* b) {
  if (!a || !b) return false;
  return a == b || a->GetTransform().IsChildOf(b->GetTransform()) ||
         b->GetTransform().IsChildOf(a->GetTransform());
}

}  // namespace

EventSystem* EventSystem::Current() {
  UiSystem* ui = UiSystem::Current();
  return ui ? &ui->Events() : nullptr;
}

void EventSystem::Refresh(int screenWidth, int screenHeight) {
  UiTree::Collect(_items, screenWidth, screenHeight);
}

GameObject* EventSystem::Raycast(glm::vec2 screen) const {
  // Walks backwards so the item collected last wins. The alive flag is tested before the graphic
  // pointer is used, and the graphic's own state is read afresh because handlers may have changed
  // it since the items were collected.
  for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
    if (!it->alive) continue;
    const Graphic* g = it->graphic;
    if (!it->blocksRaycasts || !g->RaycastTarget() || !g->IsActiveAndEnabled() || g->IsPendingDestroy())
      continue;
    if (it->clip && !it->clip->Contains(screen)) continue;
    if (g->HitTest(screen)) return &g->GetGameObject();
  }
  return nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
  return _seen && Raycast(_data.position) != nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (_selected.Get() == object) return;
  if (GameObject* old = _selected.Get())
    if (auto* s = old->GetComponent<Selectable>()) s->OnDeselect();
  // Changed between the two callbacks: OnDeselect still sees the old selection, OnSelect already
  // sees the new one.
  _selected.Reset(object);
  if (object)
    if (auto* s = object->GetComponent<Selectable>()) s->OnSelect();
}

void EventSystem::Process(const PointerSample& pointer, int screenWidth, int screenHeight) {
  Refresh(screenWidth, screenHeight);
  // Needs the previous position, so it comes before the assignment below; the first sample has no
  // previous one and gets a zero delta.
  _data.delta = _seen ? pointer.position - _data.position : glm::vec2(0.0f);
  _data.position = pointer.position;
  _seen = true;
  GameObject* hit = Raycast(pointer.position);
  Hover(hit);
  if (pointer.down && !_held) Press(hit);
  if (_held && (pointer.held || pointer.up)) Move();
  // A sample with neither held nor up also ends the press, so a missed up event can't leave it
  // stuck. The raycast is repeated because press and drag handlers may have changed what lies
  // under the pointer.
  if (_held && (pointer.up || !pointer.held)) Release(Raycast(pointer.position));
}

void EventSystem::Hover(GameObject* hit) {
  GameObject* old = _data.hovered.Get();
  if (old == hit) return;
  GameObject* oldOwner = nullptr;
  GameObject* newOwner = nullptr;
  FindHandler<IPointerEnterHandler>(old, &oldOwner);
  FindHandler<IPointerEnterHandler>(hit, &newOwner);
  _data.hovered.Reset(hit);
  // Compares handler owners, not graphics, so moving from a button's label to its background sends
  // no exit and enter.
  if (oldOwner == newOwner) return;
  Send<IPointerEnterHandler>(oldOwner, "OnPointerExit",
                             [&](IPointerEnterHandler& h) { h.OnPointerExit(_data); });
  Send<IPointerEnterHandler>(newOwner, "OnPointerEnter",
                             [&](IPointerEnterHandler& h) { h.OnPointerEnter(_data); });
}

void EventSystem::Press(GameObject* hit) {
  _held = true;
  _data.pressPosition = _data.position;
  _data.dragging = false;
  _data.eligibleForClick = true;
  GameObject* downOwner = nullptr;
  GameObject* clickOwner = nullptr;
  GameObject* dragOwner = nullptr;
  GameObject* selectOwner = nullptr;
  FindHandler<IPointerDownHandler>(hit, &downOwner);
  FindHandler<IPointerClickHandler>(hit, &clickOwner);
  FindHandler<IDragHandler>(hit, &dragOwner);
  FindHandler<Selectable>(hit, &selectOwner);
  // Falls back to the click owner, so a widget that only takes clicks still counts as pressed when
  // Move compares it with the drag owner.
  _data.pressed.Reset(downOwner ? downOwner : clickOwner);
  _data.dragged.Reset(dragOwner);
  _clickOwner.Reset(clickOwner);
  // Pressing where nothing is selectable passes null, which clears the selection.
  SetSelectedGameObject(selectOwner);
  Send<IPointerDownHandler>(downOwner, "OnPointerDown",
                            [&](IPointerDownHandler& h) { h.OnPointerDown(_data); });
}

void EventSystem::Move() {
  GameObject* dragOwner = _data.dragged.Get();
  if (!dragOwner) return;
  // Measured from the press position, not per sample, so slow movement adds up: with a threshold
  // of 10, an offset of (6, 8) starts the drag. That sample sends only OnBeginDrag; OnDrag begins
  // with the next one that moves.
  if (!_data.dragging && glm::length(_data.position - _data.pressPosition) >= _dragThreshold) {
    _data.dragging = true;
    if (_data.pressed.Get() != dragOwner) {
      // The drag belongs to something else (a scroll view under a button): the press is over.
      Send<IPointerDownHandler>(_data.pressed.Get(), "OnPointerUp",
                                [&](IPointerDownHandler& h) { h.OnPointerUp(_data); });
      _data.pressed.Reset();
      _data.eligibleForClick = false;
    }
    Send<IDragHandler>(dragOwner, "OnBeginDrag", [&](IDragHandler& h) { h.OnBeginDrag(_data); });
  } else if (_data.dragging && _data.delta != glm::vec2(0.0f)) {
    Send<IDragHandler>(dragOwner, "OnDrag", [&](IDragHandler& h) { h.OnDrag(_data); });
  }
}

void EventSystem::Release(GameObject* hit) {
  _held = false;
  Send<IPointerDownHandler>(_data.pressed.Get(), "OnPointerUp",
                            [&](IPointerDownHandler& h) { h.OnPointerUp(_data); });
  GameObject* clickNow = nullptr;
  FindHandler<IPointerClickHandler>(hit, &clickNow);
  _lastClicked.Reset();
  // A click needs the same click owner at press and release, and no drag by another object in
  // between. The release may land on a different child of that owner.
  if (_data.eligibleForClick && clickNow && clickNow == _clickOwner.Get()) {
    _lastClicked.Reset(clickNow);
    Send<IPointerClickHandler>(clickNow, "OnPointerClick",
                               [&](IPointerClickHandler& h) { h.OnPointerClick(_data); });
  }
  if (_data.dragging)
    Send<IDragHandler>(_data.dragged.Get(), "OnEndDrag", [&](IDragHandler& h) { h.OnEndDrag(_data); });
  // Cleared only after the handlers have run, so they can still read the press and drag state from
  // _data.
  _data.pressed.Reset();
  _data.dragged.Reset();
  _data.dragging = false;
  _data.eligibleForClick = false;
  _clickOwner.Reset();
}

bool EventSystem::ClickObject(std::string_view name, int screenWidth, int screenHeight) {
  GameObject* target = GameObject::Find(name);
  if (!target) {
    Log::Warning("click: no active object named " + std::string(name));
    return false;
  }
  std::string why;
  if (ClickObject(*target, screenWidth, screenHeight, &why)) return true;
  Log::Warning("click: " + std::string(name) + " " + why);
  return false;
}

// Presses and releases at the centre of the target's rect. Success means the click went to the
// target, its ancestor or its descendant; on failure the reason goes to `why`, which may be null.
bool EventSystem::ClickObject(GameObject& target, int screenWidth, int screenHeight, std::string* why) {
  Refresh(screenWidth, screenHeight);
  auto* rect = target.GetComponent<RectTransform>();
  if (!rect) {
    if (why) *why = "is not a user-interface object";
    return false;
  }
  const glm::vec2 at = rect->ScreenCenter();
  // Ends a press already in progress; while _held is set, Process would ignore the new down.
  if (_held) Release(Raycast(_data.position));
  // Taken before the click, whose handlers may hide or move the widget.
  GameObject* hit = Raycast(at);
  Process({true, true, false, at}, screenWidth, screenHeight);
  Process({false, false, true, at}, screenWidth, screenHeight);
  // A widget that takes clicks must have had one; a field or a slider only needs the press.
  if (_lastClicked ? Related(_lastClicked.Get(), &target) : Related(hit, &target)) return true;
  hit = Raycast(at);
  if (why)
    *why = "was not clicked (" +
           (hit ? "covered by " + hit->Name() : std::string("nothing takes the pointer there")) + ")";
  return false;
}

}  // namespace hc::engine
