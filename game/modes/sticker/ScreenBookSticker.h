#pragma once
// The sticker book of the main scene: every sticker of the collection in rows, owned ones in
// colour. It is built once, at its first Init; close and the back key run the close callback.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/modes/sticker/StickerConfig.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class Transform;
}  // namespace hc::engine

namespace hc::modes::sticker {

class StickerBookItem;

class ScreenBookSticker : public ui::GUIScreen {
 public:
  engine::Handle<engine::Button> _closeButton;
  int _countItemInLine = 5;
  std::string _stickerBookItem;  // item template (with a StickerBookItem)
  engine::Handle<engine::Transform> _content;
  std::string _horizontalPanel;  // row template
  std::string _buttonClickAudioClip;

  // How many items each row holds: rows of `perLine` (1 when it is 1 or less), the last one
  // holding the rest.
  static std::vector<int> RowSizes(int itemCount, int perLine);

  void Awake() override;
  void Init(const std::vector<StickerInformationData>& dataset,
            const std::function<bool(int)>& onCheckUnlockSticker);
  void InitAction(std::function<void()> onShow, std::function<void()> onHide, std::function<void()> onClose);
  void OnShow() override;
  void OnHide() override;
  void BackButton() override { Close(); }
  ui::ScreenButtons Buttons() const override { return {{"closeButton", _closeButton.Get()}}; }

  const std::vector<StickerBookItem*>& Items() const { return _items; }
  int RowCount() const { return _rows; }

 private:
  void Close();
  std::function<void()> _onShow, _onHide, _onClose;
  std::vector<StickerBookItem*> _items;
  int _rows = 0;
  bool _built = false;
};

}  // namespace hc::modes::sticker
