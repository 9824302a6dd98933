#pragma once
// A component that positions its object's children (a grid) or keeps them in bounds (a scroll
// view). The UI system calls it during its top-down layout pass, after the object's own rectangle
// is known and before its children are laid out.
namespace hc::engine {

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void LayoutChildren() = 0;
};

}  // namespace hc::engine
