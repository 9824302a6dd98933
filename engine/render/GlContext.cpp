/*
 * Holds an availability flag and a counter that only MarkCreated advances, so ids from an earlier
 * context can be recognised.
 */
#include "engine/render/GlContext.h"

namespace hc::engine {
namespace {
bool g_available = false;
unsigned g_generation = 0;
}  // namespace

void GlContext::MarkCreated() {
  g_available = true;
  ++g_generation;
}
void GlContext::MarkDestroyed() {
  g_available = false;
}
bool GlContext::Available() {
  return g_available;
}
unsigned GlContext::Generation() {
  return g_generation;
}

}  // namespace hc::engine
