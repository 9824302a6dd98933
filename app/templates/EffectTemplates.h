#pragma once
// The pooled effects of carving: crumb bursts (one template for figure pieces, one for the plate)
// and the coin that flies off a broken plate piece.
namespace hc::app {

inline constexpr const char* kCoinEffect = "effects/coin";

void RegisterEffectTemplates();

}  // namespace hc::app
