#pragma once
// Base fixture: a fresh Engine, a temporary data directory and a log capture for every test.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace hc::testing {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  hc::engine::Engine& engine() { return *_engine; }
  const std::filesystem::path& dataDir() const { return _dataDir; }
  // Frames of 1/60 s.
  void Frames(int n) { _engine->RunFrames(n); }
  void Seconds(double s) { _engine->RunFor(s); }
  // Tears the engine down and builds a new one on the same data directory (an app restart).
  void Restart();

  hc::engine::LogCapture logs;

 private:
  std::filesystem::path _dataDir;
  std::unique_ptr<hc::engine::Engine> _engine;
};

// A unique empty folder under the system's temporary directory.
std::filesystem::path MakeTempDir(const char* prefix);

}  // namespace hc::testing
