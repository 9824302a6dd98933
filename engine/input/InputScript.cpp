/*
 * Plays a script against the running game. The text is parsed once into numbered lines; at the
 * start of a frame a pending wait is advanced by Step, and once it is over Execute runs further
 * lines until one waits, fails or asks to quit. Built-in commands act by queuing events in the
 * InputSystem, while other words are looked up in a registry shared by all scripts. A line that
 * cannot run goes through Fail, which records the reason, moves past the last line and asks the
 * application to quit.
 */
#include "engine/input/InputScript.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <set>
#include <sstream>
#include <string_view>

#include <glm/common.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace hc::engine {
namespace {

// Built on the first call, so a command may be registered during static initialisation, whatever
// order the source files are initialised in.
std::map<std::string, InputScript::CheckedCommand>& Registry() {
  static std::map<std::string, InputScript::CheckedCommand> commands;
  return commands;
}

// Has to list the words Execute tests for itself. A built-in left out here could be registered
// without an error, yet its handler would not run, because Execute looks in the registry last.
const std::set<std::string>& BuiltIns() {
  static const std::set<std::string> names = {"wait", "frames",  "down",  "move", "up",  "drag",
                                              "key",  "keydown", "keyup", "text", "quit"};
  return names;
}

// Bounds that no real script comes near. Checked before any number is cast: a double outside
// what the target type holds has no defined conversion.
constexpr double kMaxSeconds = 24.0 * 60.0 * 60.0;
constexpr double kMaxFrames = 1e9;
constexpr double kMaxCoordinate = 1e6;  // screen pixels, either side of the origin

// The whole word must be a number: "1.5x" fails because strtod stops before the x. strtod also
// accepts "inf" and "nan", which isfinite turns away. `out` may have been overwritten even when
// the result is false.
bool ParseNumber(const std::string& word, double lo, double hi, double& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  out = std::strtod(word.c_str(), &end);
  return end == word.c_str() + word.size() && std::isfinite(out) && out >= lo && out <= hi;
}

bool ParseSeconds(const std::string& word, double& out) {
  return ParseNumber(word, 0.0, kMaxSeconds, out);
}

// Reads the words at `at` and `at + 1`; the size is tested first so that neither index can run
// past the end. `out` changes only on success.
bool ParsePoint(const std::vector<std::string>& w, std::size_t at, glm::vec2& out) {
  double x = 0, y = 0;
  if (w.size() < at + 2 || !ParseNumber(w[at], -kMaxCoordinate, kMaxCoordinate, x) ||
      !ParseNumber(w[at + 1], -kMaxCoordinate, kMaxCoordinate, y))
    return false;
  out = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

double Now() {
  return Engine::Current().Clock().realtimeSinceStartup;
}

}  // namespace

// The empty handler is caught here because the lambda wrapped around it would count as a set
// function, and the check in RegisterCheckedCommand would let it through.
void InputScript::RegisterCommand(const std::string& name, Command handler) {
  if (!handler) return UnregisterCommand(name);
  RegisterCheckedCommand(name, [name, handler = std::move(handler)](const std::vector<std::string>& args) {
    return handler(args) ? Outcome::Done() : Outcome::Fail("bad argument for '" + name + "'");
  });
}

void InputScript::RegisterCheckedCommand(const std::string& name, CheckedCommand handler) {
  if (BuiltIns().count(name)) {
    Log::Error("InputScript: '" + name + "' is a built-in command and cannot be replaced");
    return;
  }
  if (!handler) return UnregisterCommand(name);
  Registry()[name] = std::move(handler);
}

// Hands back a copy, so a caller can keep the old handler and then register its own under the same
// name.
InputScript::CheckedCommand InputScript::RegisteredCommand(const std::string& name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? CheckedCommand() : found->second;
}

void InputScript::UnregisterCommand(const std::string& name) {
  Registry().erase(name);
}

bool InputScript::LoadFile(const std::string& path) {
  const auto text = FileSystem::ReadFile(path, kMaxFileBytes);
  if (!text) {
    // Loading empty text drops the previous script's lines and waits. It has to come before
    // _failure is set, since LoadText clears that.
    LoadText("", path);
    _failure = "cannot read the script '" + path + "'";
    Log::Error("InputScript: " + _failure);
    return false;
  }
  LoadText(*text, path);
  return true;
}

void InputScript::LoadText(const std::string& text, const std::string& sourceName) {
  _source = sourceName;
  _failure.clear();
  _lines.clear();
  _next = 0;
  _waiting = false;
  _wait = Wait::None;
  // Editors on some systems start a UTF-8 file with a byte-order mark; it is not part of line 1.
  std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Counted before blank and comment lines are skipped, so the number in an error matches the
    // line in the file.
    ++number;
    // getline removes only the '\n'; with CRLF endings the '\r' would otherwise become part of
    // typed text.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const auto first = raw.find_first_not_of(" \t");
    if (first == std::string::npos || raw[first] == '#') continue;
    Line line;
    line.number = number;
    const auto wordEnd = raw.find_first_of(" \t", first);
    const std::string command =
        raw.substr(first, wordEnd == std::string::npos ? std::string::npos : wordEnd - first);
    // Drops exactly one separator, so "text" followed by two spaces and "hi" types " hi". The word
    // list below ignores spacing.
    std::string rest = wordEnd == std::string::npos ? std::string() : raw.substr(wordEnd + 1);
    // Typed text keeps everything, '#' included; other commands may end in a comment.
    if (command != "text") {
      // A '#' cuts even inside a word: "click Item#3" passes on the argument "Item".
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

void InputScript::Fail(const Line& line, const std::string& why) {
  _failure = _source + ":" + std::to_string(line.number) + ": " + why;
  Log::Error(_failure + "; the script stops");
  Stop();
  Application::Quit();
}

// Moves the index to the end and keeps the lines, because OnFrameBegin may still hold a reference
// to the one being run.
void InputScript::Stop() {
  _next = _lines.size();
  _waiting = false;
  _wait = Wait::None;
}

void InputScript::OnFrameBegin() {
  // A script that could not be read drives nothing, so the run it was meant to drive ends at once.
  if (Failed()) {
    // LoadFile only records its failure, so for an unreadable file this is where the quit is
    // requested.
    if (!Application::IsQuitRequested()) Application::Quit();
    return;
  }
  if (Finished()) return;
  InputSystem* input = InputSystem::Current();
  // Until the script has placed the pointer itself, an "up" without a point lifts at the position
  // the input system reports.
  if (_next == 0 && !_waiting && input) _pointer = input->PointerPosition();
  if (!input) {
    Log::Error("InputScript: no input system to drive; the script stops");
    Stop();
    return;
  }
  // A wait that ends falls through to the loop, so the next line runs in this same frame. If Step
  // failed the script, _next is already at the end and the loop does nothing.
  if (_waiting && Step(*input)) return;
  while (_next < _lines.size()) {
    // Advanced before the line runs: a line that waits is not started again afterwards, and the
    // value Stop gives _next is not disturbed.
    const Line& line = _lines[_next++];
    if (Execute(line, *input)) return;
    if (Application::IsQuitRequested() || Failed()) return;
  }
}

bool InputScript::Step(InputSystem& input) {
  switch (_wait) {
    case Wait::Seconds:
      // The small slack ends the wait on a frame whose time falls short of the target only through
      // rounding.
      _waiting = Now() < _waitUntil - 1e-9;
      break;
    case Wait::Frames:
      // The count drops once a frame, starting with the frame after the command: "frames 3" goes
      // 2, 1, 0 and the script resumes three frames later.
      _waiting = --_framesLeft > 0;
      break;
    case Wait::Drag: {
      // The share of the drag's time gone by. Half a second into a 2 second drag from (100, 0) to
      // (300, 0) it is 0.25, which puts the pointer at (150, 0). A drag of 0 seconds skips the
      // division and ends on its first step.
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
    case Wait::Condition: {
      const Line line = _conditionLine;
      try {
        // Asked before the clock is checked, so a condition that comes true on the very frame of
        // its deadline still passes.
        if (_condition.until()) {
          _waiting = false;
        } else if (Now() >= _waitUntil - 1e-9) {
          Fail(line, _condition.timeoutFailure);
        }
      } catch (const std::exception& e) {
        Fail(line, "'" + line.words[0] + "' failed: " + e.what());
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

// Here argc leaves out the command word, and each argument count is checked before a word is read.
// Fail returns nothing, so "Fail(...), false" reports the error and tells the caller that no wait
// began.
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
    if (argc != 1 || !ParseSeconds(w[1], number))
      return Fail(line, "wait needs SECONDS from 0 to 86400"), false;
    // A zero wait does not cost a frame; the next line runs at once.
    if (number == 0) return false;
    _waitUntil = Now() + number;
    return startWait(Wait::Seconds);
  }
  if (command == "frames") {
    if (argc != 1 || !ParseNumber(w[1], 0.0, kMaxFrames, number) || number != std::floor(number))
      return Fail(line, "frames needs a whole N from 0 to 1000000000"), false;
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
    if (argc != 5 || !ParsePoint(w, 1, point) || !ParsePoint(w, 3, to) || !ParseSeconds(w[5], number))
      return Fail(line, "drag needs X1 Y1 X2 Y2 SECONDS"), false;
    _dragFrom = point;
    _dragTo = to;
    _dragStart = Now();
    _dragSeconds = number;
    // Only the press is queued now. Step sends the first move on the next frame.
    input.Inject(InputEvent::Down(point));
    return startWait(Wait::Drag);
  }
  if (command == "key") {
    const Key key = argc == 1 ? KeyFromName(w[1]) : Key::Unknown;
    if (key == Key::Unknown) return Fail(line, "key needs a known key name"), false;
    // Both halves are queued together; InputSystem::Apply holds the release back until the next
    // frame, so the press is still seen.
    input.Inject(InputEvent::KeyPress(key));
    input.Inject(InputEvent::KeyRelease(key));
    return false;
  }
  if (command == "keydown" || command == "keyup") {
    const Key key = argc == 1 ? KeyFromName(w[1]) : Key::Unknown;
    if (key == Key::Unknown) return Fail(line, command + " needs a known key name"), false;
    input.Inject(command == "keydown" ? InputEvent::KeyPress(key) : InputEvent::KeyRelease(key));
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
  Outcome outcome;
  try {
    outcome = found->second(args);
    // The condition is tried at once, and if it already holds the script goes on without losing a
    // frame.
    if (outcome.failure.empty() && outcome.until && outcome.until()) outcome.until = nullptr;
  } catch (const std::exception& e) {
    return Fail(line, "'" + command + "' failed: " + e.what()), false;
  }
  if (!outcome.failure.empty()) return Fail(line, outcome.failure), false;
  if (!outcome.until) return false;
  if (outcome.timeoutFailure.empty()) outcome.timeoutFailure = "'" + command + "' waited in vain";
  // The time allowed starts after the handler returns. With a timeout of 0 the condition still
  // gets one more check, on the next frame, before the line fails.
  _waitUntil = Now() + outcome.timeoutSeconds;
  _condition = std::move(outcome);
  _conditionLine = line;
  return startWait(Wait::Condition);
}

}  // namespace hc::engine
