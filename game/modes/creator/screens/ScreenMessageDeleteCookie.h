/*
 * Holds a copy of one design and the callbacks for the answer: Init sets the design before the
 * question is shown, Delete passes it to onDelete and then runs onAfterDelete, and Close runs
 * onClose.
 */
#pragma once
// Asks before a saved design is deleted: delete, or close and keep it.
#include <functional>

#include "engine/core/Object.h"
#include "game/profile/CreateCookieData.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
}

namespace hc::modes::creator {

class ScreenMessageDeleteCookie : public ui::GUIScreen {
 public:
  engine::Handle<engine::Button> _deleteButton;
  engine::Handle<engine::Button> _closeButton;
  std::string _buttonClickAudioClip;

  void Awake() override;
  void InitAction(std::function<void(const profile::CreateCookieData&)> onDelete,
                  std::function<void()> onAfterDelete, std::function<void()> onClose);
  // A copy, so the question keeps its design even if the list it came from is rebuilt.
  void Init(const profile::CreateCookieData& design) { _createCookieData = design; }
  void Delete();
  void Close();
  // The back key counts as "keep it".
  void BackButton() override { Close(); }
  ui::ScreenButtons Buttons() const override {
    return {{"deleteButton", _deleteButton.Get()}, {"closeButton", _closeButton.Get()}};
  }

 private:
  profile::CreateCookieData _createCookieData;
  std::function<void(const profile::CreateCookieData&)> _onDelete;
  std::function<void()> _onAfterDelete;
  std::function<void()> _onClose;
};

}  // namespace hc::modes::creator
