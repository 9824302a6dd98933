#include "engine/input/InputRecorder.h"

#include "engine/core/Engine.h"
#include "engine/core/FileSystem.h"
#include "engine/core/FloatFormat.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace hc::engine {
namespace {

std::string Point(glm::vec2 p) {
  return ShortestFloatText(p.x) + " " + ShortestFloatText(p.y);
}

}  // namespace

InputRecorder::~InputRecorder() {
  if (_connection)
    if (InputSystem* input = InputSystem::Current()) input->latched.Disconnect(_connection);
}

InputRecorder* InputRecorder::Current() {
  return Engine::TryGetSystem<InputRecorder>();
}

void InputRecorder::OnFrameBegin() {
  if (_startFrame >= 0) return;
  // The script a replay runs starts on its first frame too, so frames count from here.
  _startFrame = _lastFrame = Time::FrameCount();
  if (InputSystem* input = InputSystem::Current())
    _connection = input->latched.Connect([this](const InputEvent& e) { Record(e); });
  else
    Log::Error("InputRecorder: no input system; nothing will be recorded");
}

void InputRecorder::OnApplicationQuit() {
  Add("quit");
  Write();
}

void InputRecorder::Note(const std::string& line) {
  if (line.empty() || line.find_first_of("\r\n") != std::string::npos) return;
  Add(line);
}

void InputRecorder::Add(std::string line) {
  const long long frame = Time::FrameCount();
  if (_startFrame < 0) _startFrame = _lastFrame = frame;
  if (frame > _lastFrame) _lines.push_back("frames " + std::to_string(frame - _lastFrame));
  _lastFrame = frame;
  _lines.push_back(std::move(line));
}

void InputRecorder::Record(const InputEvent& e) {
  using Kind = InputEvent::Kind;
  const bool pointerEvent =
      e.kind == Kind::PointerDown || e.kind == Kind::PointerMove || e.kind == Kind::PointerUp;
  if (pointerEvent && e.pointer != 0) {
    // Scripts drive one pointer; a second finger (a touch screen) is not played back.
    if (!std::exchange(_warnedFingers, true))
      Log::Warning("InputRecorder: touches of a second finger are not recorded");
    return;
  }
  switch (e.kind) {
    case Kind::PointerDown:
      Add("down " + Point(e.position));
      break;
    case Kind::PointerMove:
      Add("move " + Point(e.position));
      break;
    case Kind::PointerUp:
      Add("up " + Point(e.position));
      break;
    case Kind::KeyDown:
      Add("keydown " + KeyName(e.key));
      break;
    case Kind::KeyUp:
      Add("keyup " + KeyName(e.key));
      break;
    case Kind::Text: {
      // One script line holds the text: line breaks cannot be typed into one line anyway.
      std::string text = e.text;
      std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
      if (!text.empty()) Add("text " + text);
      break;
    }
    case Kind::TextEditing:
      break;  // a composition in progress; what it commits arrives as Text
  }
}

bool InputRecorder::Write() {
  std::string text = "# Recorded input; replay with --script and the same --seed and --language.\n";
  for (const std::string& line : _lines) text += line + "\n";
  if (!FileSystem::WriteFileAtomic(_path, text)) {
    Log::Error("InputRecorder: could not write " + _path);
    return false;
  }
  return true;
}

}  // namespace hc::engine
