/*
 * Runs the race between two copies of one cookie, the player's and the opponent's. Init draws the
 * tier, the level and the reward and builds both cookies, whose callbacks come back to EndPlayer
 * and EndBot: a win ends the race through _endLevel, a loss only has that side's cookie rebuilt
 * after a wait. StartBot, which needs the cookie and tier from Init, queues the planning, and each
 * Visit queues the next one, so moves are decided as they come due. FixedUpdate feeds all the step
 * queues from one clock.
 */
#include "game/modes/battle/LevelController.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SaturatingCast.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/carving/CookiePart.h"
#include "game/core/GameManager.h"
#include "game/modes/battle/NeedleToolBot.h"
#include "game/profile/DataManager.h"
#include "game/util/UtilityZT.h"

namespace hc::modes::battle {

// Climbs while the next tier's _countWinToNext is reached and stops at the first that is not, so
// the list has to be in rising order. With thresholds 0, 3 and 10, five wins give tier 1. The
// first tier's own threshold is not read. An empty list also gives 0, so Init tests for that
// before it uses the index.
int LevelController::ChooseTier(const std::vector<BattleBotData>& tiers, int countCompleteBattle) {
  int tier = 0;
  while (tier + 1 < static_cast<int>(tiers.size()) &&
         countCompleteBattle >= tiers[static_cast<size_t>(tier + 1)]._countWinToNext)
    ++tier;
  return tier;
}

// Takes the front of a shuffled list of all indices; -1 tells Init that there is nothing to choose
// from.
int LevelController::ChooseLevel(int levelCount) {
  if (levelCount <= 0) return -1;
  std::vector<int> indices(static_cast<size_t>(levelCount));
  std::iota(indices.begin(), indices.end(), 0);
  for (int i = 0; i < 5; ++i) util::UtilityZT::Shuffle(indices);
  const int index = indices.front();
  return index >= 0 && index < levelCount ? index : engine::Random::Range(0, levelCount);
}

// The top of the range is not drawn: (10, 20) gives 10 to 19. Equal or reversed ends give x
// without a draw.
int LevelController::DrawReward(glm::ivec2 rewardWin) {
  return rewardWin.y > rewardWin.x ? engine::Random::Range(rewardWin.x, rewardWin.y) : rewardWin.x;
}

// Zero outside the Game state, which FixedUpdate takes as the sign to advance nothing.
float LevelController::BattleDeltaTime() {
  if (core::GameManager::Instance().CurrentStateGame() != base::StateGameEnum::Game) return 0.0f;
  return engine::Time::DeltaTime();  // the fixed step, inside FixedUpdate
}

// Init binds the same two queues again, so they have their targets whichever of the two runs
// first. Binding leaves queued steps alone.
void LevelController::Start() {
  _botSteps.Bind(Carrier(), _botNeedleTool.Get());
  _resetSteps.Bind(Carrier(), _botNeedleTool.Get());
}

void LevelController::Init(const LevelConfig& levelConfig, const BattleConfig& battleConfig,
                           Callbacks callbacks) {
  // The callbacks are stored before a cookie is made, because GenerateLevel calls the skin
  // callback and hands the pool callbacks on to the new cookie.
  OnEndGameAction = std::move(callbacks.onEndGameAction);
  OnSetSkinMaterialAction = std::move(callbacks.onSetSkinMaterialAction);
  OnUpdateCookieSkinMaterialAction = std::move(callbacks.onUpdateCookieSkinMaterialAction);
  OnDestroyPoolAction = std::move(callbacks.onDestroyPoolAction);
  OnSpawnPoolFunc = std::move(callbacks.onSpawnPoolFunc);
  OnGetValueUpgradeFunc = std::move(callbacks.onGetValueUpgradeFunc);
  _endLevel = false;
  _levelConfig = levelConfig;
  _botSteps.Bind(Carrier(), _botNeedleTool.Get());
  _resetSteps.Bind(Carrier(), _botNeedleTool.Get());

  const auto& tiers = battleConfig.BattleBotDataset();
  // This return and the one for an empty level list leave the race without cookies; PlanBot then
  // finds none and plans nothing.
  if (tiers.empty()) {
    engine::Log::Error("Battle configuration has no opponent tier");
    return;
  }
  _currentTier =
      ChooseTier(tiers, profile::DataManager::Instance().PlayerData().BattleModeData.CountCompleteBattle);
  _battleBotData = tiers[static_cast<size_t>(_currentTier)];

  const int index = ChooseLevel(static_cast<int>(_levelConfig._levelsData.size()));
  if (index < 0) {
    engine::Log::Error("Battle level list has no levels");
    return;
  }
  _currentIndexLevel = index;
  _levelData = _levelConfig._levelsData[static_cast<size_t>(index)];

  CalculateChangeError();
  CalculateAddMoney();
  GenerateLevel();
  GenerateBotLevel();
  LevelReward = DrawReward(_battleBotData._rewardWin);
  GenerateSettingBot();
  // Read before the opponent has moved, as the place BotResetTool brings the carrier back to after
  // each lost attempt.
  if (engine::Transform* carrier = Carrier()) _defaultBotToolPosition = carrier->Position();
}

void LevelController::InitActions(std::function<void()> onActivateInputAction,
                                  std::function<void()> onDisableInputAction) {
  OnActivateInputAction = std::move(onActivateInputAction);
  OnDisableInputAction = std::move(onDisableInputAction);
}

// Serves Init and every rebuild after a loss. _levelData stays the same, so a new attempt gets the
// same cookie and thresholds. During a rebuild _isRegenerate is still set, so progress the cookie
// reports from its own Init is not shown.
void LevelController::GenerateLevel() {
  engine::GameObject* made = engine::Templates::Instantiate(_levelData._cookieModel, _worldTransform);
  carving::CookieModel* cookie = made ? made->GetComponent<carving::CookieModel>() : nullptr;
  if (!cookie) {
    engine::Log::Error("Cookie template has no cookie: " + _levelData._cookieModel);
    return;
  }
  _currentCookieModel.Reset(cookie);
  cookie->Init({.onEndGameAction = [this](bool win) { EndPlayer(win); },
                .onGenerateMoneyAction = nullptr,  // no money while racing
                .onDestroyPoolAction = OnDestroyPoolAction,
                .onSpawnPoolFunc = OnSpawnPoolFunc,
                .onProgressAction = [this](float current, float total) { DisplayProgress(current, total); },
                .onGetUpgradeHelperChanceErrorFunc = [this] { return HelperChanceError(); }},
               _levelData._winPercent, _levelData._lossPercent);
  if (OnSetSkinMaterialAction) OnSetSkinMaterialAction(cookie->MaterialPathConfig());
}

void LevelController::GenerateBotLevel() {
  engine::GameObject* made = engine::Templates::Instantiate(_levelData._cookieModel, _worldBotTransform);
  carving::CookieModel* cookie = made ? made->GetComponent<carving::CookieModel>() : nullptr;
  if (!cookie) {
    engine::Log::Error("Cookie template has no cookie: " + _levelData._cookieModel);
    return;
  }
  _botCookieModel.Reset(cookie);
  cookie->_hitFeedback = false;
  // Only this copy's figure pieces go to _botFigureLayer; the player's copy keeps the layers of
  // its template.
  for (carving::CookiePart* part : cookie->PartsObject())
    if (part->IsEnterPart()) part->GetGameObject().SetLayer(_botFigureLayer);
  // The thresholds are those of the player's cookie, but the error chance helper is a constant 0,
  // so the player's upgrade gives the opponent nothing.
  cookie->Init(
      {.onEndGameAction = [this](bool win) { EndBot(win); },
       .onGenerateMoneyAction = nullptr,
       .onDestroyPoolAction = OnDestroyPoolAction,
       .onSpawnPoolFunc = OnSpawnPoolFunc,
       .onProgressAction = [this](float current, float total) { DisplayBotProgress(current, total); },
       .onGetUpgradeHelperChanceErrorFunc = [] { return 0.0f; }},
      _levelData._winPercent, _levelData._lossPercent);
}

void LevelController::EndPlayer(bool isWin) {
  if (_endLevel) return;
  if (!isWin) {
    RegenerateLevel();
    return;
  }
  // Set before the callback, so a result from either cookie that arrives while it runs is ignored.
  _endLevel = true;
  StopBot();
  if (OnEndGameAction) OnEndGameAction(true);
}

// The mirror of EndPlayer: the opponent's win is reported as false, the player's loss of the race.
void LevelController::EndBot(bool isWin) {
  if (_endLevel) return;
  if (!isWin) {
    RegenerateBotLevel();
    return;
  }
  _endLevel = true;
  StopBot();
  if (OnEndGameAction) OnEndGameAction(false);
}

void LevelController::RegenerateLevel() {
  // A broken cookie may report its loss again before it is replaced; the flag keeps that from
  // starting the wait over.
  if (_isRegenerate) return;
  _isRegenerate = true;
  if (OnDisableInputAction) OnDisableInputAction();
  // Sent to the listeners directly, since DisplayProgress drops everything while _isRegenerate is
  // set.
  _progressListeners.Notify([](base::IProgressListener& l) { l.OnProgressChange(0.0f); });
  _regenerateSteps.Clear();
  _regenerateSteps.Wait(_timeRegenerate);
  _regenerateSteps.Call([this] {
    if (carving::CookieModel* cookie = _currentCookieModel.Get())
      engine::GameObject::Destroy(&cookie->GetGameObject());
    _currentCookieModel.Reset();
    GenerateLevel();
    // Cleared first: the input the action turns on belongs to the new cookie.
    _isRegenerate = false;
    // When the race was decided during the wait, the input stays off.
    if (!_endLevel && OnActivateInputAction) OnActivateInputAction();
  });
}

// Can be reached from a step of _botSteps itself, through FailureReached or a touch, and StopBot
// then empties the queue that is running the call. The wait for the new cookie therefore sits in a
// queue of its own, which StopBot does not clear.
void LevelController::RegenerateBotLevel() {
  if (_isBotRegenerate) return;
  _isBotRegenerate = true;
  StopBot();
  BotResetTool();
  _progressBotListeners.Notify([](base::IProgressListener& l) { l.OnProgressChange(0.0f); });
  _regenerateBotSteps.Clear();
  _regenerateBotSteps.Wait(_timeRegenerate);
  _regenerateBotSteps.Call([this] {
    if (carving::CookieModel* cookie = _botCookieModel.Get())
      engine::GameObject::Destroy(&cookie->GetGameObject());
    _botCookieModel.Reset();
    GenerateBotLevel();
    _isBotRegenerate = false;
    // A race decided or given up meanwhile gets no new attempt.
    if (!_endLevel && _isPlayTimer) StartBot();
  });
}

// The needle is lifted at once, and the carrier glides home after kResetDelay. The way home has
// its own queue because _botSteps has just been cleared and gets no time once the timer is
// stopped.
void LevelController::BotResetTool() {
  _resetSteps.Clear();
  if (NeedleToolBot* needle = _botNeedleTool.Get()) {
    needle->Stop();
    needle->OffTool();
  }
  _resetSteps.Wait(kResetDelay);
  _resetSteps.Move(_defaultBotToolPosition, kResetMoveTime);
}

void LevelController::SetSkinCookie() {
  carving::CookieModel* cookie = _currentCookieModel.Get();
  // The first piece stands for the whole cookie here: its material is the one passed to the
  // callback. If it has none, the effects are still initialised.
  if (!cookie || cookie->PartsObject().empty()) return;
  if (engine::Material* material = cookie->PartsObject().front()->OnGetMaterial())
    if (OnUpdateCookieSkinMaterialAction) OnUpdateCookieSkinMaterialAction(material);
  cookie->InitEffects();
}

namespace {
// The carved share measured against the share needed to win. With 80 of 200 left and a win at 80
// percent, 0.6 / 0.8 shows 0.75. The value reaches 1 at the win threshold and can go past it, here
// up to 1.25, so listeners must cope with more than 1. `winPercent` must not be zero.
float Shown(float currentStrength, float strength, float winPercent) {
  const float progress = 1.0f - std::clamp(currentStrength / strength, 0.0f, 1.0f);
  return progress / (winPercent / 100.0f);
}
}  // namespace

void LevelController::DisplayProgress(float currentStrength, float strength) {
  // A late report from the broken cookie would otherwise overwrite the zero that RegenerateLevel
  // has just shown.
  if (_isRegenerate) return;
  const float shown = Shown(currentStrength, strength, _levelData._winPercent);
  _progressListeners.Notify([shown](base::IProgressListener& l) { l.OnProgressChange(shown); });
}

void LevelController::DisplayBotProgress(float currentStrength, float strength) {
  if (_isBotRegenerate) return;
  const float shown = Shown(currentStrength, strength, _levelData._winPercent);
  _progressBotListeners.Notify([shown](base::IProgressListener& l) { l.OnProgressChange(shown); });
}

void LevelController::OnChangeProgressListener(base::IProgressListener* listener, bool isAdd) {
  _progressListeners.Change(listener, isAdd);
}

// What these listeners receive is the opponent's progress, not a time.
void LevelController::OnChangeTimeLevelListener(base::IProgressListener* listener, bool isAdd) {
  _progressBotListeners.Change(listener, isAdd);
}

// Runs in Init and again in PlanBot before each plan, so the values an attempt follows are those
// of its own draw.
void LevelController::GenerateSettingBot() {
  const BotPlan::Settings settings = BotPlan::DrawSettings(_battleBotData);
  _timerLevelBot = _timer = settings.timerLevelBot;
  _timeFailBot = settings.timeFailBot;
}

void LevelController::StartBot() {
  StopBot();
  _isPlayTimer = true;
  // The way home and the opponent's moves steer the same carrier; a reset still under way would
  // pull it off its course.
  _resetSteps.Clear();
  _botSteps.WaitFrame();
  _botSteps.Call([this] { PlanBot(); });
}

// Leaves _isPlayTimer alone. That is how RegenerateBotLevel can tell, after its wait, a race still
// running from one given up through StopTimer.
void LevelController::StopBot() {
  _botSteps.Clear();
  _resultList.clear();
  _visited = 0;
}

void LevelController::StopTimer() {
  _isPlayTimer = false;
  StopBot();
}

void LevelController::PlanBot() {
  carving::CookieModel* cookie = _botCookieModel.Get();
  if (!cookie) return;
  std::vector<BotPlan::Piece> pieces;
  pieces.reserve(cookie->PartsObject().size());
  for (carving::CookiePart* part : cookie->PartsObject()) {
    // Passing over the figure must not break it; only the planned failure is let through.
    if (part->IsEnterPart()) part->InitialBattle(true);
    // No part is skipped, so an index into `pieces` is also an index into PartsObject, which the
    // lookup of the plan's order below relies on.
    pieces.push_back({part->GetTransform().Position(), part->IsEnterPart()});
  }
  GenerateSettingBot();
  _plan.Build(pieces, cookie->GetTransform().Position(), {_timer, _timeFailBot});
  _numberFail = _plan.NumberFail();
  _resultList.clear();
  for (int index : _plan.Order()) _resultList.emplace_back(cookie->PartsObject()[static_cast<size_t>(index)]);
  if (_resultList.empty()) {
    engine::Log::Warning("The opponent's cookie has no plate pieces to carve");
    return;
  }
  // A total of 60 s over 30 plate pieces gives 2 s a move, whatever its distance. The needle waits
  // come on top of that.
  const float move = _plan.TimePerMove();
  _visited = 1;
  // Lifted for the way to the first piece, so that nothing is carved before the order begins.
  _botSteps.Needle(false);
  _botSteps.Move(_resultList.front()->GetTransform().Position(), move);
  _botSteps.Needle(true);
  _botSteps.Wait(kNeedleWait);
  TouchWhenThere(_resultList.front());
  // Queued rather than called, because Visit sweeps from where the carrier stands, and that must
  // be the first piece by then.
  _botSteps.Call([this] { Visit(1); });
}

void LevelController::TouchWhenThere(engine::Handle<carving::CookiePart> part) {
  _botSteps.Call([this, part] {
    // The needle stands on the piece it went to. A physics step whose sweep took the needle past
    // several pieces at once (a fast opponent, a slow frame) may have cut that corner: the piece
    // under the needle is touched as its trigger would have touched it.
    carving::CookiePart* piece = part.Get();
    NeedleToolBot* needle = _botNeedleTool.Get();
    // A piece its trigger has already broken takes no second hit, and a lifted needle touches
    // nothing. The handle covers a piece that is gone by the time the step runs.
    if (!piece || piece->IsBroken() || !needle || !needle->IsDown()) return;
    piece->GetDamage(piece->GetTransform(), piece->GetTransform().Position());
  });
}

void LevelController::Visit(size_t entry) {
  if (entry >= _resultList.size()) return;  // done; the pieces it missed stay
  carving::CookiePart* part = _resultList[entry].Get();
  // A piece that is gone ends the attempt's chain here, since nothing further is queued.
  if (!part) return;
  _visited = static_cast<int>(entry) + 1;
  const float move = _plan.TimePerMove();
  glm::vec3 target = part->GetTransform().Position();
  // A figure piece gets into the order only as the planned failure. Its protection from PlanBot is
  // taken off for this one piece, and no further Visit is queued, so the attempt ends with it.
  if (part->IsEnterPart()) {
    part->InitialBattle(false);
    _botSteps.Move(target, move);
    TouchWhenThere(_resultList[entry]);
    _botSteps.Wait(kFailureSettle);
    _botSteps.Call([this] { FailureReached(); });
    return;
  }
  bool hop = false;
  const glm::vec3 from = Carrier() ? Carrier()->Position() : target;
  const glm::vec3 way = target - from;
  const float distance = glm::length(way);
  std::optional<engine::RaycastHit> hit;
  // Skips the sweep when the carrier already stands on its target, where the direction would be a
  // division by zero.
  if (distance > 0.0f)
    hit = engine::Physics::SphereCast(from, _radiusTool, way / distance, distance, _layerMask,
                                      engine::QueryTriggers::Collide);
  // A line a move: only built when someone reads it.
  const bool logging = engine::Log::Wants(engine::LogLevel::Info);
  if (!hit || !hit->collider) {
    if (logging) engine::Log::Info("Path is clear. The object can reach the target.");
  } else {
    engine::GameObject& blocker = hit->collider->GetGameObject();
    if (logging) engine::Log::Info("Blocked by: " + blocker.Name());
    const auto* piece = blocker.GetComponent<carving::CookiePart>();
    // A figure piece in the way is hopped over with the needle up, at the cost of two more needle
    // waits. Anything else shortens the move to the point of contact, and the order still goes on
    // to the next entry.
    if (piece && piece->IsEnterPart())
      hop = true;
    else
      target = hit->point;
  }
  if (hop) {
    _botSteps.Needle(false);
    _botSteps.Wait(kNeedleWait);
    _botSteps.Move(target, move);
    _botSteps.Needle(true);
    _botSteps.Wait(kNeedleWait);
  } else {
    _botSteps.Move(target, move);
  }
  // A move cut short by something on the way ends beside its piece, not on it.
  if (target == part->GetTransform().Position()) TouchWhenThere(_resultList[entry]);
  // The next entry is decided only after this move has ended, so its sweep starts from the
  // carrier's new position.
  _botSteps.Call([this, entry] { Visit(entry + 1); });
}

// If the broken piece did end the attempt, StopBot has already dropped this step from the queue,
// so it runs when the cookie let the attempt go on.
void LevelController::FailureReached() {
  // The needle broke a figure piece on purpose. A cookie whose loss threshold takes more than one
  // piece has not called the attempt off by itself; the opponent gives this cookie up all the same.
  if (!_endLevel && !_isBotRegenerate) RegenerateBotLevel();
}

void LevelController::WinLevel() {
  for (engine::GameObject* effect : _effectsWinTransform)
    if (effect) effect->SetActive(true);
  if (!_effectsAudioClip.empty()) engine::Sound::PlayEffect(_effectsAudioClip);
}

// Without the callback the helper keeps the value it had.
void LevelController::CalculateChangeError() {
  if (OnGetValueUpgradeFunc)
    _helperChanceError = OnGetValueUpgradeFunc(profile::TypeUpgradeEnum::ChanceError);
}

void LevelController::CalculateAddMoney() {
  // Read as everywhere, though no money is paid while racing.
  if (OnGetValueUpgradeFunc)
    _helperAddMoney = engine::SaturatingCast<int>(OnGetValueUpgradeFunc(profile::TypeUpgradeEnum::Money));
}

void LevelController::FixedUpdate() {
  const float dt = BattleDeltaTime();
  if (!(dt > 0.0f)) return;
  if (NeedleToolBot* needle = _botNeedleTool.Get()) needle->Advance(dt);
  _resetSteps.Advance(dt);
  _regenerateSteps.Advance(dt);
  // Comes before _botSteps, so an attempt started here spends its waiting frame in this same step
  // and is planned in the next one.
  _regenerateBotSteps.Advance(dt);
  // The flag holds back only the opponent's carving; the way home and both rebuilds still run to
  // their end after StopTimer.
  if (_isPlayTimer) _botSteps.Advance(dt);
}

}  // namespace hc::modes::battle
