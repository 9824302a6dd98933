#pragma once
// Object layers the carving input cares about. The cookie puts its carving surface on this layer
// and the pointer ray of the input controller looks for nothing else.
namespace hc::carving {

constexpr int kCarvingSurfaceLayer = 8;

}  // namespace hc::carving
