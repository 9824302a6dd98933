#pragma once
// A banner size in density-independent units, as the network measures it.
namespace hc::ads::admob {

struct AdSize {
  float width = 320.0f;
  float height = 50.0f;
};

}  // namespace hc::ads::admob
