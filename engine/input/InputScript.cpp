#include "engine/input/InputScript.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <set>
#include <sstream>

#include <glm/common.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace hc::engine {
namespace {

std::map<std::string, InputScript::Command>& Registry() {
  static std::map<std::string, InputScript::Command> commands;
  return commands;
}

const std::set<std::string>& BuiltIns() {
  static const std::set<std::string> names = {"wait", "frames", "down", "move", "up",
                                              "drag", "key",    "text", "quit"};
  return names;
}

bool ParseNumber(const std::string& word, double& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  out = std::strtod(word.c_str(), &end);
  return end == word.c_str() + word.size() && std::isfinite(out);
}

bool ParsePoint(const std::vector<std::string>& w, std::size_t at, glm::vec2& out) {
  double x = 0, y = 0;
  if (w.size() < at + 2 || !ParseNumber(w[at], x) || !ParseNumber(w[at + 1], y)) return false;
  out = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

double Now() {
  return Engine::Current().Clock().realtimeSinceStartup;
}

}  // namespace

void InputScript::RegisterCommand(const std::string& name, Command handler) {
  if (BuiltIns().count(name)) {
    Log::Error("InputScript: '" + name + "' is a built-in command and cannot be replaced");
    return;
  }
  Registry()[name] = std::move(handler);
}

void InputScript::UnregisterCommand(const std::string& name) {
  Registry().erase(name);
}

bool InputScript::LoadFile(const std::string& path) {
  const auto text = FileSystem::ReadFile(path);
  if (!text) {
    Log::Error("InputScript: cannot read the script '" + path + "'");
    return false;
  }
  LoadText(*text, path);
  return true;
}

void InputScript::LoadText(const std::string& text, const std::string& sourceName) {
  _source = sourceName;
  _lines.clear();
  _next = 0;
  _waiting = false;
  _wait = Wait::None;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const auto first = raw.find_first_not_of(" \t");
    if (first == std::string::npos || raw[first] == '#') continue;
    Line line;
    line.number = number;
    const auto wordEnd = raw.find_first_of(" \t", first);
    const std::string command =
        raw.substr(first, wordEnd == std::string::npos ? std::string::npos : wordEnd - first);
    std::string rest = wordEnd == std::string::npos ? std::string() : raw.substr(wordEnd + 1);
    // Typed text keeps everything, '#' included; other commands may end in a comment.
    if (command != "text") {
      const auto hash = rest.find('#');
      if (hash != std::string::npos) rest.erase(hash);
    }
    line.rest = rest;
    line.words.push_back(command);
    std::istringstream words(rest);
    for (std::string w; words >> w;) line.words.push_back(w);
    _lines.push_back(std::move(line));
  }
}

void InputScript::Fail(const Line& line, const std::string& why) const {
  Log::Error(_source + ":" + std::to_string(line.number) + ": " + why + "; line skipped");
}

void InputScript::OnFrameBegin() {
  if (Finished()) return;
  InputSystem* input = InputSystem::Current();
  if (_next == 0 && !_waiting && input) _pointer = input->PointerPosition();
  if (!input) {
    Log::Error("InputScript: no input system to drive; the script stops");
    _next = _lines.size();
    _waiting = false;
    return;
  }
  if (_waiting && Step(*input)) return;
  while (_next < _lines.size()) {
    const Line& line = _lines[_next++];
    if (Execute(line, *input)) return;
    if (Application::IsQuitRequested()) return;
  }
}

bool InputScript::Step(InputSystem& input) {
  switch (_wait) {
    case Wait::Seconds:
      _waiting = Now() < _waitUntil - 1e-9;
      break;
    case Wait::Frames:
      _waiting = --_framesLeft > 0;
      break;
    case Wait::Drag: {
      const double f = _dragSeconds > 0.0 ? (Now() - _dragStart) / _dragSeconds : 1.0;
      if (f >= 1.0 - 1e-9) {
        input.Inject(InputEvent::Move(_dragTo));
        input.Inject(InputEvent::Up(_dragTo));
        _pointer = _dragTo;
        _waiting = false;
      } else {
        input.Inject(InputEvent::Move(glm::mix(_dragFrom, _dragTo, static_cast<float>(f))));
      }
      break;
    }
    case Wait::None:
      _waiting = false;
      break;
  }
  if (!_waiting) _wait = Wait::None;
  return _waiting;
}

bool InputScript::Execute(const Line& line, InputSystem& input) {
  const std::vector<std::string>& w = line.words;
  const std::string& command = w[0];
  const std::size_t argc = w.size() - 1;
  double number = 0;
  glm::vec2 point{0.0f};

  auto startWait = [this](Wait kind) {
    _wait = kind;
    _waiting = true;
    return true;
  };

  if (command == "wait") {
    if (argc != 1 || !ParseNumber(w[1], number) || number < 0)
      return Fail(line, "wait needs SECONDS >= 0"), false;
    if (number == 0) return false;
    _waitUntil = Now() + number;
    return startWait(Wait::Seconds);
  }
  if (command == "frames") {
    if (argc != 1 || !ParseNumber(w[1], number) || number < 0 || number != std::floor(number))
      return Fail(line, "frames needs a whole N >= 0"), false;
    if (number == 0) return false;
    _framesLeft = static_cast<long long>(number);
    return startWait(Wait::Frames);
  }
  if (command == "down" || command == "move") {
    if (argc != 2 || !ParsePoint(w, 1, point)) return Fail(line, command + " needs X Y"), false;
    input.Inject(command == "down" ? InputEvent::Down(point) : InputEvent::Move(point));
    _pointer = point;
    return false;
  }
  if (command == "up") {
    if (argc > 2 || (argc == 2 && !ParsePoint(w, 1, point)) || argc == 1)
      return Fail(line, "up takes no argument or X Y"), false;
    // Without a point it lifts where the script last put it; the input system may not have
    // latched that position yet.
    if (argc == 2) _pointer = point;
    input.Inject(InputEvent::Up(_pointer));
    return false;
  }
  if (command == "drag") {
    glm::vec2 to{0.0f};
    if (argc != 5 || !ParsePoint(w, 1, point) || !ParsePoint(w, 3, to) || !ParseNumber(w[5], number) ||
        number < 0)
      return Fail(line, "drag needs X1 Y1 X2 Y2 SECONDS"), false;
    _dragFrom = point;
    _dragTo = to;
    _dragStart = Now();
    _dragSeconds = number;
    input.Inject(InputEvent::Down(point));
    return startWait(Wait::Drag);
  }
  if (command == "key") {
    const Key key = argc == 1 ? KeyFromName(w[1]) : Key::Unknown;
    if (key == Key::Unknown) return Fail(line, "key needs a known key name"), false;
    input.Inject(InputEvent::KeyPress(key));
    input.Inject(InputEvent::KeyRelease(key));
    return false;
  }
  if (command == "text") {
    if (line.rest.empty()) return Fail(line, "text needs something to type"), false;
    input.Inject(InputEvent::TextCommit(line.rest));
    return false;
  }
  if (command == "quit") {
    Application::Quit();
    return false;
  }
  const auto found = Registry().find(command);
  if (found == Registry().end()) return Fail(line, "unknown command '" + command + "'"), false;
  const std::vector<std::string> args(w.begin() + 1, w.end());
  try {
    if (!found->second(args)) Fail(line, "bad argument for '" + command + "'");
  } catch (const std::exception& e) {
    Fail(line, "'" + command + "' failed: " + e.what());
  }
  return false;
}

}  // namespace hc::engine
