#pragma once
// The network's ad request. The adapter only ever sends a fresh default one.
namespace hc::ads::admob {

struct AdRequest {};

}  // namespace hc::ads::admob
