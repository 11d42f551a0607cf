'use strict';
// The page around the game: fits the canvas to the window, lets one tab play at a time,
// starts the game, lets its sound start at the first touch and keeps it for offline play.
(function () {
  const build = window.snoutBuild;
  const canvas = document.getElementById('canvas');

  // The page's few words, in the language the game speaks: the one it last spoke here (the
  // game keeps it, as the settings may choose another than the browser's), else the first of
  // the browser's languages that the game knows, as pre.js hands them to the game and the
  // game chooses (the whole name, else the language without its country), else English.
  // texts.js holds them, made from the game's own catalogues when the page is built.
  const texts = window.snoutTexts || {en: {}};
  const known = Object.keys(texts);
  const chooseLanguage = (asked) => {
    for (const entry of asked) {
      const name = String(entry || '').replace(/-/g, '_').split(/[.@]/)[0];
      if (!name || name === 'C' || name === 'POSIX') continue;
      if (known.includes(name)) return name;
      const language = name.split('_')[0];
      const match = known.find((code) => code.split('_')[0] === language);
      if (match) return match;
    }
    return 'en';
  };
  let spoken = '';
  try {
    spoken = localStorage.getItem('snoutabout-language') || '';
  } catch {
    // A page without storage goes by the browser's languages.
  }
  const language = known.includes(spoken) ? spoken : chooseLanguage(
    navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language]);
  document.documentElement.lang = language.replace('_', '-');
  const _ = (english) => (texts[language] && texts[language][english]) || english;

  // What the page shows while the game is not playing, a picture first: the pig walking
  // along as the game comes in (`loading`), asleep while another tab plays (`waiting`), sad
  // when the game cannot play (`failed`); none once the game runs.
  const notice = document.getElementById('notice');
  const noticeText = document.getElementById('noticeText');
  const loading = document.getElementById('loading');
  const say = (kind, text = '') => {
    notice.dataset.kind = kind;
    noticeText.textContent = text;
    notice.hidden = !kind;
  };
  // Emscripten tells how much of the game's data has come in as "... (done/total)".
  const showStatus = (status) => {
    const counts = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(status || '');
    if (counts && Number(counts[2]) > 0) {
      loading.style.setProperty('--walked', String(Math.min(1, Number(counts[1]) / Number(counts[2]))));
    }
  };
  say('loading', _('Loading...'));

  // Portrait, between 3:4 and 9:21, as large as the window allows and centred; the game
  // draws at the canvas's size, which the game's window follows. Registered before the game
  // starts, so that the canvas has its new size when the game hears of the resize.
  const fit = () => {
    const width = window.innerWidth;
    const height = window.innerHeight;
    const aspect = Math.min(Math.max(width / height, 9 / 21), 3 / 4);
    let canvasWidth = width;
    let canvasHeight = Math.round(width / aspect);
    if (canvasHeight > height) {
      canvasHeight = height;
      canvasWidth = Math.round(height * aspect);
    }
    canvas.style.width = canvasWidth + 'px';
    canvas.style.height = canvasHeight + 'px';
    canvas.style.left = Math.floor((width - canvasWidth) / 2) + 'px';
    canvas.style.top = Math.floor((height - canvasHeight) / 2) + 'px';
  };
  window.addEventListener('resize', fit);
  fit();
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  // Browsers hold sound until the page is touched, and only some events count as a touch
  // (a finger lifted, a click, a key), not the finger's landing: every sound context the
  // game makes is resumed at the first of them.
  const soundContexts = [];
  const BrowserAudioContext = window.AudioContext || window.webkitAudioContext;
  if (BrowserAudioContext) {
    const TrackedAudioContext = function (...settings) {
      const context = new BrowserAudioContext(...settings);
      soundContexts.push(context);
      return context;
    };
    TrackedAudioContext.prototype = BrowserAudioContext.prototype;
    window.AudioContext = TrackedAudioContext;
    window.webkitAudioContext = TrackedAudioContext;
  }
  const resumeSound = () => {
    for (const context of soundContexts) {
      if (context.state === 'suspended') context.resume().catch(() => {});
    }
  };
  for (const type of ['pointerup', 'touchend', 'click', 'keydown']) {
    document.addEventListener(type, resumeSound, {capture: true, passive: true});
  }

  // Asks the running game about an object by name (for the browser test): the scene, and
  // where the object is on the canvas and what it shows.
  window.snoutProbe = (name) => {
    if (!window.Module || !Module.calledRun) return null;
    return JSON.parse(Module.ccall('SnoutProbe', 'string', ['string'], [name || '']));
  };

  // How long each of the game's frames took, the latest few thousand, for the browser test.
  const frames = [];
  let frameStart = 0;
  window.snoutFrames = frames;

  const start = () => {
    say('loading', _('Loading...'));
    window.Module = {
      preMainLoop: () => {
        frameStart = performance.now();
      },
      postMainLoop: () => {
        frames.push(performance.now() - frameStart);
        if (frames.length > 5000) frames.splice(0, 1000);
      },
      canvas: canvas,
      // The save folder is the browser's storage for this page (see pre.js); "?autoplay" in
      // the address lets the game play itself where a scene can, as --autoplay does.
      arguments: ['--data-dir', '/save'].concat(
        new URLSearchParams(window.location.search).has('autoplay') ? ['--autoplay'] : []),
      locateFile: (path) => path + '?v=' + build,
      print: (text) => console.log(text),
      printErr: (text) => console.error(text),
      setStatus: showStatus,
      onRuntimeInitialized: () => say(''),
      onAbort: () => say('failed', _('The game stopped. Reload the page to play again.')),
    };
    const script = document.createElement('script');
    script.src = 'snoutabout.js?v=' + build;
    script.onerror = () => say('failed', _('The game could not be loaded. Reload the page to try again.'));
    document.body.appendChild(script);
  };

  // Two tabs of the game would save over each other: the second waits, as a second copy of
  // the game on the desktop does, and starts when the first is closed.
  const lockName = 'snoutabout-game';
  const holdForever = () => new Promise(() => {});
  if (navigator.locks) {
    navigator.locks.request(lockName, {ifAvailable: true}, (lock) => {
      if (lock) {
        start();
        return holdForever();
      }
      say('waiting', _('Snoutabout is already open in another tab or window. It starts here when that one is closed.'));
      return navigator.locks.request(lockName, () => {
        start();
        return holdForever();
      });
    });
  } else {
    start();
  }

  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn('The game cannot be kept for offline play: ' + error);
    });
  }
})();
