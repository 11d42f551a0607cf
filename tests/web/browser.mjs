// What the browser tests share: a static server of dist/web, Debian's chromium on a phone-sized
// touch screen, and the ways to ask the running game and to touch it. Every wait is bounded and
// fails with what it waited for; a watchdog ends a test file that still runs after its time,
// and the browser and the server are always stopped, the browser's processes killed if it does
// not close.
import assert from 'node:assert/strict';
import {createServer} from 'node:http';
import {readFile, readdir, mkdtemp, rm} from 'node:fs/promises';
import {execFileSync} from 'node:child_process';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const site = process.env.SNOUT_WEB_DIST || path.resolve(here, '../../dist/web');
// Where the measured figures and the screenshots go, when set.
export const reportFile = process.env.SNOUT_WEB_REPORT || '';
const shots = reportFile ? path.dirname(reportFile) : '';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The promise's answer, or a failure naming `what` after `seconds`: playwright bounds its own
// waits, not a script run in the page or a message to the browser.
export function bounded(promise, seconds, what) {
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: no answer in ${seconds} s`)), seconds * 1000);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// What stops a test file: each closes or kills what it started. The watchdog runs them all
// and ends the process when a file runs past its time, whatever it waits for.
const cleanups = new Set();
export function watchdog(seconds, what) {
  const timer = setTimeout(async () => {
    console.error(`${what}: still running after ${seconds} s; stopping the browser and the server`);
    for (const cleanup of [...cleanups]) await bounded(cleanup(), 20, 'cleaning up').catch(() => {});
    process.exit(1);
  }, seconds * 1000);
  timer.unref();
  return () => clearTimeout(timer);
}

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// A static server of a folder on 127.0.0.1, as any static host would serve it.
export async function serve(folder = site) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    let file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
    if (file !== root && !file.startsWith(root + path.sep)) {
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
  await bounded(new Promise((resolve) => server.listen(0, '127.0.0.1', resolve)), 10, 'the test server');
  let stopped = false;
  const stop = async () => {
    if (stopped) return;
    stopped = true;
    cleanups.delete(stop);
    server.closeAllConnections();
    await bounded(new Promise((resolve) => server.close(resolve)), 10, 'stopping the test server').catch(() => {});
  };
  cleanups.add(stop);
  return {origin: `http://127.0.0.1:${server.address().port}/`, stop};
}

function chromiumPath() {
  if (process.env.SNOUT_CHROMIUM) return process.env.SNOUT_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
}

// The processes of the browser that uses this profile folder, found by their command lines.
async function browserProcesses(profile) {
  const found = [];
  for (const entry of await readdir('/proc').catch(() => [])) {
    if (!/^\d+$/.test(entry) || Number(entry) === process.pid) continue;
    const command = await readFile(`/proc/${entry}/cmdline`, 'utf8').catch(() => '');
    if (command.includes(profile)) found.push(Number(entry));
  }
  return found;
}

// Debian's chromium, headless, on a phone: 390×844 CSS pixels, touch. `locale` is the
// language the browser asks for. The sandbox stays off: CI runs as root, where chromium refuses
// its sandbox, and the page is our own build from 127.0.0.1.
// With `away`, a page of another origin (a link out) is answered by the test, so that nothing
// leaves the machine. A `profile` folder given is the browser's own for a restart, and kept;
// else each launch has a new one, removed at its close.
export const newProfile = () => mkdtemp(path.join(tmpdir(), 'snoutabout-chromium-'));
export async function launch({locale = 'en-US', away = false, profile: given = ''} = {}) {
  const profile = given || await newProfile();
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    chromiumSandbox: false,
    timeout: 60000,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'],
    viewport: {width: 390, height: 844},
    deviceScaleFactor: 1,
    hasTouch: true,
    isMobile: true,
    locale,
  });
  context.setDefaultTimeout(20000);
  context.setDefaultNavigationTimeout(60000);
  if (away) {
    await context.route((url) => url.hostname !== '127.0.0.1', (route) =>
      route.fulfill({status: 200, contentType: 'text/html', body: '<!doctype html><title>away</title>'}));
  }
  let closed = false;
  const close = async () => {
    if (closed) return;
    closed = true;
    cleanups.delete(close);
    await bounded(context.close(), 20, 'closing the browser').catch((error) => console.error(String(error)));
    for (const pid of await browserProcesses(profile)) {
      try {
        process.kill(pid, 'SIGKILL');
      } catch {
        // Gone by itself meanwhile.
      }
    }
    if (!given) await rm(profile, {recursive: true, force: true});
  };
  cleanups.add(close);
  return {context, close};
}

// What chromium itself logs as an error about the page that is no fault of the game: on a
// busy machine it hands a touch to the page as one that cannot be cancelled, and says so
// when SDL cancels it as it cancels every touch (the page scrolls and zooms nowhere anyway).
const browserNotes = [/^Ignored attempt to cancel a touch(start|move|end) event with cancelable=false/];

// The first page of the browser, with its console errors and uncaught errors collected.
export async function firstPage(context) {
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  const logs = [];
  page.on('console', (message) => {
    logs.push(message.text());
    if (message.type() !== 'error') return;
    if (browserNotes.some((note) => note.test(message.text()))) {
      console.log(`chromium: ${message.text()}`);
    } else {
      errors.push(message.text());
    }
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  return {page, errors, logs};
}

export async function screenshot(page, name) {
  if (shots) await page.screenshot({path: path.join(shots, `web-${name}.png`), timeout: 20000});
}

// The game's answer about an object (see app/WebProbe.cpp): the scene and the volumes, and
// the object's place, picture and text.
export const probe = (page, name = '') =>
  bounded(page.evaluate((object) => window.snoutProbe(object), name), 10, `asking the game about '${name}'`);

// Asks the game until the answer satisfies `wanted`, for at most `seconds`.
export async function waitFor(page, name, wanted, seconds, what) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    last = await probe(page, name);
    if (last && wanted(last)) return last;
    await sleep(100);
  }
  assert.fail(`${what}: not so after ${seconds} s; last answer ${JSON.stringify(last)}`);
}

export const inScene = (page, scene, seconds = 30) =>
  waitFor(page, '', (answer) => answer.scene === scene, seconds, `scene ${scene}`);

// Opens the page and waits for the game's main menu, its buttons landed.
export async function openGame(page, url) {
  await page.goto(url);
  await inScene(page, 'MainMenu', 60);
  await sleep(2500);
}

// Opens another tab of the game beside the playing one: it waits, and what it shows meanwhile
// (the kind of notice, its words and language, whether its picture is drawn, whether the game
// started there).
export async function secondTab(context, url, shot = '') {
  const tab = await context.newPage();
  try {
    await tab.goto(url);
    await tab.waitForFunction(() => {
      const notice = document.getElementById('notice');
      return !notice.hidden && notice.dataset.kind === 'waiting';
    });
    if (shot) await screenshot(tab, shot);
    return await bounded(tab.evaluate(() => {
      const pig = document.querySelector('#waiting img');
      return {
        text: document.getElementById('noticeText').textContent, language: document.documentElement.lang,
        pig: pig.complete && pig.naturalWidth > 0 && pig.getBoundingClientRect().width > 0,
        started: window.Module !== undefined,
      };
    }), 10, 'the second tab\'s notice');
  } finally {
    await tab.close();
  }
}

// The canvas point at fractions of its width and height, in page pixels.
export async function canvasPoint(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  return {x: box.x + x * box.width, y: box.y + y * box.height};
}

export async function tapObject(page, name) {
  const object = await waitFor(page, name, (answer) => answer.found && answer.x !== undefined, 20,
    `${name} on screen`);
  const point = await canvasPoint(page, object.x, object.y);
  await page.touchscreen.tap(point.x, point.y);
  return object;
}

// A finger drawn across the canvas from one point to another in a tenth of a second.
export async function swipe(page, touch, from, to) {
  const start = await canvasPoint(page, from[0], from[1]);
  const end = await canvasPoint(page, to[0], to[1]);
  const at = (point) => [{x: point.x, y: point.y, id: 1, radiusX: 4, radiusY: 4, force: 1}];
  const send = (type, touchPoints) =>
    bounded(touch.send('Input.dispatchTouchEvent', {type, touchPoints}), 10, `a ${type}`);
  await send('touchStart', at(start));
  const steps = 6;
  for (let step = 1; step <= steps; ++step) {
    await sleep(16);
    await send('touchMove', at({x: start.x + ((end.x - start.x) * step) / steps,
      y: start.y + ((end.y - start.y) * step) / steps}));
  }
  await send('touchEnd', []);
}

// Answers the parental gate that is open: the sum's product typed on its keys, then OK.
export async function answerGate(page) {
  const equation = await waitFor(page, 'equation', (answer) => /\d+\D+\d+/.test(answer.text || ''), 10,
    'the gate\'s sum');
  const [first, second] = equation.text.match(/\d+/g).map(Number);
  for (const digit of String(first * second)) {
    await tapObject(page, `Key${digit}`);
    await sleep(300);
  }
  await tapObject(page, 'KeyOk');
}

// The storage sync that writes the save folder through to IndexedDB has settled.
export const storageSettled = (page, seconds = 20) =>
  page.waitForFunction(() => Module.snoutStorage.settled(), null, {timeout: seconds * 1000});
