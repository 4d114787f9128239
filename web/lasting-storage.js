// Whether the player's progress will outlast this window. The page asks the browser to keep the
// site's storage for good (navigator.storage.persist). Where it will not promise that, the
// progress may not last: a private window forgets it when it closes, and a browser short of room
// may clear it. Chromium shows a private window as a regular one (the same quota), so a refused
// promise is the sign; a small quota is another browser's sign of a private window.
'use strict';

const velmoraLastingStorage = (function () {
  const SMALL_QUOTA = 1024 * 1024 * 1024;  // bytes; a regular profile offers gigabytes
  // Kept for the profile: a regular one is told once, a private window (which forgets it) each time.
  const TOLD = 'velmora-told-progress-may-not-last';

  function told() {
    try {
      if (localStorage.getItem(TOLD)) return true;
      localStorage.setItem(TOLD, '1');
    } catch (e) {
      // No localStorage (storage turned off): tell each time.
    }
    return false;
  }

  // Calls `tell(reason)` at most once per profile when the progress may not outlast the window.
  function check(tell) {
    const storage = navigator.storage;
    if (!storage || !storage.persist || !storage.estimate) return;
    Promise.all([storage.persist(), storage.estimate()]).then(function (answers) {
      const kept = answers[0], quota = answers[1].quota;
      console.log('velmora page: persistent storage ' + (kept ? 'granted' : 'not granted') +
                  ', quota ' + Math.round(quota / 1048576) + ' MB');
      if (kept && !(quota < SMALL_QUOTA)) return;
      if (!told()) tell(kept ? 'a small storage quota' : 'the browser did not promise to keep it');
    }, function () {});
  }

  return { check: check };
})();
