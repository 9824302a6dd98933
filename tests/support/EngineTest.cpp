/*
 * Builds and tears down the isolated environment of an engine test. Settings are reloaded after
 * the data directory is chosen and before the engine is constructed, and the fixed seed makes
 * random draws repeatable.
 */
#include "tests/support/EngineTest.h"

#include <unistd.h>

#include <atomic>
#include <string>

#include "engine/core/FileSystem.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"

namespace hc::testing {

std::filesystem::path MakeTempDir(const char* prefix) {
  // Together with the process id, the counter keeps names apart between parallel processes and
  // between fixtures within one process.
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

EngineTest::EngineTest() : _dataDir(MakeTempDir("hc-test")) {
  hc::engine::Log::SetEnabled(true);
  hc::engine::Log::SetEcho(false);
  hc::engine::FileSystem::SetDataDir(_dataDir);
  hc::engine::Prefs::Reload();
  hc::engine::Random::Seed(12345);
  _engine = std::make_unique<hc::engine::Engine>();
}

EngineTest::~EngineTest() {
  _engine.reset();
  hc::engine::Prefs::Reload();
  // With an error code, failed cleanup does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(_dataDir, ec);
}

void EngineTest::Restart() {
  _engine.reset();
  hc::engine::Prefs::Reload();
  _engine = std::make_unique<hc::engine::Engine>();
}

}  // namespace hc::testing
