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

  const noWebGL = 'Velmora needs WebGL, which this browser has turned off or does not have.';

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('Velmora needs a browser with WebAssembly. Please open it in a current browser.');
    return;
  }

  // The history: [page, game]. The browser's back leaves the game's entry; the page puts it back
  // and hands the game its back key. When the game ends (back on the start screen), both go. A
  // reload stands on the game's entry already and keeps the two it has.
  let leaving = false;
  if (!history.state || history.state.velmora !== 'game') {
    history.replaceState({ velmora: 'page' }, '');
    history.pushState({ velmora: 'game' }, '');
  }
  window.addEventListener('popstate', function (e) {
    if (leaving || !e.state || e.state.velmora !== 'page') return;
    history.pushState({ velmora: 'game' }, '');
    if (Module.calledRun) Module._velmora_back();
  });
  // A "?" opens the help: which key types it is the keyboard layout's, and the page knows it.
  window.addEventListener('keydown', function (e) {
    if ((e.key === '?' || e.key === '\uff1f') && Module.calledRun) Module._velmora_question();
  });

  // The system's colour scheme for the game's look that follows it: told when the game asks, and
  // again on each change.
  function followColourScheme() {
    const dark = window.matchMedia && window.matchMedia('(prefers-color-scheme: dark)');
    if (!dark) return;
    const tell = function () { Module._velmora_prefers_dark(dark.matches ? 1 : 0); };
    if (dark.addEventListener) dark.addEventListener('change', tell);
    tell();
  }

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
    // Told before the game runs; the game says it in its own language once its start screen is up.
    storageLost: function (reason) {
      console.log('velmora page: progress is not kept (' + reason + ')');
      storageLostUntold = true;
    },
    showNotice: showNotice,
    // The game found its data damaged (it logged what) and does not start.
    cannotStart: function () {
      fail('Velmora\'s data arrived damaged, so the game cannot start. Reloading the page downloads it again.');
    },
  };
  let storageLostUntold = false;

  function firstFramePresented() {
    loading.style.display = 'none';
    canvas.focus();
  }

  function onLine(text) {
    console.log(text);
    if (text.indexOf('first frame presented') >= 0) firstFramePresented();
    if (storageLostUntold && /scene start$/.test(text)) {
      storageLostUntold = false;
      Module._velmora_tell_storage_lost();
    }
  }

  window.Module = {
    canvas: canvas,
    velmoraPage: page,
    print: onLine,
    printErr: onLine,
    velmoraLeave: function () {
      leaving = true;
      if (Module.velmoraStorage) Module.velmoraStorage.flush();
      history.go(-2);
      setTimeout(function () { fail('Thanks for playing Velmora.'); }, 300);
    },
    velmoraFollowColourScheme: followColourScheme,
    onAbort: function (what) { fail('Velmora stopped: ' + what + '. Reloading the page starts it again.'); },
  };

  const downloadFailed = 'Velmora could not download its data. Check the connection and reload the page.';

  function fetched(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      return response;
    });
  }

  // The data pack, read as it arrives so the bar shows its progress.
  function downloadPack(name) {
    return fetched(name).then(function (response) {
      const total = Number(response.headers.get('Content-Length')) || 0;
      if (!response.body || !total) return response.arrayBuffer();
      const reader = response.body.getReader();
      const bytes = new Uint8Array(total);
      let loaded = 0;
      function more() {
        return reader.read().then(function (chunk) {
          if (chunk.done) return bytes.buffer.slice(0, loaded);
          if (loaded + chunk.value.length > total) throw new Error(name + ': more bytes than announced');
          bytes.set(chunk.value, loaded);
          loaded += chunk.value.length;
          bar.style.width = (100 * loaded) / total + '%';
          return more();
        });
      }
      return more();
    });
  }

  // The module compiles while the pack still downloads.
  function compileModule(name) {
    return fetched(name).then(function (response) {
      return WebAssembly.compileStreaming(response).catch(function () {
        // A server that does not send application/wasm: compile from the bytes.
        return fetched(name).then(function (again) { return again.arrayBuffer(); }).then(WebAssembly.compile);
      });
    });
  }

  // velmora.js asks for the pack by name with the size it was built with: a pack of another size is
  // cut short or another build's, and the game does not start on it.
  function startGame(pack, wasm) {
    Module.getPreloadedPackage = function (name, size) {
      if (pack.byteLength !== size) {
        console.log('velmora page: ' + name + ' holds ' + pack.byteLength + ' bytes, the game expects ' + size);
        page.cannotStart();
        throw new Error(name + ' is damaged');
      }
      return pack;
    };
    Module.instantiateWasm = function (imports, receive) {
      WebAssembly.instantiate(wasm, imports).then(function (instance) { receive(instance, wasm); },
        function (e) { fail('Velmora could not start: ' + e.message + '.'); });
      return {};
    };
    const script = document.createElement('script');
    script.src = 'velmora.js';
    script.onerror = function () { fail(downloadFailed); };
    document.body.appendChild(script);
  }

  // A trial context would cost as much as the game's own (hundreds of milliseconds with a software
  // GL): the page only looks for the API, and the game's canvas says when its context fails.
  if (typeof WebGLRenderingContext === 'undefined') {
    fail(noWebGL);
    return;
  }
  canvas.addEventListener('webglcontextcreationerror', function () { fail(noWebGL); });
  Promise.all([downloadPack('velmora.data'), compileModule('velmora.wasm')]).then(function (parts) {
    startGame(parts[0], parts[1]);
  }, function (e) {
    console.log('velmora page: ' + e.message);
    fail(downloadFailed);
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
})();
