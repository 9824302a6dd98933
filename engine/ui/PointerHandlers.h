#pragma once
// The pointer callbacks a component can take from the event system. A component implements only
// the ones it cares about; the event system hands each event to the nearest object, from the
// graphic under the pointer up through its parents, that has a component implementing it. These
// interfaces are one family, kept together so a widget's header includes one file.
#include "engine/ui/PointerEventData.h"

namespace hc::engine {

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
  virtual void OnDrag(PointerEventData& e) = 0;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace hc::engine
