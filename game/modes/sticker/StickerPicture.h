#pragma once
// Sticker pictures live under content/ by path ("stickers/sticker_1"). A screen reads the ones it
// shows when it is filled and keeps them as long as it lives; nothing outlives the scene's
// graphics context.
#include <memory>
#include <string>

namespace hc::engine {
class Sprite;
}

namespace hc::modes::sticker {

// Null (logged) when the picture cannot be read.
std::shared_ptr<engine::Sprite> LoadStickerPicture(const std::string& path);

}  // namespace hc::modes::sticker
