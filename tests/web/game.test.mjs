// The browser build in a real browser: Debian's chromium, headless, on a phone-sized touch
// screen, playing the first Classic level by touch and finding its stars again after a
// reload, then installable and playing from the offline copy. Run by scripts/web-test, which builds dist/web
// first; the figures it measures go to the report file.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {writeFile} from 'node:fs/promises';
import {
  serve, launch, firstPage, openGame, inScene, waitFor, probe, tapObject, swipe, canvasPoint, screenshot,
  secondTab, storageSettled, sleep, bounded, watchdog, reportFile,
} from './browser.mjs';

// How many colours the game's canvas shows, counted in steps of 16 a channel.
const canvasColours = (page) => page.evaluate(() => {
  const canvas = document.getElementById('canvas');
  const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const seen = new Set();
  for (let i = 0; i < pixels.length; i += 4 * 7) {
    seen.add(((pixels[i] >> 4) << 8) | ((pixels[i + 1] >> 4) << 4) | (pixels[i + 2] >> 4));
  }
  return seen.size;
});

// The game's frames (the time of each step the browser's animation frames run) from now on,
// and their figures when asked.
const startFrames = (page) => page.evaluate(() => window.snoutFrames.splice(0));
async function frameFigures(page) {
  const times = (await page.evaluate(() => window.snoutFrames.splice(0))).sort((a, b) => a - b);
  const at = (fraction) => times[Math.min(times.length - 1, Math.floor(fraction * times.length))];
  return {frames: times.length, median: at(0.5), p95: at(0.95), longest: times[times.length - 1]};
}

test('a phone plays the first level by touch and finds its stars after a reload', {timeout: 300000}, async () => {
  const stopWatch = watchdog(320, 'the phone test');
  const server = await serve();
  const {origin} = server;
  const {context, close} = await launch();
  const report = {};
  const opened = [];
  try {
    context.on('page', (other) => opened.push(other.url()));
    const {page, errors} = await firstPage(context);
    const touch = await context.newCDPSession(page);

    // What the page shows while the game comes in, each change of it.
    await page.addInitScript(() => {
      window.snoutNotices = [];
      document.addEventListener('DOMContentLoaded', () => {
        const notice = document.getElementById('notice');
        const note = () => window.snoutNotices.push({
          kind: notice.hidden ? '' : notice.dataset.kind, text: document.getElementById('noticeText').textContent,
          walked: Number(document.getElementById('loading').style.getPropertyValue('--walked') || 0),
        });
        note();
        new MutationObserver(note).observe(notice, {attributes: true, subtree: true, childList: true});
      });
    });

    const opening = Date.now();
    await page.goto(origin);
    await inScene(page, 'MainMenu', 60);
    // The menu's landing animation brings in its buttons; drawn, it is a picture of many colours.
    let colours = 0;
    while (colours < 40 && Date.now() - opening < 60000) {
      colours = await canvasColours(page);
      if (colours < 40) await sleep(50);
    }
    report.firstMenuMs = Date.now() - opening;
    assert.ok(colours >= 40, `the main menu is drawn (${colours} colours)`);
    // Until then the pig walked along as the game's data came in, and is gone once it plays.
    const notices = await page.evaluate(() => window.snoutNotices);
    const walked = Math.max(...notices.map((notice) => notice.walked));
    assert.ok(notices[0].kind === 'loading' && notices[0].text === 'Loading...' && walked > 0 && walked <= 1 &&
      notices[notices.length - 1].kind === '', `the loading notice (${JSON.stringify(notices)})`);
    await sleep(2500);
    await screenshot(page, 'menu');

    // Play time counts only while the page is shown: the browser's visibility change reaches
    // the game as its window hidden and shown again.
    const showPage = (shown) => page.evaluate((visible) => {
      Object.defineProperty(document, 'hidden', {configurable: true, get: () => !visible});
      Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => (visible ? 'visible' : 'hidden')});
      document.dispatchEvent(new Event('visibilitychange'));
    }, shown);
    await showPage(false);
    await waitFor(page, '', (answer) => answer.windowShown === false, 10, 'no play time while the page is hidden');
    await showPage(true);
    await waitFor(page, '', (answer) => answer.windowShown === true, 10, 'play time once the page shows again');

    // A second tab of the game waits for the first and starts nothing, saying so with the pig
    // asleep and in the language the game speaks.
    const second = await secondTab(context, origin, 'second-tab');
    assert.deepEqual(second, {
      text: 'Snoutabout is already open in another tab or window. It starts here when that one is closed.',
      language: 'en', pig: true, started: false,
    });

    await tapObject(page, 'buttonEasy');
    await inScene(page, 'LevelSelect');
    await tapObject(page, 'Level1');
    await inScene(page, 'Gameplay');
    // The pig is placed a second and a half after the level opens.
    await sleep(4000);
    await screenshot(page, 'maze');
    const syncsBefore = await page.evaluate(() => Module.snoutStorage.syncs);
    // Level 1's best route, as the desktop's journey test swipes it: three swipes. The maze's
    // frames are measured while the pig runs the first two, before the win opens another
    // scene.
    await startFrames(page);
    await swipe(page, touch, [0.5, 0.4], [0.5, 0.6]);
    await sleep(2500);
    await swipe(page, touch, [0.5, 0.6], [0.5, 0.4]);
    await sleep(2500);
    report.maze = await frameFigures(page);
    await swipe(page, touch, [0.6, 0.5], [0.4, 0.5]);
    await sleep(1500);

    // Half of the wins go through the duel first: rock until it is won.
    const end = Date.now() + 60000;
    while (Date.now() < end) {
      const answer = await probe(page, 'starRight');
      if (answer.found) break;
      if (answer.scene === 'GameplayRPS') {
        const rock = await probe(page, 'buttonRock');
        if (rock.found && rock.x !== undefined) {
          const point = await canvasPoint(page, rock.x, rock.y);
          await page.touchscreen.tap(point.x, point.y);
        }
      }
      await sleep(500);
    }
    for (const star of ['starLeft', 'starMiddle', 'starRight']) {
      await waitFor(page, star, (answer) => answer.found, 10, `${star} on the level's end`);
    }
    // The stars fly in after the clapping.
    await sleep(4000);
    await screenshot(page, 'level-end');
    // Saved, and written through to the browser's storage.
    await page.waitForFunction(
      (before) => Module.snoutStorage.syncs > before && Module.snoutStorage.settled(), syncsBefore);

    await page.reload();
    await inScene(page, 'MainMenu', 60);
    await sleep(2500);
    await tapObject(page, 'buttonEasy');
    await inScene(page, 'LevelSelect');
    const level = await waitFor(page, 'Level1', (answer) => answer.found, 20, 'level 1');
    await sleep(1000);
    await screenshot(page, 'level-select');
    assert.equal(level.sprite, 'LevelSelect/LevelPassed3', 'level 1 shows three stars after the reload');
    const next = await waitFor(page, 'Level2', (answer) => answer.found, 20, 'level 2');
    assert.equal(next.sprite, 'LevelSelect/LevelNext', 'level 2 is the next to play');

    // The magician, the busiest minigame, measured while it plays itself: shuffles and guesses.
    await openGame(page, origin + '?autoplay');
    await tapObject(page, 'buttonMinigames');
    await inScene(page, 'MinigamesPage');
    await tapObject(page, 'Game2MagicianScene');
    await inScene(page, 'Game2MagicianScene');
    await sleep(3000);
    await startFrames(page);
    await sleep(10000);
    report.magician = await frameFigures(page);
    await screenshot(page, 'magician');

    // Kept by the service worker, and so installable: chromium finds nothing against adding
    // it to the home screen. With the server gone, the page still opens and plays.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 30000});
    const installable = await bounded(touch.send('Page.getInstallabilityErrors'), 10, 'installability');
    assert.deepEqual(installable.installabilityErrors, [], 'the page can be installed');
    await server.stop();
    await openGame(page, origin);
    await tapObject(page, 'buttonInfo');
    await inScene(page, 'ParentsPage');
    await sleep(500);
    opened.length = 0;
    await tapObject(page, 'buttonSocial');
    await waitFor(page, 'gatePanel', (answer) => answer.found, 10, 'the parental gate');
    await sleep(1500);
    await screenshot(page, 'gate');
    assert.deepEqual(opened, [], 'no link opens before the gate is answered');
    await storageSettled(page);

    assert.deepEqual(errors, [], 'no error on the console');
  } finally {
    await close();
    await server.stop();
    stopWatch();
    if (reportFile) await writeFile(reportFile, JSON.stringify(report, null, 2) + '\n');
    console.log('measured: ' + JSON.stringify(report));
  }
});
