/*
 * Passes hand-built SDL events through TranslateSdlEvent into an InputSystem and checks what comes
 * out. LatchNow makes the queued events readable without running an engine frame, so each test
 * alternates Send, LatchNow and reads. Window positions lose the letterbox offset and have y
 * flipped, since SDL counts y downwards.
 */
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputTranslator.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;

class Translator : public hc::testing::EngineTest {
 protected:
  Translator() : input(engine().AddSystem<InputSystem>()) {}
  // A 540 x 960 game area letterboxed at (100, 20) in the window.
  void Send(const SDL_Event& e) { TranslateSdlEvent(e, input, 100, 20, 540, 960); }
  static SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
  }
  InputSystem& input;
};

TEST_F(Translator, LeftButtonIsThePointerWithABottomLeftOrigin) {
  // x is 100 - 100 = 0. The row is 979 - 20 = 959, the lowest of 960, which flips to y = 0.
  Send(Button(SDL_MOUSEBUTTONDOWN, 100, 979));  // bottom-left pixel of the game area
  input.LatchNow();
  EXPECT_TRUE(input.GetPointerDown());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(0, 0));
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 639;
  move.motion.y = 20;  // top-right pixel
  Send(move);
  input.LatchNow();
  EXPECT_EQ(input.PointerPosition(), glm::vec2(539, 959));
  // Unlike a press, a release outside must get through, or the pointer would stay held. x = 4900
  // is cut to 539, and y = 959 + 70 = 1029 to 959.
  Send(Button(SDL_MOUSEBUTTONUP, 5000, -50));  // released far outside: clamped, still released
  input.LatchNow();
  EXPECT_TRUE(input.GetPointerUp());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(539, 959));
}

TEST_F(Translator, PressesOutsideTheGameAreaAndOtherButtonsAreIgnored) {
  Send(Button(SDL_MOUSEBUTTONDOWN, 50, 500));  // in the letterbox bar
  // This point lies inside the game area, so only the button can be the reason to ignore it.
  Send(Button(SDL_MOUSEBUTTONDOWN, 300, 500, SDL_BUTTON_RIGHT));
  input.LatchNow();
  EXPECT_FALSE(input.GetPointer());
}

TEST_F(Translator, EscapeIsBackAndRepeatsAreDropped) {
  Send(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
  input.LatchNow();
  EXPECT_TRUE(input.BackKeyDown());
  // The repeat shares a latch with a fresh press of A: the held Escape shows no second down edge,
  // while A does.
  Send(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1));
  Send(KeyEvent(SDL_KEYDOWN, SDLK_a));
  input.LatchNow();
  EXPECT_FALSE(input.BackKeyDown());
  EXPECT_TRUE(input.GetKeyDown(Key::A));
  Send(KeyEvent(SDL_KEYUP, SDLK_ESCAPE));
  input.LatchNow();
  EXPECT_TRUE(input.GetKeyUp(Key::Escape));
}

TEST_F(Translator, TextEventsFeedInputFields) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL stores the text in a fixed char array; SDL_strlcpy limits the copy and ends it with a
  // null. The six letters take 12 bytes in UTF-8.
  SDL_strlcpy(text.text.text, "Привет", sizeof(text.text.text));
  Send(text);
  input.LatchNow();
  ASSERT_EQ(input.TextInputs().size(), 1u);
  EXPECT_EQ(input.TextInputs()[0].text, "Привет");
  EXPECT_FALSE(input.TextInputs()[0].editing);
}

}  // namespace
