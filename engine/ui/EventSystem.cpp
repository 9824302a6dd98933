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

template <class I, class F>
void Send(GameObject* object, const char* what, F&& call) {
  I* handler = FindHandler<I>(object);
  if (!handler) return;
  Engine::Guard(*dynamic_cast<Component*>(handler), what, [&] { call(*handler); });
}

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
  UiTree::Collect(items_, screenWidth, screenHeight);
}

GameObject* EventSystem::Raycast(glm::vec2 screen) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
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
  return seen_ && Raycast(data_.position) != nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selected_.Get() == object) return;
  if (GameObject* old = selected_.Get())
    if (auto* s = old->GetComponent<Selectable>()) s->OnDeselect();
  selected_.Reset(object);
  if (object)
    if (auto* s = object->GetComponent<Selectable>()) s->OnSelect();
}

void EventSystem::Process(const PointerSample& pointer, int screenWidth, int screenHeight) {
  Refresh(screenWidth, screenHeight);
  data_.delta = seen_ ? pointer.position - data_.position : glm::vec2(0.0f);
  data_.position = pointer.position;
  seen_ = true;
  GameObject* hit = Raycast(pointer.position);
  Hover(hit);
  if (pointer.down && !held_) Press(hit);
  if (held_ && (pointer.held || pointer.up)) Move();
  if (held_ && (pointer.up || !pointer.held)) Release(Raycast(pointer.position));
}

void EventSystem::Hover(GameObject* hit) {
  GameObject* old = data_.hovered.Get();
  if (old == hit) return;
  GameObject* oldOwner = nullptr;
  GameObject* newOwner = nullptr;
  FindHandler<IPointerEnterHandler>(old, &oldOwner);
  FindHandler<IPointerEnterHandler>(hit, &newOwner);
  data_.hovered.Reset(hit);
  if (oldOwner == newOwner) return;
  Send<IPointerEnterHandler>(oldOwner, "OnPointerExit",
                             [&](IPointerEnterHandler& h) { h.OnPointerExit(data_); });
  Send<IPointerEnterHandler>(newOwner, "OnPointerEnter",
                             [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

void EventSystem::Press(GameObject* hit) {
  held_ = true;
  data_.pressPosition = data_.position;
  data_.dragging = false;
  data_.eligibleForClick = true;
  GameObject* downOwner = nullptr;
  GameObject* clickOwner = nullptr;
  GameObject* dragOwner = nullptr;
  GameObject* selectOwner = nullptr;
  FindHandler<IPointerDownHandler>(hit, &downOwner);
  FindHandler<IPointerClickHandler>(hit, &clickOwner);
  FindHandler<IDragHandler>(hit, &dragOwner);
  FindHandler<Selectable>(hit, &selectOwner);
  data_.pressed.Reset(downOwner ? downOwner : clickOwner);
  data_.dragged.Reset(dragOwner);
  clickOwner_.Reset(clickOwner);
  SetSelectedGameObject(selectOwner);
  Send<IPointerDownHandler>(downOwner, "OnPointerDown",
                            [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Move() {
  GameObject* dragOwner = data_.dragged.Get();
  if (!dragOwner) return;
  if (!data_.dragging && glm::length(data_.position - data_.pressPosition) >= dragThreshold_) {
    data_.dragging = true;
    if (data_.pressed.Get() != dragOwner) {
      // The drag belongs to something else (a scroll view under a button): the press is over.
      Send<IPointerDownHandler>(data_.pressed.Get(), "OnPointerUp",
                                [&](IPointerDownHandler& h) { h.OnPointerUp(data_); });
      data_.pressed.Reset();
      data_.eligibleForClick = false;
    }
    Send<IDragHandler>(dragOwner, "OnBeginDrag", [&](IDragHandler& h) { h.OnBeginDrag(data_); });
  } else if (data_.dragging && data_.delta != glm::vec2(0.0f)) {
    Send<IDragHandler>(dragOwner, "OnDrag", [&](IDragHandler& h) { h.OnDrag(data_); });
  }
}

void EventSystem::Release(GameObject* hit) {
  held_ = false;
  Send<IPointerDownHandler>(data_.pressed.Get(), "OnPointerUp",
                            [&](IPointerDownHandler& h) { h.OnPointerUp(data_); });
  GameObject* clickNow = nullptr;
  FindHandler<IPointerClickHandler>(hit, &clickNow);
  lastClicked_.Reset();
  if (data_.eligibleForClick && clickNow && clickNow == clickOwner_.Get()) {
    lastClicked_.Reset(clickNow);
    Send<IPointerClickHandler>(clickNow, "OnPointerClick",
                               [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  }
  if (data_.dragging)
    Send<IDragHandler>(data_.dragged.Get(), "OnEndDrag", [&](IDragHandler& h) { h.OnEndDrag(data_); });
  data_.pressed.Reset();
  data_.dragged.Reset();
  data_.dragging = false;
  data_.eligibleForClick = false;
  clickOwner_.Reset();
}

bool EventSystem::ClickObject(std::string_view name, int screenWidth, int screenHeight) {
  GameObject* target = GameObject::Find(name);
  if (!target) {
    Log::Warning("click: no active object named " + std::string(name));
    return false;
  }
  Refresh(screenWidth, screenHeight);
  auto* rect = target->GetComponent<RectTransform>();
  if (!rect) {
    Log::Warning("click: " + std::string(name) + " is not a user-interface object");
    return false;
  }
  const glm::vec2 at = rect->ScreenCenter();
  if (held_) Release(Raycast(data_.position));
  GameObject* hit = Raycast(at);
  Process({true, true, false, at}, screenWidth, screenHeight);
  Process({false, false, true, at}, screenWidth, screenHeight);
  // A widget that takes clicks must have had one; a field or a slider only needs the press.
  if (lastClicked_ ? Related(lastClicked_.Get(), target) : Related(hit, target)) return true;
  hit = Raycast(at);
  Log::Warning("click: " + std::string(name) + " was not clicked (" +
               (hit ? "covered by " + hit->Name() : std::string("nothing takes the pointer there")) + ")");
  return false;
}

}  // namespace hc::engine
