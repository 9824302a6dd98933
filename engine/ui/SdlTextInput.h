#pragma once
// Keeps SDL's text input (and with it the IME and, on a phone, the on-screen keyboard) running
// only while an input field is focused, and tells the IME where that field is so its candidate
// window opens next to it. Does nothing when SDL's video is not running (headless).
#include <optional>

#include "engine/ui/UiRect.h"

namespace hc::engine {

class SdlTextInput {
 public:
  // `field` is the focused field in the game's screen pixels (origin bottom left).
  static void Sync(bool wanted, const std::optional<UiRect>& field);
};

}  // namespace hc::engine
