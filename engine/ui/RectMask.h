#pragma once
// Clips the graphics below this object to its rectangle, for drawing and for the pointer alike, so
// a scroll view's hidden rows can neither be seen nor pressed.
#include "engine/core/Component.h"

namespace hc::engine {

class RectMask : public Component {};

}  // namespace hc::engine
