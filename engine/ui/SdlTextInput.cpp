/*
 * Starts or stops SDL text input to match the request, then gives SDL the field's rectangle in
 * window coordinates. It compares with SDL's own state instead of keeping a flag, so repeated
 * calls do not restart input.
 */
#include "engine/ui/SdlTextInput.h"

#include <cmath>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace hc::engine {

void SdlTextInput::Sync(bool wanted, const std::optional<UiRect>& field) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
    if (wanted)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
  if (!wanted || !field) return;
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) return;
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  SDL_GL_GetDrawableSize(window, &dw, &dh);
  if (ww <= 0 || wh <= 0 || dw <= 0 || dh <= 0) return;
  // Without a render system the game is taken to fill the whole drawable.
  PixelRect vp{0, 0, dw, dh};
  if (auto* render = Engine::TryGetSystem<RenderSystem>()) vp = render->GameViewport();
  // Game pixels -> drawable pixels (origin bottom left) -> window points (origin top left).
  const float sx = static_cast<float>(ww) / dw, sy = static_cast<float>(wh) / dh;
  SDL_Rect r;
  r.x = static_cast<int>(std::lround((vp.x + field->min.x) * sx));
  // The field's top edge becomes the rectangle's y: with a drawable 1000 high, a top at 900 and a
  // scale of 0.5, y is 50.
  r.y = static_cast<int>(std::lround((dh - (vp.y + field->max.y)) * sy));
  r.w = static_cast<int>(std::lround(field->Width() * sx));
  r.h = static_cast<int>(std::lround(field->Height() * sy));
  SDL_SetTextInputRect(&r);
}

}  // namespace hc::engine
