// The page's own texts in the game's three languages. The language is chosen as the game chooses
// it in the browser: from the browser's first language (Emscripten makes it the game's LANG), zh
// with Hant, TW, HK or MO is traditional Chinese, every other zh simplified, anything else English.
'use strict';

const velmoraPageTexts = (function () {
  const tables = {
    en: {
      title: 'Velmora',
      noWasm: 'Velmora needs a browser with WebAssembly. Please open it in a current browser.',
      noWebGL: 'Velmora needs WebGL, which this browser has turned off or does not have.',
      downloadFailed: 'Velmora could not download its data. Check the connection and reload the page.',
      damaged: 'Velmora\'s data arrived damaged, so the game cannot start. Reloading the page downloads it again.',
      cannotStart: 'Velmora could not start: %s.',
      stopped: 'Velmora stopped: %s. Reloading the page starts it again.',
      openElsewhere: 'Velmora is open in another tab or window. It plays in one place at a time, so your progress stays whole.',
      playHere: 'Play here',
      closing: 'Saving the other window\'s progress…',
      mayNotLast: 'This browser has not promised to keep your progress: a private window forgets it when closed, and a browser short of room may clear it.',
      closed: 'Velmora is closed.',
      playAgain: 'Play Velmora',
    },
    'zh-Hans': {
      title: '幻方 Velmora',
      noWasm: 'Velmora 需要支持 WebAssembly 的浏览器，请用新版浏览器打开。',
      noWebGL: 'Velmora 需要 WebGL，但这个浏览器关闭了它或不支持它。',
      downloadFailed: 'Velmora 无法下载游戏数据。请检查网络后重新加载页面。',
      damaged: 'Velmora 的数据下载后已损坏，游戏无法启动。重新加载页面会再次下载。',
      cannotStart: 'Velmora 无法启动：%s。',
      stopped: 'Velmora 已停止：%s。重新加载页面即可再次开始。',
      openElsewhere: 'Velmora 已在另一个标签页或窗口中打开。游戏同一时间只在一处运行，这样进度才不会丢失。',
      playHere: '在这里玩',
      closing: '正在保存另一个窗口的进度…',
      mayNotLast: '这个浏览器没有承诺长期保存你的进度：隐私窗口关闭后进度会消失，浏览器空间不足时也可能清除它。',
      closed: 'Velmora 已关闭。',
      playAgain: '玩 Velmora',
    },
    'zh-Hant': {
      title: '幻方 Velmora',
      noWasm: 'Velmora 需要支援 WebAssembly 的瀏覽器，請用新版瀏覽器開啟。',
      noWebGL: 'Velmora 需要 WebGL，但這個瀏覽器關閉了它或不支援它。',
      downloadFailed: 'Velmora 無法下載遊戲資料。請檢查網路後重新載入頁面。',
      damaged: 'Velmora 的資料下載後已損壞，遊戲無法啟動。重新載入頁面會再次下載。',
      cannotStart: 'Velmora 無法啟動：%s。',
      stopped: 'Velmora 已停止：%s。重新載入頁面即可再次開始。',
      openElsewhere: 'Velmora 已在另一個分頁或視窗中開啟。遊戲同一時間只在一處執行，這樣進度才不會遺失。',
      playHere: '在這裡玩',
      closing: '正在儲存另一個視窗的進度…',
      mayNotLast: '這個瀏覽器沒有承諾長期保存你的進度：私密視窗關閉後進度會消失，瀏覽器空間不足時也可能清除它。',
      closed: 'Velmora 已關閉。',
      playAgain: '玩 Velmora',
    },
  };

  // "zh-Hant-TW" -> "zh-Hant"; what the game would show in English -> "en".
  function languageOf(locale) {
    const parts = String(locale || '').toLowerCase().split(/[-_.@]/);
    if (parts[0] !== 'zh') return 'en';
    for (const part of parts.slice(1)) {
      if (part === 'hans' || part === 'cn' || part === 'sg') return 'zh-Hans';
      if (part === 'hant' || part === 'tw' || part === 'hk' || part === 'mo') return 'zh-Hant';
    }
    return 'zh-Hans';
  }

  const language = languageOf(navigator.languages && navigator.languages[0]);
  const table = tables[language];

  // The page speaks the game's language from its first script on: <html lang>, the title, the
  // loading screen's name.
  function apply() {
    document.documentElement.lang = language;
    document.title = table.title;
    const name = document.getElementById('app-name');
    if (name) name.textContent = table.title;
  }

  return {
    language: language,
    apply: apply,
    // The text of `key`, with %s replaced by `detail`.
    text: function (key, detail) { return table[key].replace('%s', detail === undefined ? '' : detail); },
  };
})();
