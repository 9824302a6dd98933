#pragma once
// The sticker mode's screens (its menu, play, win and fail pages) and the main scene's sticker
// book, with the book's row and item templates.
namespace hc::app::screens {

inline constexpr const char* kStickerMenuTemplate = "ScreenMenuStickerMode";
inline constexpr const char* kStickerGameTemplate = "ScreenGameStickerMode";
inline constexpr const char* kStickerWinTemplate = "ScreenWinStickerMode";
inline constexpr const char* kStickerFailTemplate = "ScreenFailStickerMode";
inline constexpr const char* kStickerBookTemplate = "ScreenBookSticker";
inline constexpr const char* kStickerBookRowTemplate = "StickerBookRow";
inline constexpr const char* kStickerBookItemTemplate = "StickerBookItem";

void RegisterStickerScreens();

}  // namespace hc::app::screens
