/*
 * Numbers the stickers from 0 without gaps and gives their count.
 */
#pragma once
// The stickers of the collection, stored by value (CookieSticker1 is 0).
namespace hc::modes::sticker {

// Add new members at the end: one put in the middle would change what the stored numbers mean.
enum class TypeCookieStickerEnum : int {
  CookieSticker1 = 0,
  CookieSticker2,
  CookieSticker3,
  CookieSticker4,
  CookieSticker5,
  CookieSticker6,
  CookieSticker7,
  CookieSticker8,
  CookieSticker9,
  CookieSticker10,
  CookieSticker11,
  CookieSticker12,
  CookieSticker13,
  CookieSticker14,
  CookieSticker15,
  CookieSticker16,
  CookieSticker17,
  CookieSticker18,
  CookieSticker19,
  CookieSticker20,
  CookieSticker21,
  CookieSticker22,
  CookieSticker23,
  CookieSticker24,
  CookieSticker25,
};

// Kept by hand, so it must grow with the enum.
inline constexpr int kStickerCount = 25;

}  // namespace hc::modes::sticker
