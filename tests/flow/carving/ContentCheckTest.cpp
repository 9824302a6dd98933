// The start-up content check against the content we ship: it must pass, or the game won't start.
#include <gtest/gtest.h>

#include "app/ContentCheck.h"
#include "tests/support/EngineTest.h"

namespace {

class ShippedContent : public hc::testing::EngineTest {};

TEST_F(ShippedContent, PassesTheStartUpCheck) {
  const auto problem = hc::app::ContentCheck::Run();
  EXPECT_FALSE(problem.has_value()) << *problem;
}

}  // namespace
