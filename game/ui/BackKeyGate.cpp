/*
 * Keeps the open claims in one static list, each pairing an id with a handle to its owner;
 * IsClaimed first drops those whose owner is gone.
 */
#include "game/ui/BackKeyGate.h"

#include <algorithm>

namespace hc::ui {
namespace {

struct Claimant {
  int id;
  engine::Handle<const engine::Object> owner;
};

std::vector<Claimant>& Claims() {
  static std::vector<Claimant> claims;
  return claims;
}

int& LastId() {
  static int id = 0;
  return id;
}

}  // namespace

int BackKeyGate::Claim(const engine::Object& owner) {
  Claims().push_back({++LastId(), engine::Handle<const engine::Object>(&owner)});
  return LastId();
}

void BackKeyGate::Release(int id) {
  std::erase_if(Claims(), [id](const Claimant& c) { return c.id == id; });
}

bool BackKeyGate::IsClaimed() {
  std::erase_if(Claims(), [](const Claimant& c) { return !c.owner; });
  return !Claims().empty();
}

void BackKeyGate::ResetForTests() {
  // LastId keeps counting, so an id from before the reset cannot release a later claim.
  Claims().clear();
}

}  // namespace hc::ui
