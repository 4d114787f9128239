// The page around the game: checks what the browser can do, shows the download's progress, loads
// the module, and gives the game the page's services (back button, clipboard, share sheet,
// fullscreen, the notice that progress will not be kept).
'use strict';

(function () {
  const loading = document.getElementById('loading');
  const bar = document.querySelector('#bar div');
  const message = document.getElementById('message');
  const notice = document.getElementById('notice');
  const canvas = document.getElementById('canvas');

  function fail(text) {
    loading.style.display = 'none';
    canvas.style.display = 'none';
    message.textContent = text;
    message.style.display = 'flex';
    console.log('velmora page: ' + text);
  }

  function showNotice(text) {
    notice.textContent = text;
    notice.style.display = 'block';
    setTimeout(function () { notice.style.display = 'none'; }, 4000);
  }

  function hasWebGL() {
    try {
      const c = document.createElement('canvas');
      return !!(c.getContext('webgl2') || c.getContext('webgl'));
    } catch (e) {
      return false;
    }
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('Velmora needs a browser with WebAssembly. Please open it in a current browser.');
    return;
  }
  if (!hasWebGL()) {
    fail('Velmora needs WebGL, which this browser has turned off or does not have.');
    return;
  }

  // The history: [page, game]. The browser's back leaves the game's entry; the page puts it back
  // and hands the game its back key. When the game ends (back on the start screen), both go.
  let leaving = false;
  history.replaceState({ velmora: 'page' }, '');
  history.pushState({ velmora: 'game' }, '');
  window.addEventListener('popstate', function (e) {
    if (leaving || !e.state || e.state.velmora !== 'page') return;
    history.pushState({ velmora: 'game' }, '');
    if (Module.calledRun) Module._velmora_back();
  });

  const page = {
    copy: function (text) {
      if (!navigator.clipboard || !navigator.clipboard.writeText) return false;
      navigator.clipboard.writeText(text).catch(function (e) { console.log('velmora page: cannot copy: ' + e); });
      return true;
    },
    // True when the text went to the clipboard (the game then says so).
    shareOrCopy: function (text) {
      if (navigator.share) {
        navigator.share({ title: 'Velmora', url: text }).catch(function () {});
        return false;
      }
      return page.copy(text);
    },
    storageLost: function (reason) {
      console.log('velmora page: progress is not kept (' + reason + ')');
      showNotice('This window cannot keep your progress; you can play, but wins and settings end with it.');
    },
  };

  function firstFramePresented() {
    loading.style.display = 'none';
    canvas.focus();
  }

  function onLine(text) {
    console.log(text);
    if (text.indexOf('first frame presented') >= 0) firstFramePresented();
  }

  window.Module = {
    canvas: canvas,
    velmoraPage: page,
    print: onLine,
    printErr: onLine,
    setStatus: function (status) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status || '');
      if (m) bar.style.width = Math.min(100, (100 * Number(m[1])) / Number(m[2])) + '%';
    },
    velmoraLeave: function () {
      leaving = true;
      if (Module.velmoraStorage) Module.velmoraStorage.flush();
      history.go(-2);
      setTimeout(function () { fail('Thanks for playing Velmora.'); }, 300);
    },
    onAbort: function (what) { fail('Velmora stopped: ' + what + '. Reloading the page starts it again.'); },
    onExit: function (status) {
      if (status !== 0) fail('Velmora could not start: its data is damaged or missing. Reloading the page may help.');
    },
  };

  window.addEventListener('error', function (e) {
    const text = String(e.message || e.error || 'error');
    if (/NetworkError|velmora\.data|velmora\.wasm|failed to load/i.test(text)) {
      fail('Velmora could not download its data. Check the connection and reload the page.');
    }
  });
  window.addEventListener('unhandledrejection', function (e) {
    fail('Velmora could not start: ' + (e.reason && e.reason.message ? e.reason.message : e.reason) + '.');
  });

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.velmoraStorage) Module.velmoraStorage.flush();
  });

  document.getElementById('fullscreen').addEventListener('click', function () {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen();
    canvas.focus();
  });

  // One finger plays; the page never scrolls, zooms or selects under the game.
  ['touchmove', 'gesturestart', 'dblclick'].forEach(function (name) {
    document.addEventListener(name, function (e) { e.preventDefault(); }, { passive: false });
  });

  const script = document.createElement('script');
  script.src = 'velmora.js';
  script.async = true;
  script.onerror = function () { fail('Velmora could not download its script. Check the connection and reload the page.'); };
  document.body.appendChild(script);
})();
