#pragma once
// Drives the game from a plain text file (--script): one command per line, '#' starts a comment.
//
//   wait SECONDS              real seconds
//   frames N                  N frames
//   down X Y / move X Y / up  primary pointer, screen pixels from the bottom left
//   drag X1 Y1 X2 Y2 SECONDS  press, move every frame for SECONDS (real), release
//   key NAME                  press and release (Escape, Return, A, ...)
//   keydown NAME / keyup NAME the two halves, as a recording writes them
//   text UTF8...              the rest of the line as typed text
//   quit                      ends the run through the quit path
//
// Other subsystems add their own commands with RegisterCommand ("click NAME", "screenshot FILE");
// a handler returns false on a bad argument (or a failed action, a button that is not there).
// RegisterCheckedCommand takes a handler that says why it failed, or asks the script to wait
// until something holds (for at most some real seconds, else the line fails). A
// script is an acceptance test, so an unknown command, a bad argument or a failed action stops it
// and ends the run: the line is logged with its number and the runner exits non-zero. A script
// file that cannot be read (missing, not a regular file, larger than kMaxFileBytes) ends the run
// the same way. Commands run at the start of a frame, before input is latched, and as many as
// possible run in one frame until one waits.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/EngineSystem.h"

namespace hc::engine {

class InputSystem;

class InputScript : public EngineSystem {
 public:
  using Command = std::function<bool(const std::vector<std::string>& args)>;
  // What a checked command tells the script: done, failed for a reason, or wait for something.
  struct Outcome {
    std::string failure;          // not empty: the line fails with this
    std::function<bool()> until;  // set: the script waits until it returns true (checked each frame)
    double timeoutSeconds = 0.0;  // real seconds it may wait
    std::string timeoutFailure;   // the line's failure when it waited in vain

    static Outcome Done() { return {}; }
    static Outcome Fail(std::string why) { return {std::move(why), {}, 0.0, {}}; }
    static Outcome WaitFor(std::function<bool()> until, double timeoutSeconds, std::string timeoutFailure) {
      return {{}, std::move(until), timeoutSeconds, std::move(timeoutFailure)};
    }
  };
  using CheckedCommand = std::function<Outcome(const std::vector<std::string>& args)>;
  // A recorded session is a few hundred kilobytes a minute; anything far larger is not a script.
  static constexpr std::size_t kMaxFileBytes = std::size_t{32} << 20;

  InputScript() = default;
  const char* SystemName() const override { return "InputScript"; }
  void OnFrameBegin() override;

  // Reads the script file; false (logged) if it can't be read.
  bool LoadFile(const std::string& path);
  // Takes the script text directly; `sourceName` names it in error messages.
  void LoadText(const std::string& text, const std::string& sourceName = "script");
  bool Finished() const { return _next >= _lines.size() && !_waiting; }
  // Whether the script stopped on a line it could not run, or could not be read.
  bool Failed() const { return !_failure.empty(); }
  // "file:line: what was wrong", or what kept the file from being read; empty while all is well.
  const std::string& Failure() const { return _failure; }

  // Adds or replaces a command for every script. Built-in names cannot be replaced.
  static void RegisterCommand(const std::string& name, Command handler);
  static void RegisterCheckedCommand(const std::string& name, CheckedCommand handler);
  static void UnregisterCommand(const std::string& name);
  // The handler registered under `name` (a plain command comes wrapped), or empty; lets a command
  // hand what it does not take on to the one it replaces.
  static CheckedCommand RegisteredCommand(const std::string& name);

 private:
  struct Line {
    int number = 0;
    std::vector<std::string> words;
    std::string rest;  // text after the command word, as written
  };
  enum class Wait { None, Seconds, Frames, Drag, Condition };

  // Runs one line; true when it started a wait.
  bool Execute(const Line& line, InputSystem& input);
  bool Step(InputSystem& input);  // true while still waiting
  // Stops the script and asks the run to end.
  void Fail(const Line& line, const std::string& why);
  void Stop();

  std::string _source = "script";
  std::string _failure;
  std::vector<Line> _lines;
  std::size_t _next = 0;
  bool _waiting = false;
  Wait _wait = Wait::None;
  double _waitUntil = 0.0;
  long long _framesLeft = 0;
  glm::vec2 _dragFrom{0.0f}, _dragTo{0.0f};
  glm::vec2 _pointer{0.0f};  // where the script last put the pointer
  double _dragStart = 0.0, _dragSeconds = 0.0;
  Outcome _condition;  // Wait::Condition: what is awaited, and the failure past its time
  Line _conditionLine;
};

}  // namespace hc::engine
