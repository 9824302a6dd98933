#pragma once
// The glass bridge's five row templates: the wide start, the wide finish, a pair whose left panel
// holds, a pair whose right panel holds, and a pair that both hold.
namespace hc::app::minigames {

inline constexpr const char* kGlassRowStart = "GlassRowStart";
inline constexpr const char* kGlassRowFinish = "GlassRowFinish";
inline constexpr const char* kGlassRowLeft = "GlassRowLeft";
inline constexpr const char* kGlassRowRight = "GlassRowRight";
inline constexpr const char* kGlassRowBoth = "GlassRowBoth";

// Where the panels of a pair sit across the bridge, and their size.
inline constexpr float kPanelSide = 0.95f;
inline constexpr float kPanelSize = 1.5f;

void RegisterGlassBridgeRows();

}  // namespace hc::app::minigames
