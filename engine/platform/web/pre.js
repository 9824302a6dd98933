// Runs inside the game's JavaScript before main: the data directory's lasting storage.
//
// XDG_DATA_HOME points at a folder backed by IndexedDB (IDBFS), so FileSystem::DataDir() lands in
// it with no browser-specific path in the game. Loading it is asynchronous, so main waits for it
// (a run dependency): the game starts with its saves in place. Afterwards the folder lives in memory
// and each atomic write asks for a copy back (engine/platform/WebStorage.cpp calls
// Module.honeycombSyncStorage); one copy runs at a time and writes made meanwhile share the next.
(function () {
  var dataHome = '/data';
  var syncing = false;
  var again = false;

  Module['honeycombDataHome'] = dataHome;
  Module['honeycombStorageBusy'] = function () {
    return syncing || again;
  };
  Module['honeycombSyncStorage'] = function () {
    if (!Module['honeycombStorageMounted']) return;
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) err('honeycomb: saving to the browser storage failed: ' + error);
      if (again) {
        again = false;
        Module['honeycombSyncStorage']();
      }
    });
  };

  Module['preRun'] = [].concat(Module['preRun'] || []);
  Module['preRun'].push(function () {
    ENV['XDG_DATA_HOME'] = dataHome;
    FS.mkdir(dataHome);
    try {
      FS.mount(IDBFS, {}, dataHome);
    } catch (e) {
      // No IndexedDB (some private windows): the game still runs, its saves last the session.
      err('honeycomb: no browser storage, progress lasts until the page closes: ' + e);
      return;
    }
    addRunDependency('honeycomb-storage');
    FS.syncfs(true, function (error) {
      if (error) err('honeycomb: the saved game could not be loaded from the browser storage: ' + error);
      Module['honeycombStorageMounted'] = !error;
      removeRunDependency('honeycomb-storage');
    });
  });
})();
