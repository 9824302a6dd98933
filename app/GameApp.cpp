#include "app/GameApp.h"

#include <cstdio>
#include <future>
#include <memory>

#include "app/ContentCheck.h"
#include "app/ContentStamp.h"
#include "app/autoplay/AutoCarver.h"
#include "app/autoplay/EconomyReport.h"
#include "app/minigames/PlayScreenTemplates.h"
#include "app/scenes/SceneList.h"
#include "app/screens/BattleScreenTemplates.h"
#include "app/screens/CreatorScreenTemplates.h"
#include "app/screens/ScreenTemplates.h"
#include "app/screens/SeasonalScreenTemplates.h"
#include "app/screens/ServiceScreens.h"
#include "app/screens/StickerScreenTemplates.h"
#include "app/templates/CookieTemplates.h"
#include "app/templates/CreatorTemplates.h"
#include "app/templates/EffectTemplates.h"
#include "app/templates/LocationTemplates.h"
#include "app/templates/ToolTemplates.h"
#include "engine/audio/SoundBackends.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerThread.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Vibration.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/AppRunner.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/SdlBackend.h"
#include "engine/render/PngDecodeQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsTemplates.h"
#include "game/ads/PrivacyPolicy.h"
#include "game/ads/XdgUrlOpener.h"
#include "game/ads/offline/OfflineAdNetwork.h"
#include "game/services/LocalGamesServiceBackend.h"
#include "game/ui/screens/ScreenScript.h"

namespace hc::app {

// Engine systems in frame order of their hooks: input first, drawing last.
void AddEngineSystems(hc::engine::Engine& engine, const hc::engine::LaunchOptions& options) {
  // The recorder counts frames from the very first one, as the script it writes will.
  if (!options.record.empty()) engine.AddSystem<hc::engine::InputRecorder>(options.record);
  // The script goes first so what it injects is latched by the input system in the same frame.
  if (!options.script.empty()) engine.AddSystem<hc::engine::InputScript>().LoadFile(options.script);
  if (options.autoplay >= 0) engine.AddSystem<AutoCarver>(options.autoplay);  // feeds input like a player
  if (!options.report.empty()) engine.AddSystem<EconomyReport>(options.report);
  engine.AddSystem<hc::engine::InputSystem>();
  engine.AddSystem<hc::engine::Vibration>();
  engine.AddSystem<hc::engine::PhysicsSystem>();
  engine.AddSystem<hc::engine::TweenManager>();
  engine.AddSystem<hc::engine::SoundSystem>(hc::engine::MakeSoundBackend(options.headless));
  engine.AddSystem<hc::engine::RenderSystem>(options.headless);
  engine.AddSystem<hc::engine::UiSystem>();
  hc::ui::ScreenScript::Register();  // wait-screen, click Screen/button
}

namespace {

std::unique_ptr<hc::engine::PlatformBackend> MakeBackend(const hc::engine::LaunchOptions& options) {
  if (options.headless) return std::make_unique<hc::engine::HeadlessBackend>();
  return std::make_unique<hc::engine::SdlBackend>();
}

}  // namespace

void RegisterContent(hc::engine::Engine& engine) {
  RegisterScenes(engine.Scenes());
  RegisterCookieTemplates();
  RegisterEffectTemplates();
  RegisterToolTemplates();
  RegisterLocationTemplates();
  screens::RegisterScreenTemplates();
  screens::RegisterServiceScreens();
  screens::RegisterStickerScreens();
  screens::RegisterCreatorScreens();
  RegisterCreatorTemplates();
  screens::RegisterSeasonalScreens();
  hc::ads::AdsTemplates::Register();
  minigames::RegisterMiniGameScreenTemplates();
  screens::RegisterBattleScreenTemplates();
}

int RunGame(const hc::engine::LaunchOptions& options) {
  auto backend = MakeBackend(options);
  hc::services::LocalGamesServiceBackend::SetSwitchedOnByDefault(options.gamesService);
  hc::ads::offline::OfflineAdNetwork::SetMode(
      hc::ads::offline::ParseOfflineAdsMode(options.ads).value_or(hc::ads::offline::OfflineAdsMode::Offline));
  // Only a player at a window gets a browser; headless runs open nothing.
  if (!options.headless) hc::ads::PrivacyPolicy::SetOpener(std::make_shared<hc::ads::XdgUrlOpener>());
  // Without a window nothing is drawn, so pictures are decoded only if something reads them.
  hc::engine::PngDecodeQueue::SetDecodeAhead(!options.headless);
  auto engine = std::make_unique<hc::engine::Engine>();
  AddEngineSystems(*engine, options);
  // Exit codes: 3 for content the game can't start with; an autoplay that has to give up ends
  // with AutoCarver::kGaveUpExitCode.
  if (!options.dataDir.empty()) hc::engine::FileSystem::SetDataDir(options.dataDir);
  // Without a content folder there is nothing to wait for, and registering would only add lines
  // of its own about what is missing before the one that says why.
  std::error_code ec;
  if (!std::filesystem::is_directory(hc::engine::FileSystem::ContentDir(), ec)) {
    std::fprintf(stderr, "honeycomb: bad content: %s\n",
                 ContentCheck::Run().value_or("no content folder").c_str());
    return 3;
  }
  // Looking at every content file takes longer than the rest of a start: it runs beside the
  // registering and the first scene's loading, and play begins only once the content has passed.
  // What those print waits for the answer too: over broken content, the check's line is the one
  // that says what is wrong. A run that asked for --verbose prints every line as it comes.
  if (!options.verbose) hc::engine::Log::Hold();
  std::future<std::string> stamp =
      std::async(hc::engine::kWorkerThreadsRunAlongside ? std::launch::async : std::launch::deferred,
                 ContentStamp::Current);
  RegisterContent(*engine);
  const int code = hc::engine::RunMainLoop(options, std::move(engine), std::move(backend), [&stamp] {
    const auto problem = ContentCheck::RunUnlessStamped(hc::engine::FileSystem::DataDir(), stamp.get());
    hc::engine::Log::Release(!problem);
    if (problem) {
      std::fprintf(stderr, "honeycomb: bad content: %s\n", problem->c_str());
      return 3;
    }
    return -1;
  });
  hc::engine::Log::Release(true);  // a start that ended before the check holds its lines still
  return code;
}

}  // namespace hc::app
