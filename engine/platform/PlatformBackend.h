#pragma once
// What the run loop needs from a platform: events in, a frame's wall time, presenting the frame.
// The headless backend uses a manual clock; the SDL backend a real window. An Android backend would
// be one more implementation of this interface.
#include <string>

namespace hc::engine {

class Engine;
struct LaunchOptions;

class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;
  // Sets up the platform and adds its engine systems. False (with `error`) if it can't run here.
  virtual bool Init(const LaunchOptions& options, Engine& engine, std::string& error) = 0;
  // Feeds input, focus, pause and quit events to the engine.
  virtual void PumpEvents(Engine& engine) = 0;
  // Wall seconds the coming frame covers.
  virtual double NextFrameDelta() = 0;
  // Shows the drawn frame and keeps the target frame rate.
  virtual void Present(Engine& engine) = 0;
  // Called once after the quit path ran; writes the screenshot if one was asked for.
  virtual void Shutdown(Engine& engine) = 0;
};

}  // namespace hc::engine
