// Runs inside the game's module before main: the shipped data lives at /data (packed into
// velmora.data), and the player's folder at /persistent, kept in the browser's IndexedDB. The
// folder is loaded before main starts; writes go back within a second (scheduleSync, called by
// the game after each of its atomic writes) and at once when the page is hidden.
// The game stops for good where it is: no frame runs after this, and the call throws out of the
// game's code that made it.
Module.velmoraStop = function (why) {
  abort(why);
};
// Files the page brought apart from the data pack, into the shipped data folder: `listing` is
// [[path under /data, size], ...], `bytes` their contents one after another. A set that does not
// add up is the damaged download of a pack.
Module.velmoraWriteData = function (listing, bytes) {
  var total = listing.reduce(function (n, file) { return n + file[1]; }, 0);
  if (bytes.byteLength !== total) throw new Error('the files hold ' + bytes.byteLength + ' bytes, not ' + total);
  var at = 0;
  listing.forEach(function (file) {
    FS.mkdirTree(PATH.dirname('/data/' + file[0]));
    FS.writeFile('/data/' + file[0], new Uint8Array(bytes, at, file[1]));
    at += file[1];
  });
};
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.VELMORA_DATA_DIR = '/data';
  if (Module.velmoraFonts) {
    try {
      Module.velmoraWriteData(Module.velmoraFonts.listing, Module.velmoraFonts.bytes);
    } catch (e) {
      console.log('velmora page: the fonts are damaged: ' + e.message);  // the game's check says what it lacks
    }
  }
  ENV.XDG_DATA_HOME = '/persistent';
  FS.mkdir('/persistent');
  var storage = { lost: false, timer: null, syncing: false, again: false, failures: 0, loaded: false,
                  stopped: false, closing: null };
  Module.velmoraStorage = storage;
  var kSyncAttempts = 5;

  function lose(reason) {
    if (storage.lost) return;
    storage.lost = true;
    if (Module.velmoraPage) Module.velmoraPage.storageLost(reason);
  }
  function closed() {
    var done = storage.closing;
    storage.closing = null;
    storage.stopped = true;
    if (done) done();
  }
  function writeBack() {
    storage.timer = null;
    if (storage.lost || storage.stopped) return closed();
    if (storage.syncing) { storage.again = true; return; }
    storage.syncing = true;
    FS.syncfs(false, function (err) {
      storage.syncing = false;
      // A pass lists the files, waits for IndexedDB, then reads them: a temporary that an atomic
      // write renamed meanwhile fails the whole pass. The next pass lists the folder afresh, so
      // only failures in a row mean the storage is gone.
      if (err && ++storage.failures >= kSyncAttempts) {
        lose('cannot write IndexedDB: ' + err);
        return closed();
      }
      if (!err) storage.failures = 0;
      if (err && storage.closing) {
        writeBack();
      } else if (err) {
        storage.again = false;
        storage.scheduleSync();
      } else if (storage.again) {
        storage.again = false;
        writeBack();
      } else if (storage.closing) {
        closed();
      }
    });
  }
  storage.scheduleSync = function () {
    if (!storage.lost && !storage.stopped && storage.timer === null) storage.timer = setTimeout(writeBack, 500);
  };
  storage.flush = function () {
    if (storage.timer !== null) { clearTimeout(storage.timer); writeBack(); }
  };
  // Another window takes the game over: the game stops where it is (it writes nothing after
  // this), what it wrote goes to IndexedDB, then `done`. A folder still being read from
  // IndexedDB is not written back: it holds nothing of this window yet.
  storage.handOver = function (done) {
    try {
      Module.velmoraStop('handed over to another window');
    } catch (e) {
      // It throws to end its caller; here the page goes on.
    }
    storage.closing = done;
    if (storage.timer !== null) clearTimeout(storage.timer);
    storage.timer = null;
    if (!storage.loaded) closed();
    else if (storage.syncing) storage.again = true;
    else writeBack();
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
    storage.loaded = !err;
    removeRunDependency('velmora-storage');
  });
});
