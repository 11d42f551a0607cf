// The browser build in a real browser: Debian's chromium, headless, on a phone-sized touch
// screen, playing the first Classic level by touch and finding its stars again after a
// reload. Run by scripts/web-test, which builds dist/web first.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {createServer} from 'node:http';
import {readFile, writeFile, mkdtemp, rm} from 'node:fs/promises';
import {execFileSync} from 'node:child_process';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = process.env.SNOUT_WEB_DIST || path.resolve(here, '../../dist/web');
// Where the measured figures and the screenshots go, when set.
const reportFile = process.env.SNOUT_WEB_REPORT || '';
const shots = reportFile ? path.dirname(reportFile) : '';
const screenshot = async (page, name) => {
  if (shots) await page.screenshot({path: path.join(shots, `web-${name}.png`)});
};
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// A static server of dist/web on 127.0.0.1, as any static host would serve it.
function serve() {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    let file = path.normalize(path.join(site, decodeURIComponent(url.pathname)));
    if (!file.startsWith(site)) {
      response.writeHead(403).end();
      return;
    }
    if (url.pathname.endsWith('/')) file = path.join(file, 'index.html');
    try {
      const body = await readFile(file);
      response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function chromiumPath() {
  if (process.env.SNOUT_CHROMIUM) return process.env.SNOUT_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Asks the game until the answer satisfies `wanted`, for at most `seconds`.
async function waitFor(page, name, wanted, seconds, what) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    last = await page.evaluate((object) => window.snoutProbe(object), name);
    if (last && wanted(last)) return last;
    await sleep(100);
  }
  assert.fail(`${what}: last answer ${JSON.stringify(last)}`);
}

const inScene = (page, scene, seconds = 30) =>
  waitFor(page, '', (answer) => answer.scene === scene, seconds, `scene ${scene}`);

// The canvas point at fractions of its width and height, in page pixels.
async function canvasPoint(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  return {x: box.x + x * box.width, y: box.y + y * box.height};
}

async function tapObject(page, name) {
  const object = await waitFor(page, name, (answer) => answer.found && answer.x !== undefined, 20,
    `${name} on screen`);
  const point = await canvasPoint(page, object.x, object.y);
  await page.touchscreen.tap(point.x, point.y);
}

// A finger drawn across the canvas from one point to another in a tenth of a second.
async function swipe(page, touch, from, to) {
  const start = await canvasPoint(page, from[0], from[1]);
  const end = await canvasPoint(page, to[0], to[1]);
  const at = (point) => [{x: point.x, y: point.y, id: 1, radiusX: 4, radiusY: 4, force: 1}];
  await touch.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: at(start)});
  const steps = 6;
  for (let step = 1; step <= steps; ++step) {
    await sleep(16);
    const point = {x: start.x + ((end.x - start.x) * step) / steps, y: start.y + ((end.y - start.y) * step) / steps};
    await touch.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: at(point)});
  }
  await touch.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}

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

test('a phone plays the first level by touch and finds its stars after a reload', async () => {
  const server = await serve();
  const origin = `http://127.0.0.1:${server.address().port}/`;
  const profile = await mkdtemp(path.join(tmpdir(), 'snoutabout-chromium-'));
  const browser = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'],
    viewport: {width: 390, height: 844},
    deviceScaleFactor: 1,
    hasTouch: true,
    isMobile: true,
  });
  const report = {};
  const errors = [];
  const opened = [];
  try {
    browser.on('page', (other) => opened.push(other.url()));
    const page = browser.pages()[0] || await browser.newPage();
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(message.text());
    });
    page.on('pageerror', (error) => errors.push(String(error)));
    const touch = await browser.newCDPSession(page);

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
    await sleep(2500);
    await screenshot(page, 'menu');

    // A second tab of the game waits for the first, saying so, and starts nothing.
    const second = await browser.newPage();
    await second.goto(origin);
    await second.waitForFunction(() => {
      const notice = document.getElementById('notice');
      return !notice.hidden && notice.textContent.includes('already open');
    }, null, {timeout: 20000});
    assert.equal(await second.evaluate(() => window.Module === undefined), true, 'the second tab waits');
    await second.close();

    await tapObject(page, 'buttonEasy');
    await inScene(page, 'LevelSelect');
    await tapObject(page, 'Level1');
    await inScene(page, 'Gameplay');
    // The pig is placed a second and a half after the level opens.
    await sleep(4000);
    await screenshot(page, 'maze');
    const syncsBefore = await page.evaluate(() => Module.snoutStorage.syncs);
    // Level 1's best route, as the desktop's journey test swipes it: three swipes. The maze's
    // frames are measured while the pig runs.
    await startFrames(page);
    await swipe(page, touch, [0.5, 0.4], [0.5, 0.6]);
    await sleep(2500);
    await swipe(page, touch, [0.5, 0.6], [0.5, 0.4]);
    await sleep(2500);
    await swipe(page, touch, [0.6, 0.5], [0.4, 0.5]);
    await sleep(1500);
    report.maze = await frameFigures(page);

    // Half of the wins go through the duel first: rock until it is won.
    const end = Date.now() + 60000;
    while (Date.now() < end) {
      const answer = await page.evaluate(() => window.snoutProbe('starRight'));
      if (answer.found) break;
      if (answer.scene === 'GameplayRPS') {
        const rock = await page.evaluate(() => window.snoutProbe('buttonRock'));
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
      (before) => Module.snoutStorage.syncs > before && Module.snoutStorage.settled(), syncsBefore,
      {timeout: 20000});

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
    await page.goto(origin + '?autoplay');
    await inScene(page, 'MainMenu', 60);
    await sleep(2500);
    await tapObject(page, 'buttonMinigames');
    await inScene(page, 'MinigamesPage');
    await tapObject(page, 'Game2MagicianScene');
    await inScene(page, 'Game2MagicianScene');
    await sleep(3000);
    await startFrames(page);
    await sleep(10000);
    report.magician = await frameFigures(page);
    await screenshot(page, 'magician');

    // Kept by the service worker: with the server gone, the page still opens and plays.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 30000});
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
    await page.goto(origin);
    await inScene(page, 'MainMenu', 60);
    await sleep(2500);
    await tapObject(page, 'buttonInfo');
    await inScene(page, 'ParentsPage');
    await sleep(500);
    opened.length = 0;
    await tapObject(page, 'buttonSocial');
    await waitFor(page, 'gatePanel', (answer) => answer.found, 10, 'the parental gate');
    await sleep(1500);
    await screenshot(page, 'gate');
    assert.deepEqual(opened, [], 'no link opens before the gate is answered');

    assert.deepEqual(errors, [], 'no error on the console');
  } finally {
    await browser.close();
    server.closeAllConnections();
    server.close();
    await rm(profile, {recursive: true, force: true});
    if (reportFile) await writeFile(reportFile, JSON.stringify(report, null, 2) + '\n');
    console.log('measured: ' + JSON.stringify(report));
  }
});
