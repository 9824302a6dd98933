/*
 * Lays the bridge from row templates, links neighbouring rows and reports the player's progress as
 * a fraction. Init stores the actions and the level record first, because the scenery and the
 * later countdown read them; it then builds and links the rows and gives the player and the bots
 * their start panel. Started runs the countdown, which releases the bots and the player's input.
 * Rows and panels are held by handles, so the lists given out skip those already destroyed.
 */
#include "game/modes/minigames/glassbridge/LevelController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "game/modes/minigames/MiniGameCountdown.h"
#include "game/modes/minigames/glassbridge/BotGlassBridge.h"
#include "game/modes/minigames/glassbridge/GlassBridgeConfig.h"
#include "game/modes/minigames/glassbridge/MainPlatform.h"
#include "game/modes/minigames/glassbridge/Platform.h"
#include "game/modes/minigames/glassbridge/PlayerGlassBridge.h"

namespace hc::modes::minigames::glassbridge {

void LevelController::Init(const GlassBridgeConfig& config, InputController* inputController,
                           Actions actions) {
  _actions = std::move(actions);
  // Copied, so the level does not depend on the configuration staying alive; an empty list falls
  // back to the default record.
  _currentGlassBridgeData =
      config.GlassBridgeDataList().empty() ? GlassBridgeData{} : config.GlassBridgeDataList().front();
  if (engine::Light* light = _levelLight.Get())
    light->color = glm::vec3(_currentGlassBridgeData._lightColorLevel);
  GenerateLevel(_currentGlassBridgeData.CountLine(), _currentGlassBridgeData.MaxOneLine());

  _platforms.clear();
  const std::vector<MainPlatform*> rows = MainPlatforms();
  // Links go both ways: a row learns the panels behind it, then the row before it learns the
  // panels ahead. Both rows must exist for that, so linking waits until the whole bridge is laid.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    MainPlatform* row = rows[i];
    if (i == 0) {
      row->Init(nullptr, nullptr);
    } else {
      MainPlatform* last = rows[i - 1];
      row->Init(last->Left(), last->Right());
      last->InitNext(row->Left(), row->Right());
      if (i == 1) row->ShowText();
    }
    for (Platform* panel : {row->Left(), row->Right()})
      if (panel) _platforms.emplace_back(panel);
  }
  // Panels are stored in row order, left before right, so the front one is the start row's left
  // panel, or its right one if there is no left.
  Platform* start = _platforms.empty() ? nullptr : _platforms.front().Get();
  if (PlayerGlassBridge* player = _player.Get())
    player->Init(inputController, _currentGlassBridgeData, start,
                 {.onSetRowAction = [this](int row) { DisplayProgress(row); },
                  .onEndGameAction = _actions.onEndGameAction});
  for (const auto& bot : _bots)
    if (BotGlassBridge* runner = bot.Get()) runner->Init(start);
  DisplayProgress(0);
}

void LevelController::ClearRows() {
  for (const auto& row : _mainPlatforms)
    if (MainPlatform* r = row.Get()) engine::GameObject::Destroy(&r->GetGameObject());
  _mainPlatforms.clear();
  _platforms.clear();
}

MainPlatform* LevelController::CreateRow(const std::string& templateName, float forward, int index) {
  engine::GameObject* object = engine::Templates::Instantiate(templateName, _spawnPlatform.Get());
  MainPlatform* row = object ? object->GetComponent<MainPlatform>() : nullptr;
  if (!row) {
    engine::Log::Error("Glass bridge: row template '" + templateName + "' makes no row");
    if (object) engine::GameObject::Destroy(object);
    return nullptr;
  }
  object->GetTransform().SetLocalPosition({0.0f, 0.0f, forward});
  object->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  row->SetIndexRow(index);
  _mainPlatforms.emplace_back(row);
  return row;
}

void LevelController::GenerateLevel(int countLine, glm::ivec2 maxOneLine) {
  ClearRows();
  float position = 0.0f;
  CreateRow(_startPlatforms, position, 0);
  bool left = engine::Random::Value() > 0.5f;
  position += kRowSpacing;
  int remaining = std::max(countLine, 0);
  int index = 1;
  // Eight rows with runs of two come out as two on one side, one in between, two on the other
  // side, one in between, then two of the last run, the second laid below the inner loop. Each
  // pass lays at least one row, so the loop ends.
  while (remaining > 0) {
    const std::string& run = left ? _centerLeftPlatforms : _centerRightPlatforms;
    // The upper bound is excluded: {1, 3} draws 1 or 2.
    const int length = engine::Random::Range(maxOneLine.x, maxOneLine.y);
    // A run's rows are laid while at least two rows are left: the last glass row before the
    // finish is always the run's own one, laid below.
    for (int k = 0; k < length; ++k) {
      if (remaining < 2) break;
      CreateRow(run, position, index);
      position += kRowSpacing;
      ++index;
      --remaining;
    }
    CreateRow(remaining >= 2 ? _centerAllPlatforms : run, position, index);
    position += kRowSpacing;
    ++index;
    --remaining;
    left = !left;
  }
  CreateRow(_finishPlatforms, position, index);
  // With 8 rows of glass the finish has index 9 and stands at 18.
  _allRow = index;
  PlaceScenery(position);
}

void LevelController::PlaceScenery(float finishForward) {
  // A finish at 18 puts the wall at 24 and stretches the floor and the side walls to a scale of
  // 13.
  const float back = finishForward + kBackDistance;
  if (engine::Transform* wall = _forwardBack.Get()) {
    glm::vec3 p = wall->LocalPosition();
    p.z = back;
    wall->SetLocalPosition(p);
  }
  for (const auto& stretched : {_floorBack, _rightBack, _leftBack})
    if (engine::Transform* t = stretched.Get()) t->SetLocalScale({1.0f, 1.0f, 1.0f + back * 0.5f});
  // The rails are sized from the stored record, not from the rows laid, so Init must set it before
  // generating: 8 rows give a scale of 10.
  if (engine::Transform* rails = _railsTransform.Get())
    rails->SetLocalScale({1.0f, 1.0f, 1.0f + static_cast<float>(_currentGlassBridgeData.CountLine() + 1)});
}

void LevelController::Started(std::function<void()> onStartAction) {
  if (_started) return;
  _started = true;
  StartRoutine(MiniGameCountdown::Run({
      .showCounter = _actions.showCounter,
      .setText = _actions.setText,
      .onOpening =
          [this] {
            if (_actions.showProgress) _actions.showProgress(true);
            for (const auto& bot : _bots)
              if (BotGlassBridge* runner = bot.Get()) runner->Go();
          },
      .onStart =
          [this, onStartAction = std::move(onStartAction)] {
            // The player's input is switched on by the action passed to Started, moved into this
            // callback because the countdown outlives the call.
            if (_actions.showFinger) _actions.showFinger(true);
            if (onStartAction) onStartAction();
          },
  }));
}

void LevelController::DisplayProgress(int currentStrength) {
  // Row 3 of 9 gives about 0.33. The check keeps a zero row count out of the division, and the
  // clamp keeps listeners within 0 to 1.
  const float progress =
      _allRow > 0 ? std::clamp(static_cast<float>(currentStrength) / static_cast<float>(_allRow), 0.0f, 1.0f)
                  : 0.0f;
  _progressListeners.Notify([progress](carving::IProgressListener& l) { l.OnProgressChange(progress); });
}

std::vector<MainPlatform*> LevelController::MainPlatforms() const {
  // Rows come out in the order they were laid, start first; Init relies on that when it links
  // neighbours.
  std::vector<MainPlatform*> rows;
  for (const auto& row : _mainPlatforms)
    if (MainPlatform* r = row.Get()) rows.push_back(r);
  return rows;
}

std::vector<Platform*> LevelController::Platforms() const {
  std::vector<Platform*> panels;
  for (const auto& panel : _platforms)
    if (Platform* p = panel.Get()) panels.push_back(p);
  return panels;
}

}  // namespace hc::modes::minigames::glassbridge
