#pragma once
// The main menu's door to the holiday mode in season: its picture and caption follow the season,
// and outside both seasons it is hidden. Built into the menu by its template, wired by the
// seasonal entry.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/base/TypeGameEnum.h"

namespace hc::engine {
class Button;
class Image;
class Text;
}  // namespace hc::engine

namespace hc::modes::seasonal {

class SeasonalDoor : public engine::Component {
 public:
  engine::Handle<engine::Button> _button;
  engine::Handle<engine::Image> _iconImage;
  engine::Handle<engine::Text> _captionText;
  std::string _buttonClickAudioClip;

  void Awake() override;
  // Shows the door for `mode` opening with `onOpenAction`, or hides it when `mode` is none.
  void Init(std::optional<base::TypeGameEnum> mode, std::function<void()> onOpenAction);
  void Open();

  std::optional<base::TypeGameEnum> Mode() const { return _mode; }
  bool IsShown() const;

 private:
  std::optional<base::TypeGameEnum> _mode;
  std::function<void()> _onOpenAction;
};

}  // namespace hc::modes::seasonal
