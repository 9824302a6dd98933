#include "app/autoplay/AutoCarver.h"

#include <cstdio>

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTree.h"
#include "game/ads/offline/FullScreenAdView.h"
#include "game/ads/offline/OfflineAdsCanvas.h"
#include "game/carving/CookieModel.h"
#include "game/carving/CookiePart.h"
#include "game/carving/level/LevelController.h"
#include "game/carving/tools/InputsController.h"
#include "game/profile/DataManager.h"
#include "game/ui/screens/GUIController.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::app {
namespace {
float SegmentDistance(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
  p.y = a.y = b.y = 0.0f;
  const glm::vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}
}  // namespace

bool AutoCarver::PressScreenButton(const std::string& screenName, const std::string& field) {
  ui::GUIController* screens = ui::GUIController::Current();
  // Screens not made yet show nothing to press; looking one up would make them all, ahead of the
  // game's own time for it.
  ui::GUIScreen* screen = screens && screens->HasScreens() ? screens->FoundScreenByName(screenName) : nullptr;
  if (!screen || !screen->IsShowed() || !screen->GetGameObject().ActiveInHierarchy() ||
      screen->IsEffectRunning())
    return false;
  for (const ui::ScreenButton& entry : screen->Buttons()) {
    if (entry.name != field || !entry.button) continue;
    hc::engine::Button& button = *entry.button;
    // As a player sees it: on screen, switched on, and faded in all the way.
    if (!button.GetGameObject().ActiveInHierarchy() || !button.IsInteractable() ||
        hc::engine::CanvasGroup::EffectOn(button.GetGameObject()).alpha < 0.99f)
      return false;
    hc::engine::EventSystem* events = hc::engine::EventSystem::Current();
    if (!events || !events->ClickObject(button.GetGameObject(), hc::engine::Application::ScreenWidth(),
                                        hc::engine::Application::ScreenHeight()))
      return false;
    // Not a pointer event: a recording of the run keeps the press as the script line it is.
    if (auto* recorder = hc::engine::InputRecorder::Current())
      recorder->Note("click " + screenName + "/" + field);
    return true;
  }
  return false;
}

bool AutoCarver::PressRewardButton() {
  // The screens between levels, the way a player who wants the next level gets through them: a
  // new place is admired, a full skin bar given up (a video would hold the run up), one free
  // card picked and the video card declined.
  static constexpr std::pair<const char*, const char*> kButtons[] = {
      {"ScreenUnlockWallpaper", "continueButton"}, {"ScreenUnlockCookieSkins", "nextButton"},
      {"ScreenUnlockCookieSkins", "skipButton"},   {"ScreenCardBonus", "card1"},
      {"ScreenCardBonus", "nextButton"},           {"ScreenCardBonus", "endButton"}};
  for (const auto& [screen, field] : kButtons)
    if (PressScreenButton(screen, field)) return true;
  return false;
}

bool AutoCarver::CloseFullScreenAd() {
  // Ads are drawn on their own canvas: looking there, not through every component of the scene,
  // which every frame was half of what a carving frame cost this run.
  auto* canvas = ads::offline::OfflineAdsCanvas::Current();
  auto* ad =
      canvas ? canvas->GetGameObject().GetComponentInChildren<ads::offline::FullScreenAdView>() : nullptr;
  if (!ad) return false;
  Release();
  // As a player: an interstitial is closed once its close button is up; a rewarded video is
  // watched until it has paid, then left. One tap per ad, on the button, through the pointer, so
  // a recording of the run replays it.
  const bool done = ad->IsRewarded() ? ad->Earned() : ad->CanClose();
  if (!done || _adTapped.Get() == ad) return true;
  const char* name = ad->IsRewarded() ? ads::offline::FullScreenAdView::kContinueButton
                                      : ads::offline::FullScreenAdView::kCloseButton;
  hc::engine::GameObject* button = hc::engine::GameObject::Find(name);
  auto* input = hc::engine::InputSystem::Current();
  if (!button || !input) return true;
  const glm::vec2 at = hc::engine::UiFactory::Rect(*button).ScreenCenter();
  input->Inject(hc::engine::InputEvent::Down(at));
  input->Inject(hc::engine::InputEvent::Up(at));
  _adTapped.Reset(ad);
  return true;
}

void AutoCarver::Plan(carving::CookieModel& cookie) {
  _plan.clear();
  _inner.clear();
  // The tool lands where the pointer ray meets the carving surface, a little below the pieces'
  // centres; aim in that plane so the perspective doesn't shift every stroke toward the camera.
  float surface = 0.0f;
  if (auto* carvingSurface = cookie.GetTransform().Find("CarvingSurface"))
    surface = carvingSurface->Position().y + 0.01f;
  std::vector<const carving::CookiePart*> outer;
  for (const carving::CookiePart* part : cookie.PartsObject()) {
    if (part->IsEnterPart())
      _inner.push_back(part->GetTransform().Position());
    else
      outer.push_back(part);
  }
  std::vector<glm::vec2> flat;
  flat.reserve(_inner.size());
  for (const glm::vec3& in : _inner) flat.emplace_back(in.x, in.z);
  ResetGridFor(_innerGrid, flat);
  for (size_t k = 0; k < flat.size(); ++k) _innerGrid.Insert(static_cast<int>(k), flat[k]);
  // Aim at each plate piece from the side away from the figure: of a few points within reach of
  // the piece, the one farthest from every figure piece, if it is far enough.
  const float reach = kSafety - 0.01f;
  for (const carving::CookiePart* part : outer) {
    glm::vec3 centre = part->GetTransform().Position();
    centre.y = surface;
    glm::vec3 best = centre;
    float bestClearance = Clearance(centre);
    for (int k = 0; k < 24 && bestClearance < kSafety * 1.5f; ++k) {
      const float a = 6.2831853f * static_cast<float>(k % 12) / 12.0f;
      const float r = reach * (k < 12 ? 0.5f : 0.85f);
      const glm::vec3 at = centre + glm::vec3(std::cos(a) * r, 0.0f, std::sin(a) * r);
      const float clearance = Clearance(at);
      if (clearance > bestClearance) best = at, bestClearance = clearance;
    }
    if (bestClearance >= kSafety) _plan.push_back({part, best});
  }
  OrderNearestFirst();
  _next = 0;
}

void AutoCarver::OrderNearestFirst() {
  // Greedy nearest-neighbour order keeps the strokes short and mostly connected: each step takes
  // the nearest target left, the earliest in the list on a tie, and swaps it into place. The grid
  // finds that target without measuring to all of them, which at level start was most of a frame.
  const size_t n = _plan.size();
  std::vector<glm::vec2> flat(n);
  for (size_t k = 0; k < n; ++k) flat[k] = {_plan[k].point.x, _plan[k].point.z};
  PlaneGrid grid;
  ResetGridFor(grid, flat);
  for (size_t k = 0; k < n; ++k) grid.Insert(static_cast<int>(k), flat[k]);
  std::vector<size_t> slot(n), place(n);  // which target is at each place, and where each target is
  for (size_t k = 0; k < n; ++k) slot[k] = place[k] = k;
  glm::vec3 at = _needle;
  for (size_t i = 0; i < n; ++i) {
    int pick = -1;
    float best = std::numeric_limits<float>::max();
    grid.Search(
        {at.x, at.z},
        [&](int id) {
          const float d = glm::distance(at, _plan[static_cast<size_t>(id)].point);
          if (d < best || (d == best && place[static_cast<size_t>(id)] < place[static_cast<size_t>(pick)]))
            best = d, pick = id;
        },
        [&](float unvisitedFrom) { return pick >= 0 && best < unvisitedFrom; });
    const size_t from = place[static_cast<size_t>(pick)];
    std::swap(slot[i], slot[from]);
    place[slot[i]] = i;
    place[slot[from]] = from;
    grid.Remove(pick, flat[static_cast<size_t>(pick)]);
    at = _plan[static_cast<size_t>(pick)].point;
  }
  std::vector<Target> ordered;
  ordered.reserve(n);
  for (size_t k = 0; k < n; ++k) ordered.push_back(_plan[slot[k]]);
  _plan = std::move(ordered);
}

void AutoCarver::ResetGridFor(PlaneGrid& grid, const std::vector<glm::vec2>& points) {
  glm::vec2 lo(0.0f), hi(0.0f);
  if (!points.empty()) lo = hi = points.front();
  for (const glm::vec2& p : points) lo = glm::min(lo, p), hi = glm::max(hi, p);
  grid.Reset(kSafety, lo, hi);
}

float AutoCarver::Clearance(const glm::vec3& at) const {
  float nearest = std::numeric_limits<float>::max();
  const glm::vec2 from(at.x, at.z);
  _innerGrid.Search(
      from,
      [&](int id) {
        const glm::vec3& in = _inner[static_cast<size_t>(id)];
        nearest = std::min(nearest, glm::distance(glm::vec2(in.x, in.z), from));
      },
      [&](float unvisitedFrom) { return nearest <= unvisitedFrom; });
  return nearest;
}

bool AutoCarver::SegmentIsSafe(const glm::vec3& a, const glm::vec3& b) const {
  for (const glm::vec3& in : _inner)
    if (SegmentDistance(in, a, b) < kSafety) return false;
  return true;
}

void AutoCarver::Press(const glm::vec3& world, bool down) {
  auto* input = hc::engine::InputSystem::Current();
  auto* inputs = hc::engine::FindObjectOfType<carving::InputsController>();
  hc::engine::Camera* camera = inputs ? inputs->_camera.Get() : nullptr;
  if (!input || !camera) return;
  // The controller adds the finger offset to the pointer; aim that much short of the target.
  const glm::vec3 screen = camera->WorldToScreenPoint(world);
  const glm::vec2 pointer = glm::vec2(screen) - glm::vec2(inputs->_offsetVector3) * inputs->Multi();
  input->Inject(down ? hc::engine::InputEvent::Down(pointer) : hc::engine::InputEvent::Move(pointer));
  _needle = world;
}

void AutoCarver::Release() {
  if (!_pressed) return;
  if (auto* input = hc::engine::InputSystem::Current())
    input->Inject(hc::engine::InputEvent::Up(input->PointerPosition()));
  _pressed = false;
}

bool AutoCarver::SawProgress(carving::CookieModel* cookie) {
  int broken = 0;
  if (cookie)
    for (const carving::CookiePart* part : cookie->PartsObject()) broken += part->IsBroken() ? 1 : 0;
  const bool progress = _won != _wonSeen || cookie != _cookieSeen.Get() || broken != _brokenSeen;
  _wonSeen = _won;
  _cookieSeen.Reset(cookie);
  _brokenSeen = broken;
  return progress;
}

std::string AutoCarver::LevelName() {
  if (!profile::DataManager::IsAwake()) return "the level";
  return "level " + std::to_string(profile::DataManager::Instance().LastLevel() + 1);
}

std::string AutoCarver::CookieName(const carving::CookieModel& cookie) {
  // The level's own name for it: the built object carries the template's name plus a suffix.
  if (auto* level = hc::engine::FindObjectOfType<carving::LevelController>();
      level && level->CurrentCookieModel() == &cookie)
    return level->GetLevelData().CookieModel();
  return cookie.GetGameObject().Name();
}

std::string AutoCarver::Stalled(const carving::CookieModel* cookie, bool playable) const {
  const std::string frames = std::to_string(kPatienceFrames) + " frames";
  if (!profile::DataManager::IsAwake()) return "the profile was not read within " + frames;
  const std::string level = LevelName();
  if (!playable)
    return level + " did not become playable within " + frames + " (no level list or no cookie?)";
  if (!cookie) return level + " has no cookie";
  return "no piece of " + level + " (" + CookieName(*cookie) + ") broke in " + frames;
}

void AutoCarver::GiveUp(const std::string& why) {
  _failure = why;
  Release();
  std::fprintf(stderr, "honeycomb: autoplay gave up: %s\n", why.c_str());
  hc::engine::Application::Fail(kGaveUpExitCode);
}

bool AutoCarver::CloseAdOnScreen() {
  auto* canvas = ads::offline::OfflineAdsCanvas::Current();
  auto* ad = canvas ? canvas->FullScreen() : nullptr;
  if (!ad) return false;
  Release();
  if (!ad->CanClose()) return true;
  auto* input = hc::engine::InputSystem::Current();
  auto* close = hc::engine::GameObject::Find(ads::offline::FullScreenAdView::kCloseButton);
  auto* rect = close ? close->GetComponent<hc::engine::RectTransform>() : nullptr;
  if (!input || !rect) return true;
  hc::engine::UiTree::Layout(hc::engine::Application::ScreenWidth(), hc::engine::Application::ScreenHeight());
  const glm::vec2 at = rect->ScreenCenter();
  input->Inject(hc::engine::InputEvent::Move(at));
  input->Inject(hc::engine::InputEvent::Down(at));
  input->Inject(hc::engine::InputEvent::Up(at));
  return true;
}

void AutoCarver::OnFrameBegin() {
  if (GaveUp()) return;
  // An interstitial between levels is closed as a player closes it, once its close button is up.
  if (CloseAdOnScreen()) return;
  auto* inputs = hc::engine::FindObjectOfType<carving::InputsController>();
  auto* cookie = hc::engine::FindObjectOfType<carving::CookieModel>();
  const bool playable = inputs && inputs->IsInit();
  if (playable && cookie && cookie->PartsObject().empty()) {
    GiveUp(LevelName() + " can't be built: " + CookieName(*cookie) + " has no pieces");
    return;
  }
  // A full-screen ad covers the game (and stops its clock) until the player is done with it.
  if (CloseFullScreenAd()) {
    Release();
    _framesWithoutProgress = 0;
    return;
  }
  _framesWithoutProgress = SawProgress(cookie) ? 0 : _framesWithoutProgress + 1;
  if (_framesWithoutProgress > kPatienceFrames) {
    GiveUp(Stalled(cookie, playable));
    return;
  }
  if (!profile::DataManager::IsAwake()) return;
  // A visit that opens with the menu: put off a review prompt, close a holiday's announcement,
  // take the day's reward, and play.
  if (PressScreenButton("ScreenReview", "laterButton") ||
      PressScreenButton("ScreenMessageHalloweenMode", "closeButton") ||
      PressScreenButton("ScreenMessageChristmasMode", "closeButton") ||
      PressScreenButton("ScreenDailyRewards", "claimButton") ||
      PressScreenButton("ScreenMenu", "playButton")) {
    Release();
    _framesWithoutProgress = 0;
    return;
  }
  const int level = profile::DataManager::Instance().LastLevel();
  // Count from the first level actually played: the profile is read a frame after start-up.
  if (_startLevel < 0) {
    if (!inputs || !inputs->IsInit()) {
      // A visit may open with the card bonus before any level is in play.
      if (PressRewardButton()) _framesWithoutProgress = 0;
      return;
    }
    _startLevel = level;
  }
  _won = level - _startLevel;
  if (_won >= _levels) {
    Release();
    hc::engine::Application::Quit();
    return;
  }
  if (!inputs || !cookie || !inputs->IsInit() || !inputs->IsEnableInput()) {
    Release();
    // The level is over: go on through its result screen the way a player does, by pressing
    // next on the win screen, or playing the level again from the fail screen.
    if (PressScreenButton("ScreenWin", "nextButton") || PressScreenButton("ScreenFail", "restartButton") ||
        PressRewardButton())
      _framesWithoutProgress = 0;
    return;
  }
  if (_cookie.Get() != cookie) {
    _cookie.Reset(cookie);
    Release();
    Plan(*cookie);
  }
  while (_next < _plan.size() && _plan[_next].part->IsBroken()) ++_next;
  if (_next >= _plan.size()) {
    // Everything safe is gone and the level goes on: take what is left, closest first.
    Release();
    Plan(*cookie);
    std::erase_if(_plan, [](const Target& t) { return t.part->IsBroken(); });
    if (_plan.empty()) return;
  }
  const glm::vec3 target = _plan[_next].point;
  if (!_pressed || !SegmentIsSafe(_needle, target)) {
    // Lift, move over the next piece and press there.
    Release();
    Press(target, true);
    _pressed = true;
    return;
  }
  const float step = kDragSpeed * std::max(hc::engine::Time::UnscaledDeltaTime(), 1.0f / 120.0f);
  const glm::vec3 delta = target - _needle;
  const float length = glm::length(delta);
  Press(length <= step ? target : _needle + delta * (step / length), false);
}

}  // namespace hc::app
