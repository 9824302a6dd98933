#pragma once
// Objects for the plain virtual-call baseline, built out of the benchmark's sight so the calls
// cannot be resolved at compile time.
#include <memory>
#include <vector>

namespace hc::bench {

struct Plain {
  virtual ~Plain();
  virtual void Update() = 0;
};

// Alternates two derived types, as a component list mixes types.
std::vector<std::unique_ptr<Plain>> MakePlainItems(int count);

}  // namespace hc::bench
