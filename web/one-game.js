// One game per browser profile at a time: two windows writing the same IndexedDB would each write
// back what it loaded, and one would undo the other's wins. The window that plays holds a Web Lock;
// another says that Velmora is open elsewhere and offers to play here, which asks the playing
// window (over a BroadcastChannel) to write everything and stop, then starts once its lock is free.
// Without Web Locks (a plain http address on the network is no secure context) messages alone
// stand for the lock: the window that plays answers the one that asks.
'use strict';

const velmoraOneGame = (function () {
  const LOCK = 'velmora-game';
  const TAKE_OVER = 'velmora-take-over';
  const WHO_PLAYS = 'velmora-who-plays';
  const I_PLAY = 'velmora-i-play';
  const RELEASED = 'velmora-released';
  const ANSWER_MS = 300;  // how long a window waits for the playing one to answer, without Web Locks
  // Set by a stopped window's "play here": the reloaded page asks for the game at once.
  const TAKING_OVER = 'velmora-taking-over';

  // The hold on the game. take(then) and waitToTake(then) call then(got), which returns what ends
  // the hold (a promise) when it got it.
  function lockHold() {
    return {
      take: function (then) {
        navigator.locks.request(LOCK, { ifAvailable: true }, function (lock) { return then(!!lock); });
      },
      waitToTake: function (then) { navigator.locks.request(LOCK, function () { return then(true); }); },
    };
  }

  function messageHold(channel) {
    let holding = false;
    let waiting = null;
    function hold(then) {
      holding = true;
      Promise.resolve(then(true)).then(function () {
        holding = false;
        channel.postMessage(RELEASED);
      });
    }
    channel.addEventListener('message', function (e) {
      if (e.data === WHO_PLAYS && holding) channel.postMessage(I_PLAY);
      if (e.data === RELEASED && waiting) {
        const then = waiting;
        waiting = null;
        hold(then);
      }
    });
    // Whether a window that plays answers within ANSWER_MS.
    function ask(then) {
      let answered = false;
      function listen(e) { answered = answered || e.data === I_PLAY; }
      channel.addEventListener('message', listen);
      channel.postMessage(WHO_PLAYS);
      setTimeout(function () {
        channel.removeEventListener('message', listen);
        then(answered);
      }, ANSWER_MS);
    }
    return {
      take: function (then) {
        ask(function (answered) {
          if (answered) then(false);
          else hold(then);
        });
      },
      // Until the playing window says it let go, or at once when none answers (it was closed).
      waitToTake: function (then) {
        waiting = then;
        ask(function (answered) {
          if (answered || waiting !== then) return;
          waiting = null;
          hold(then);
        });
      },
    };
  }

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
      hold.waitToTake(play);
    }

    if (typeof BroadcastChannel !== 'function') {
      game.run();  // a browser too old to tell its windows apart
      return;
    }
    const channel = new BroadcastChannel('velmora');
    const hold = navigator.locks ? lockHold() : messageHold(channel);
    channel.addEventListener('message', function (e) {
      if (e.data !== TAKE_OVER || !release) return;
      console.log('velmora page: another window takes the game over');
      game.handOver(function () {
        const done = release;
        release = null;
        offer();
        done();
      });
    });
    button.addEventListener('click', function () {
      if (release) return;
      if (game.stopped()) {  // this page's game cannot start again: a new page asks for it
        sessionStorage.setItem(TAKING_OVER, '1');
        location.reload();
      } else {
        takeOver();
      }
    });
    hold.take(function (got) {
      const asked = sessionStorage.getItem(TAKING_OVER);
      sessionStorage.removeItem(TAKING_OVER);
      if (got) return play();
      if (asked) takeOver();
      else offer();
    });
  }

  return { guard: guard };
})();
