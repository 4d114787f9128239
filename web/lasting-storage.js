// Whether the player's progress will outlast this window. The page asks the browser to keep the
// site's storage (navigator.storage.persist); a private window keeps it only while it is open,
// which shows as a small quota (a regular profile offers a share of the disk, gigabytes).
'use strict';

const velmoraLastingStorage = (function () {
  const PRIVATE_QUOTA = 1024 * 1024 * 1024;  // bytes; Chromium's private windows offer less
  const TOLD = 'velmora-told-storage-ends';

  // Calls `tell(reason)` once per window when the progress ends with the window.
  function check(tell) {
    const storage = navigator.storage;
    if (!storage || !storage.estimate) return;
    if (storage.persist) {
      storage.persist().then(function (kept) {
        console.log('velmora page: persistent storage ' + (kept ? 'granted' : 'not granted'));
      }, function () {});
    }
    storage.estimate().then(function (estimate) {
      if (!(estimate.quota < PRIVATE_QUOTA) || sessionStorage.getItem(TOLD)) return;
      sessionStorage.setItem(TOLD, '1');
      tell('a private window: storage quota ' + Math.round(estimate.quota / 1048576) + ' MB');
    }, function () {});
  }

  return { check: check };
})();
