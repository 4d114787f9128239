// The page around the game: checks what the browser can do, shows the download's progress, loads
// the module, and gives the game the page's services (back button, clipboard, share sheet,
// fullscreen, sound on the first touch, the notice that progress will not be kept). Its texts are
// velmoraPageTexts' (page-texts.js); one window at a time plays (one-game.js). The build's file
// names come with the page's script tag (scripts/assemble-site writes them into index.html).
'use strict';

(function () {
  const texts = velmoraPageTexts;
  const files = document.currentScript.dataset;
  texts.apply();
  const loading = document.getElementById('loading');
  const bar = document.querySelector('#bar div');
  const message = document.getElementById('message');
  const notice = document.getElementById('notice');
  const canvas = document.getElementById('canvas');

  let failed = false;

  // The first fault is the one the player is told of: what follows from it says less.
  function fail(text) {
    if (failed) return;
    failed = true;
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

  const noWebGL = texts.text('noWebGL');

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail(texts.text('noWasm'));
    return;
  }

  // The history: [page, game]. The browser's back leaves the game's entry; the page puts it back
  // and hands the game its back key. When the game ends (back on the start screen), both go, or,
  // in a tab opened on the game with nothing behind it, the page says the game is closed and
  // offers it again. A reload stands on the game's entry already and keeps the two it has.
  let leaving = false;
  const historyBehind = history.state && history.state.velmora ? history.state.behind : history.length > 1;
  if (!history.state || history.state.velmora !== 'game') {
    history.replaceState({ velmora: 'page', behind: historyBehind }, '');
    history.pushState({ velmora: 'game', behind: historyBehind }, '');
  }
  window.addEventListener('popstate', function (e) {
    if (leaving || !e.state || e.state.velmora !== 'page') return;
    history.pushState({ velmora: 'game', behind: historyBehind }, '');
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
      tellStorageLost();
    },
    showNotice: showNotice,
    fullscreenOffered: fullscreenOffered,
    setFullscreen: setFullscreen,
    // The game found its data damaged (it logged what) and does not start.
    cannotStart: function () {
      fail(texts.text('damaged'));
    },
    // The clipboard's text for the game's Paste key, where the browser lets the page read it.
    readClipboard: function () {
      if (!navigator.clipboard || !navigator.clipboard.readText) {
        console.log('velmora page: this browser gives no clipboard to read');
        return;
      }
      navigator.clipboard.readText().then(handPasted, function (e) {
        console.log('velmora page: cannot read the clipboard: ' + e.message);
      });
    },
    takePasted: function () {
      const text = pasted;
      pasted = '';
      return text;
    },
    addressCode: function () { return addressCode; },
  };

  // Pasted text waits here for the game to take it, no longer than the game takes (its
  // kMaxPastedBytes, in characters; the game cuts it to the bytes).
  const maxPasted = 256;
  let pasted = '';
  function handPasted(text) {
    if (!text || !Module.calledRun) return;
    pasted = text.slice(0, maxPasted);
    Module._velmora_pasted();
  }
  document.addEventListener('paste', function (e) {
    if (!e.clipboardData) return;
    e.preventDefault();
    handPasted(e.clipboardData.getData('text'));
  });

  // A board code in the page's address, #b=CODE: outside input, so only letters, digits and dashes
  // go to the game, and no more of them than one past the longest text its code reader looks at
  // (it then says the text is too long); anything else there reads as a character no code has.
  const maxCode = 64;
  let addressCode = '';
  function openAddressCode() {
    const found = /^#b=(.*)$/.exec(location.hash);
    if (!found) return;
    const code = found[1].slice(0, maxCode + 1);
    addressCode = /^[0-9A-Za-z-]*$/.test(code) ? code : '?';
    Module._velmora_open_address_code();
  }
  let startScreenShown = false;
  const onStartScreen = [];  // what waits for the start screen: the notices
  let handedOver = false;  // another window plays: this one's game stopped for good

  function whenStartScreen(f) {
    if (startScreenShown) f();
    else onStartScreen.push(f);
  }

  // The game says it in its own language once its start screen is up.
  function tellStorageLost() {
    whenStartScreen(function () { Module._velmora_tell_storage_lost(); });
  }

  // The game draws its own fullscreen control where the browser has fullscreen (a phone's may not).
  function fullscreenOffered() {
    return !!(document.fullscreenEnabled && document.documentElement.requestFullscreen);
  }

  // Called from the game's frame right after a tap, within the tap's user activation.
  function setFullscreen(on) {
    const done = on ? document.documentElement.requestFullscreen() : document.exitFullscreen();
    done.catch(function (e) { console.log('velmora page: no fullscreen: ' + e.message); });
    canvas.focus();
  }

  // A browser lets sound start at a touch's end (or a click), not at its start, where the game's
  // module listens: the sound device resumes at the first touchend or pointerup that finds it
  // suspended. What the game plays on it follows the player's music and sound switches.
  function resumeSoundOnTouch() {
    function resume() {
      const context = Module.SDL2 && Module.SDL2.audioContext;
      if (context && context.state === 'suspended') context.resume();
    }
    ['touchend', 'pointerup'].forEach(function (name) {
      document.addEventListener(name, resume, { capture: true, passive: true });
    });
  }

  // The game ended (back on its start screen) and the page had nothing to go back to: it says so
  // and offers the game again.
  function showClosed() {
    fail(texts.text('closed'));
    const again = document.createElement('button');
    again.id = 'play-again';
    again.textContent = texts.text('playAgain');
    again.addEventListener('click', function () { location.reload(); });
    message.appendChild(again);
  }

  function firstFramePresented() {
    loading.style.display = 'none';
    canvas.focus();
  }

  // The service worker keeps this build for offline play; registered once the game and its music
  // are in, so that they do not share the line with it (it takes them from the HTTP cache, and
  // downloads the other languages' fonts).
  function keepForOffline() {
    if (!navigator.serviceWorker) return;
    navigator.serviceWorker.register('service-worker.js').then(function () {
      console.log('velmora page: build ' + files.build + ' kept for offline play');
    }, function (e) { console.log('velmora page: no offline copy: ' + e.message); });
  }

  function onLine(text) {
    console.log(text);
    if (text.indexOf('first frame presented') >= 0) firstFramePresented();
    if (!startScreenShown && /scene start$/.test(text)) {
      startScreenShown = true;
      performance.mark('velmora-start-screen');
      onStartScreen.splice(0).forEach(function (f) { f(); });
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
      if (historyBehind) history.go(-2);
      // Still here: nothing to go back to, or the browser kept the page.
      setTimeout(showClosed, historyBehind ? 300 : 0);
    },
    onAbort: function (what) {
      if (!handedOver) fail(texts.text('stopped', what));
    },
    velmoraFollowColourScheme: followColourScheme,
  };

  const downloadFailed = texts.text('downloadFailed');

  function fetched(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      return response;
    });
  }

  // The data pack, read as it arrives so the bar shows its progress. Its size comes with the page:
  // a server that compresses it announces the compressed length.
  function downloadPack(name) {
    return fetched(name).then(function (response) {
      const total = Number(files.packSize) || 0;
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
        function (e) { fail(texts.text('cannotStart', e.message)); });
      return {};
    };
    const script = document.createElement('script');
    script.src = files.module;
    script.onerror = function () { fail(downloadFailed); };
    document.body.appendChild(script);
  }

  // A trial context would cost as much as the game's own (hundreds of milliseconds with a software
  // GL): the page only looks for the API, and the game's canvas says when its context fails.
  if (typeof WebGLRenderingContext === 'undefined') {
    fail(noWebGL);
    return;
  }
  // Without WebGL, SDL would play on in software under the message. The browser tells of the
  // failed context only later, so the canvas itself answers: once a WebGL 1 context (the least the
  // game takes) is refused, the game is stopped inside that call, and the canvas gives no other.
  function refuseSoftwareCanvas() {
    const getContext = canvas.getContext.bind(canvas);
    let refused = false;
    canvas.getContext = function (kind, options) {
      if (refused) return null;
      const context = getContext(kind, options);
      if (!context && (kind === 'webgl' || kind === 'experimental-webgl')) {
        refused = true;
        fail(noWebGL);
        if (Module.velmoraStop) Module.velmoraStop('no WebGL');  // throws into the game's call
      }
      return context;
    };
  }

  // The interface fonts of the game's language (scripts/stage-web-data): [[path under /data, size],
  // ...] and their bytes one after another, written into /data before the game starts.
  function downloadFonts() {
    const fonts = JSON.parse(files.fontPacks)[texts.language];
    return fetched(fonts[0]).then(function (response) { return response.arrayBuffer(); }).then(function (bytes) {
      return { listing: fonts[1], bytes: bytes };
    });
  }

  function downloadAndStart() {
    Promise.all([downloadPack(files.pack), compileModule(files.wasm), downloadFonts()]).then(function (parts) {
      Module.velmoraFonts = parts[2];
      if (!handedOver) startGame(parts[0], parts[1]);
    }, function (e) {
      console.log('velmora page: ' + e.message);
      fail(downloadFailed);
    });
  }

  // The music and most effects come after the start screen (scripts/stage-web-data): written into
  // the game's /data once they are all here, then the game takes them and starts the music.
  function bringLateData() {
    const listing = JSON.parse(files.lateFiles);
    fetched(files.late).then(function (response) { return response.arrayBuffer(); }).then(function (bytes) {
      if (handedOver) return;
      Module.velmoraWriteData(listing, bytes);
      Module._velmora_late_data_arrived();
      console.log('velmora page: the music has arrived');
    }).catch(function (e) {
      console.log('velmora page: the game plays without its music: ' + e.message);
    }).then(keepForOffline);
  }

  // Another window takes the game over: everything written goes to IndexedDB, and this game stops.
  function handOver(done) {
    handedOver = true;
    loading.style.display = 'none';
    canvas.style.display = 'none';
    if (Module.velmoraStorage) Module.velmoraStorage.handOver(done);
    else done();
  }

  refuseSoftwareCanvas();
  whenStartScreen(bringLateData);
  whenStartScreen(openAddressCode);
  window.addEventListener('hashchange', function () {
    if (startScreenShown) openAddressCode();  // before it, the start screen reads the address anyway
  });
  canvas.addEventListener('webglcontextcreationerror', function () { fail(noWebGL); });
  velmoraOneGame.guard({ run: downloadAndStart, handOver: handOver, stopped: function () { return handedOver; } }, texts);
  velmoraLastingStorage.check(function (reason) {
    console.log('velmora page: progress may not last (' + reason + ')');
    whenStartScreen(function () {
      if (!Module.velmoraStorage || !Module.velmoraStorage.lost) showNotice(texts.text('mayNotLast'));  // else the game says more
    });
  });

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.velmoraStorage) Module.velmoraStorage.flush();
  });

  resumeSoundOnTouch();

  // One finger plays; the page never scrolls or selects under the game. Two fingers zoom.
  document.addEventListener('touchmove', function (e) {
    if (e.touches.length < 2) e.preventDefault();
  }, { passive: false });
  document.addEventListener('dblclick', function (e) { e.preventDefault(); }, { passive: false });
})();
