'use strict';
// The page around the game: fits the canvas to the window, lets one tab play at a time,
// starts the game, lets its sound start at the first touch and keeps it for offline play.
(function () {
  const build = window.snoutBuild;
  const canvas = document.getElementById('canvas');
  const notice = document.getElementById('notice');
  const say = (text) => {
    notice.textContent = text;
    notice.hidden = !text;
  };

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
    say('Loading…');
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
      onRuntimeInitialized: () => say(''),
      onAbort: () => say('The game stopped. Reload the page to play again.'),
    };
    const script = document.createElement('script');
    script.src = 'snoutabout.js?v=' + build;
    script.onerror = () => say('The game could not be loaded. Reload the page to try again.');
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
      say('Snoutabout is already open in another tab or window. It starts here when that one is closed.');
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
