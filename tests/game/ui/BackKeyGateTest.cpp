/*
 * Checks that the back key stays claimed until every claim has been released or its owner
 * destroyed.
 */
#include "game/ui/BackKeyGate.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
using hc::ui::BackKeyGate;

struct Overlay : hc::engine::Object {};

TEST(BackKeyGate, ClaimsCountUntilReleasedOrTheirOwnerIsGone) {
  // Claims are shared by the whole process, so start from none.
  BackKeyGate::ResetForTests();
  auto ad = std::make_unique<Overlay>();
  auto consent = std::make_unique<Overlay>();
  const int adClaim = BackKeyGate::Claim(*ad);
  BackKeyGate::Claim(*consent);
  BackKeyGate::Release(adClaim);
  // Releasing the same claim twice must not use up the consent form's claim.
  BackKeyGate::Release(adClaim);
  EXPECT_TRUE(BackKeyGate::IsClaimed()) << "the consent form still holds the key";
  consent.reset();  // destroyed without releasing: the screens must get the key back
  EXPECT_FALSE(BackKeyGate::IsClaimed());
}

}  // namespace
