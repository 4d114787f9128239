// One game per browser profile at a time: two windows writing the same IndexedDB would each write
// back what it loaded, and one would undo the other's wins. The window that plays holds a Web Lock;
// another says that Velmora is open elsewhere and offers to play here, which asks the playing
// window (over a BroadcastChannel) to write everything and stop, then starts once its lock is free.
'use strict';

const velmoraOneGame = (function () {
  const LOCK = 'velmora-game';
  const TAKE_OVER = 'velmora-take-over';
  // Set by a stopped window's "play here": the reloaded page asks for the game at once.
  const TAKING_OVER = 'velmora-taking-over';

  // `game.run()` starts the game; `game.handOver(done)` writes everything, stops it and calls done.
  function guard(game, texts) {
    const screen = document.getElementById('elsewhere');
    const words = document.getElementById('elsewhere-text');
    const button = document.getElementById('play-here');
    let release = null;  // ends this window's hold on the lock while it plays

    function play() {
      screen.style.display = 'none';
      console.log('velmora page: this window plays');
      return new Promise(function (resolve) {
        release = resolve;
        game.run();
      });
    }

    function offer() {
      words.textContent = texts.text('openElsewhere');
      button.textContent = texts.text('playHere');
      button.disabled = false;
      screen.style.display = 'flex';
      document.getElementById('loading').style.display = 'none';
      console.log('velmora page: Velmora is open elsewhere');
    }

    function takeOver() {
      words.textContent = texts.text('closing');
      button.disabled = true;
      channel.postMessage(TAKE_OVER);
      navigator.locks.request(LOCK, play);
    }

    if (!navigator.locks || typeof BroadcastChannel !== 'function') {
      game.run();  // no Web Locks outside a secure context (a plain http address on the network)
      return;
    }
    const channel = new BroadcastChannel('velmora');
    channel.onmessage = function (e) {
      if (e.data !== TAKE_OVER || !release) return;
      console.log('velmora page: another window takes the game over');
      game.handOver(function () {
        const done = release;
        release = null;
        offer();
        done();
      });
    };
    button.addEventListener('click', function () {
      if (release) return;
      if (game.stopped()) {  // this page's game cannot start again: a new page asks for it
        sessionStorage.setItem(TAKING_OVER, '1');
        location.reload();
      } else {
        takeOver();
      }
    });
    navigator.locks.request(LOCK, { ifAvailable: true }, function (lock) {
      const asked = sessionStorage.getItem(TAKING_OVER);
      sessionStorage.removeItem(TAKING_OVER);
      if (lock) return play(lock);
      if (asked) takeOver();
      else offer();
    });
  }

  return { guard: guard };
})();
