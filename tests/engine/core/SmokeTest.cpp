/*
 * Passes once the test program builds with the engine fixture's header.
 */
#include "tests/support/EngineTest.h"
TEST(Smoke, Builds) { SUCCEED(); }
