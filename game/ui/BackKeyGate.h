#pragma once
// Who hears the back key. Normally the screens do (the topmost shown screen, or the quit popup).
// A full-screen overlay that is not a screen (an ad on top of everything) claims the gate while it
// is up and handles the key itself; the screens then leave the key alone. A claim belongs to an
// object, so one whose owner is destroyed without giving it back no longer counts.
#include <vector>

#include "engine/core/Object.h"

namespace hc::ui {

class BackKeyGate {
 public:
  static int Claim(const engine::Object& owner);
  // Unknown or already released ids are ignored.
  static void Release(int id);
  // Some live overlay holds the key.
  static bool IsClaimed();
  static void ResetForTests();
};

}  // namespace hc::ui
