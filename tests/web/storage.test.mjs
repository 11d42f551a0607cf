// What the browser keeps of the game: a new build on the server replaces the kept copy at the
// next visit, and a storage that refuses to keep anything still lets the game play, saying so
// on the console.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {
  site, serve, launch, firstPage, openGame, inScene, tapObject, sleep, bounded, watchdog,
} from './browser.mjs';

const keptBuilds = (page) => bounded(page.evaluate(() => caches.keys()), 10, 'the kept builds');

test('a new build on the server replaces the kept one at the next visit', {timeout: 180000}, async () => {
  const stopWatch = watchdog(200, 'the new-build test');
  // A copy of dist/web that becomes the next build: the same files under another build's name,
  // as scripts/web writes them when anything changed.
  const folder = await mkdtemp(path.join(tmpdir(), 'snoutabout-site-'));
  await cp(site, folder, {recursive: true});
  const first = (await readFile(path.join(folder, 'index.html'), 'utf8')).match(/snoutBuild = "([0-9a-f]+)"/)[1];
  const next = [...first].reverse().join('') === first ? `${first}0` : [...first].reverse().join('');
  const server = await serve(folder);
  const {context, close} = await launch();
  try {
    const {page, errors} = await firstPage(context);
    await openGame(page, server.origin);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 30000});
    await page.waitForFunction(async (build) => (await caches.keys()).includes('snoutabout-' + build), first,
      {timeout: 30000});

    for (const file of ['index.html', 'sw.js']) {
      const name = path.join(folder, file);
      await writeFile(name, (await readFile(name, 'utf8')).replaceAll(first, next));
    }
    // The next visit plays the new build at once, and its worker, found on the way, takes over
    // and lets go of the old copy.
    await openGame(page, server.origin);
    assert.equal(await page.evaluate(() => window.snoutBuild), next, 'the visit plays the new build');
    await page.waitForFunction(async (build) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === 'snoutabout-' + build;
    }, next, {timeout: 30000}).catch(async () => {
      assert.fail(`the new build's copy alone is kept: ${JSON.stringify(await keptBuilds(page))}`);
    });

    // And it is the new build that plays without the network.
    await server.stop();
    await openGame(page, server.origin);
    assert.equal(await page.evaluate(() => window.snoutBuild), next, 'the offline copy is the new build');
    assert.deepEqual(errors, [], 'no error on the console');
  } finally {
    await close();
    await server.stop();
    await rm(folder, {recursive: true, force: true});
    stopWatch();
  }
});

test('a storage that keeps nothing lets the game play, saying so on the console', {timeout: 120000}, async () => {
  const stopWatch = watchdog(140, 'the refused-storage test');
  const server = await serve();
  const {context, close} = await launch();
  try {
    const {page, errors} = await firstPage(context);
    // Every write to the page's IndexedDB refused as a full device refuses it. (Chromium's own
    // quota, forced small, still takes a save this size.)
    await page.addInitScript(() => {
      IDBObjectStore.prototype.put = function () {
        throw new DOMException('The device is full', 'QuotaExceededError');
      };
    });
    await openGame(page, server.origin);
    await tapObject(page, 'buttonEasy');
    await inScene(page, 'LevelSelect');
    await tapObject(page, 'Level1');
    await inScene(page, 'Gameplay');
    await sleep(1000);
    const storage = await page.evaluate(() => ({
      failures: Module.snoutStorage.failures, settled: Module.snoutStorage.settled(),
    }));
    const refusals = errors.filter((line) => line.includes('browser storage'));
    assert.ok(refusals.length > 0 && storage.failures > 0,
      `the refused saves are logged (${JSON.stringify({storage, errors})})`);
    assert.deepEqual(errors.filter((line) => !line.includes('browser storage')), [], 'no other error');
  } finally {
    await close();
    await server.stop();
    stopWatch();
  }
});
