#pragma once
// No window, no sound device: a manual clock of fixed frames so runs are deterministic and as fast
// as the machine allows.
#include "engine/platform/PlatformBackend.h"

namespace hc::engine {

class HeadlessBackend : public PlatformBackend {
 public:
  explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0) : _frameSeconds(frameSeconds) {}
  bool Init(const LaunchOptions& options, Engine& engine, std::string& error) override;
  void PumpEvents(Engine&) override {}
  double NextFrameDelta() override { return _frameSeconds; }
  void Present(Engine&) override {}
  void Shutdown(Engine& engine) override;

 private:
  double _frameSeconds;
};

}  // namespace hc::engine
