/*
 * Builds the book by cloning a row template under the content and an item template under each row,
 * keeping the items in dataset order. Init builds and InitAction stores the callbacks; neither
 * needs the other to have run. Closing only plays the click and runs the close callback, so taking
 * the screen down is left to that callback.
 */
#include "game/modes/sticker/ScreenBookSticker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "game/modes/sticker/StickerBookItem.h"
#include "game/modes/sticker/StickerPicture.h"

namespace hc::modes::sticker {

// With 12 items and 5 per line, left runs 12, 7, 2 and the rows are 5, 5, 2; 10 items give 5, 5
// with no empty tail. The line size is at least 1 because a step of 0 would never end the loop.
std::vector<int> ScreenBookSticker::RowSizes(int itemCount, int perLine) {
  const int line = perLine > 1 ? perLine : 1;
  std::vector<int> rows;
  for (int left = itemCount; left > 0; left -= line) rows.push_back(left < line ? left : line);
  if (rows.empty()) rows.push_back(0);  // the book always has its first row
  return rows;
}

void ScreenBookSticker::Awake() {
  if (_closeButton) _closeButton->onClick.AddListener([this] { Close(); });
}

void ScreenBookSticker::Init(const std::vector<StickerInformationData>& dataset,
                             const std::function<bool(int)>& onCheckUnlockSticker) {
  if (_built) return;
  // Set before the checks, so a build that stops early is not tried again and cannot add its rows
  // twice.
  _built = true;
  if (!_content) {
    engine::Log::Error("[Sticker Book] no content to fill");
    return;
  }
  const std::vector<int> rows = RowSizes(static_cast<int>(dataset.size()), _countItemInLine);
  // Runs on across the rows; their sizes add up to the dataset's size, so it stays in range.
  std::size_t next = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    engine::GameObject* row = engine::Templates::Instantiate(_horizontalPanel, _content.Get());
    if (!row) {
      engine::Log::Error("[Sticker Book] row template missing: " + _horizontalPanel);
      return;
    }
    row->SetName("LinePanel_" + std::to_string(r));
    row->SetActive(true);
    ++_rows;
    for (int i = 0; i < rows[r]; ++i, ++next) {
      const StickerInformationData& entry = dataset[next];
      engine::GameObject* made = engine::Templates::Instantiate(_stickerBookItem, &row->GetTransform());
      StickerBookItem* item = made ? made->GetComponent<StickerBookItem>() : nullptr;
      if (!item) {
        engine::Log::Error("[Sticker Book] item template has no sticker item: " + _stickerBookItem);
        return;
      }
      // The unlock question is asked by sticker type, while the item gets its position in the
      // dataset; the two numbers may differ. Without a callback the answer is false.
      const int sticker = static_cast<int>(entry._typeCookieSticker);
      item->Init(static_cast<int>(next), LoadStickerPicture(entry._stickerSprite),
                 onCheckUnlockSticker && onCheckUnlockSticker(sticker));
      _items.push_back(item);
    }
  }
}

void ScreenBookSticker::InitAction(std::function<void()> onShow, std::function<void()> onHide,
                                   std::function<void()> onClose) {
  _onShow = std::move(onShow);
  _onHide = std::move(onHide);
  _onClose = std::move(onClose);
}

void ScreenBookSticker::OnShow() {
  if (_onShow) _onShow();
}

void ScreenBookSticker::OnHide() {
  if (_onHide) _onHide();
}

void ScreenBookSticker::Close() {
  PlayClip(_buttonClickAudioClip);
  if (_onClose) _onClose();
}

}  // namespace hc::modes::sticker
