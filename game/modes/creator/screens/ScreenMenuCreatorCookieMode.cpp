/*
 * Builds a grid of cells from the saved designs and lists its buttons for scripts. InitAction has
 * to come before Init, because Build takes both the designs and the cell callbacks from the stored
 * actions. ReInit rebuilds with the maximum given to Init, for use when the designs have changed.
 * Clear empties the rows, the cells and the cell names together, and Build fills them again.
 */
#include "game/modes/creator/screens/ScreenMenuCreatorCookieMode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/modes/creator/screens/CreatorGrid.h"
#include "game/modes/creator/screens/SelectCookieButton.h"

namespace hc::modes::creator {

void ScreenMenuCreatorCookieMode::Awake() {
  if (_backButton) _backButton->onClick.AddListener([this] { BackButton(); });
}

void ScreenMenuCreatorCookieMode::BackButton() {
  PlayClip(_buttonClickAudioClip);
  if (_actions.onBackAction) _actions.onBackAction();
}

void ScreenMenuCreatorCookieMode::Init(int countMaxCreateCookie) {
  _countMaxCreateCookie = countMaxCreateCookie;
  Clear();
  Build();
}

void ScreenMenuCreatorCookieMode::ReInit() {
  Clear();
  Build();
}

void ScreenMenuCreatorCookieMode::Clear() {
  for (auto& row : _verticalList)
    if (engine::GameObject* object = row.Get()) {
      // Hidden first, so the old row is out of sight even if Destroy removes it only later.
      object->SetActive(false);
      engine::GameObject::Destroy(object);
    }
  _verticalList.clear();
  _buttonList.clear();
  _buttonNames.clear();
}

void ScreenMenuCreatorCookieMode::Build() {
  // Static, so the reference below has something lasting to bind to when no dataset function is
  // set.
  static const std::vector<profile::CreateCookieData> kNone;
  const auto& designs =
      _actions.onGetCreateCookieDatasetFunc ? _actions.onGetCreateCookieDatasetFunc() : kNone;
  // Copies: a cell's delete changes the list while the grid is rebuilt.
  const std::vector<profile::CreateCookieData> list = designs;
  std::size_t next = 0;
  for (const auto& row : CreatorGrid::Layout(static_cast<int>(list.size()), _countMaxCreateCookie)) {
    engine::GameObject* rowObject =
        engine::Templates::Instantiate(_horizontalPanel, _buttonContentTransform.Get());
    // Without a row there is no parent for the cells, so the grid ends with the rows made so far.
    if (!rowObject) return;
    _verticalList.emplace_back(rowObject);
    for (CreatorCell cell : row) {
      engine::GameObject* made = engine::Templates::Instantiate(_cellTemplate, &rowObject->GetTransform());
      SelectCookieButton* button = made ? made->GetComponent<SelectCookieButton>() : nullptr;
      if (!button) continue;
      // Each case below adds exactly one name, so _buttonNames[i] belongs to _buttonList[i]. A
      // blank cell adds an empty name to keep the two in step.
      _buttonList.emplace_back(button);
      switch (cell) {
        case CreatorCell::Design: {
          button->Init(list[next], _actions.onDeleteAction, _actions.onStartAction);
          // Raised before the name is made, so names count from 1: list[0] becomes "design1".
          ++next;
          _buttonNames.push_back("design" + std::to_string(next));
          break;
        }
        case CreatorCell::Create:
          button->Init(_actions.onStartCreateAction);
          _buttonNames.emplace_back("create");
          break;
        case CreatorCell::Blank:
          button->InitEmpty();
          _buttonNames.emplace_back();
          break;
      }
    }
  }
}

ui::ScreenButtons ScreenMenuCreatorCookieMode::Buttons() const {
  // Names live in static storage: the list hands out views.
  static const std::vector<std::string> kSelect = {"createButton",  "design1Button", "design2Button",
                                                   "design3Button", "design4Button", "design5Button",
                                                   "design6Button", "design7Button", "design8Button"};
  static const std::vector<std::string> kDelete = {"",
                                                   "delete1Button",
                                                   "delete2Button",
                                                   "delete3Button",
                                                   "delete4Button",
                                                   "delete5Button",
                                                   "delete6Button",
                                                   "delete7Button",
                                                   "delete8Button"};
  ui::ScreenButtons buttons{{"backButton", _backButton.Get()}};
  for (std::size_t i = 0; i < _buttonList.size() && i < _buttonNames.size(); ++i) {
    SelectCookieButton* cell = _buttonList[i].Get();
    if (!cell || _buttonNames[i].empty()) continue;
    if (_buttonNames[i] == "create") {
      buttons.push_back({kSelect[0], cell->_selectButton.Get()});
      continue;
    }
    // Skips the six letters of "design": "design3" gives 3, which picks "design3Button" and
    // "delete3Button". Index 0 of kSelect is the create button, and index 0 of kDelete is only a
    // filler.
    const std::size_t n = std::stoul(_buttonNames[i].substr(6));
    // The name tables end at 8; a ninth design still has its cell but is not listed here.
    if (n >= kSelect.size()) continue;
    buttons.push_back({kSelect[n], cell->_selectButton.Get()});
    buttons.push_back({kDelete[n], cell->_deleteButton.Get()});
  }
  return buttons;
}

}  // namespace hc::modes::creator
