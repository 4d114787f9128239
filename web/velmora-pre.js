// Runs inside the game's module before main: the shipped data lives at /data (packed into
// velmora.data), and the player's folder at /persistent, kept in the browser's IndexedDB. The
// folder is loaded before main starts; writes go back within a second (scheduleSync, called by
// the game after each of its atomic writes) and at once when the page is hidden.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.VELMORA_DATA_DIR = '/data';
  ENV.XDG_DATA_HOME = '/persistent';
  FS.mkdir('/persistent');
  var storage = { lost: false, timer: null, syncing: false, again: false, failures: 0 };
  Module.velmoraStorage = storage;
  var kSyncAttempts = 5;

  function lose(reason) {
    if (storage.lost) return;
    storage.lost = true;
    if (Module.velmoraPage) Module.velmoraPage.storageLost(reason);
  }
  function writeBack() {
    storage.timer = null;
    if (storage.lost) return;
    if (storage.syncing) { storage.again = true; return; }
    storage.syncing = true;
    FS.syncfs(false, function (err) {
      storage.syncing = false;
      // A pass lists the files, waits for IndexedDB, then reads them: a temporary that an atomic
      // write renamed meanwhile fails the whole pass. The next pass lists the folder afresh, so
      // only failures in a row mean the storage is gone.
      if (err && ++storage.failures >= kSyncAttempts) return lose('cannot write IndexedDB: ' + err);
      if (!err) storage.failures = 0;
      if (err) {
        storage.again = false;
        storage.scheduleSync();
      } else if (storage.again) {
        storage.again = false;
        writeBack();
      }
    });
  }
  storage.scheduleSync = function () {
    if (!storage.lost && storage.timer === null) storage.timer = setTimeout(writeBack, 500);
  };
  storage.flush = function () {
    if (storage.timer !== null) { clearTimeout(storage.timer); writeBack(); }
  };

  if (typeof indexedDB === 'undefined' || indexedDB === null) {
    lose('no IndexedDB in this window');
    return;
  }
  try {
    FS.mount(IDBFS, {}, '/persistent');
  } catch (e) {
    lose('cannot mount IndexedDB: ' + e);
    return;
  }
  addRunDependency('velmora-storage');
  FS.syncfs(true, function (err) {
    if (err) lose('cannot read IndexedDB: ' + err);
    removeRunDependency('velmora-storage');
  });
});
