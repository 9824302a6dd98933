#ifdef __EMSCRIPTEN__
#include "engine/platform/WebStorage.h"

#include <emscripten.h>

#include "engine/core/FileSystem.h"

namespace hc::engine {

void WebStorage::Install() {
  FileSystem::SetAfterWriteHook([](const std::filesystem::path&) { RequestSync(); });
}

// The queueing lives with the mount in pre.js; a page without it (a bare build) keeps its saves in
// memory for the session.
void WebStorage::RequestSync() {
  EM_ASM(if (Module['honeycombSyncStorage']) Module['honeycombSyncStorage'](););
}

}  // namespace hc::engine
#endif
