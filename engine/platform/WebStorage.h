#pragma once
// The data directory in the browser. The page mounts an IndexedDB-backed folder (IDBFS) where
// XDG_DATA_HOME points and loads it before main runs, since loading is asynchronous (see
// engine/platform/web/pre.js). The game then reads and writes it in memory like any folder; after
// each atomic write the folder is copied back to IndexedDB, one copy at a time, writes made while
// one runs folded into the next.
namespace hc::engine {

class WebStorage {
 public:
  // Hooks the sync to FileSystem::WriteFileAtomic.
  static void Install();
  static void RequestSync();
};

}  // namespace hc::engine
