#pragma once
// The creator's menu: the saved designs with their icons in a grid of two columns, a create cell
// while there is room, and the way back to the main mode.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/profile/CreateCookieData.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::modes::creator {

class SelectCookieButton;

class ScreenMenuCreatorCookieMode : public ui::GUIScreen {
 public:
  using DesignAction = std::function<void(const profile::CreateCookieData&)>;
  struct Actions {
    std::function<void()> onStartCreateAction = nullptr;
    std::function<void()> onBackAction = nullptr;
    DesignAction onStartAction = nullptr;
    DesignAction onDeleteAction = nullptr;
    std::function<const std::vector<profile::CreateCookieData>&()> onGetCreateCookieDatasetFunc = nullptr;
  };

  engine::Handle<engine::Transform> _buttonContentTransform;
  std::string _horizontalPanel;  // row template
  std::string _cellTemplate;     // cell template (a SelectCookieButton)
  engine::Handle<engine::Button> _backButton;
  std::string _buttonClickAudioClip;

  void Awake() override;
  void InitAction(Actions actions) { _actions = std::move(actions); }
  void Init(int countMaxCreateCookie);
  void ReInit();
  void BackButton() override;
  ui::ScreenButtons Buttons() const override;

  const std::vector<engine::Handle<SelectCookieButton>>& Cells() const { return _buttonList; }
  int RowCount() const { return static_cast<int>(_verticalList.size()); }

 private:
  void Build();
  void Clear();

  Actions _actions;
  int _countMaxCreateCookie = 6;
  std::vector<engine::Handle<engine::GameObject>> _verticalList;
  std::vector<engine::Handle<SelectCookieButton>> _buttonList;
  std::vector<std::string> _buttonNames;  // for scripts: "createButton", "design1Button", "delete1Button"
};

}  // namespace hc::modes::creator
