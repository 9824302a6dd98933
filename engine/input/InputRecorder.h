#pragma once
// Writes what the player did as a script (--record FILE) that `--script FILE` plays back: each
// input as it was latched, with the frames between, so a replay with the same --seed and
// --language on a fixed-step (headless) run is the same run, frame for frame.
//
// Pointer, keys and typed text come from the input system; actions that are not raw input (a
// button pressed by name) are noted by whoever performs them with Note(). The file is written
// atomically when the run ends through the quit path.
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace hc::engine {

struct InputEvent;

class InputRecorder : public EngineSystem {
 public:
  explicit InputRecorder(std::string path) : _path(std::move(path)) {}
  ~InputRecorder() override;
  const char* SystemName() const override { return "InputRecorder"; }
  void OnFrameBegin() override;
  // The quit is part of the session: a replay ends on the same frame.
  void OnApplicationQuit() override;

  // A script line standing for an action at this frame ("click ScreenWin/nextButton").
  void Note(const std::string& line);
  // The recorder of the running engine, or nullptr when the run records nothing.
  static InputRecorder* Current();

  const std::vector<std::string>& Lines() const { return _lines; }
  // Writes the script now; false (logged) when the file cannot be written.
  bool Write();

 private:
  void Record(const InputEvent& event);
  void Add(std::string line);

  std::string _path;
  std::vector<std::string> _lines;
  long long _startFrame = -1;
  long long _lastFrame = 0;
  int _connection = 0;
  bool _warnedFingers = false;
};

}  // namespace hc::engine
