// The grown-ups' side in the browser, on a German phone: the texts follow the browser's
// language until the settings choose another, the settings' switches and sliders reach the
// sound and the page and stay after a reload and a restart of the browser, the music
// streams, and a link opens a new tab, without a way back to the game, once the gate is
// answered.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {rm} from 'node:fs/promises';
import {
  serve, launch, firstPage, openGame, inScene, waitFor, probe, tapObject, swipe, answerGate, screenshot,
  secondTab, storageSettled, sleep, bounded, watchdog, newProfile,
} from './browser.mjs';

// Every sound buffer the page starts, with its length and its loudest sample: Emscripten's
// OpenAL plays each queued buffer of a stream as one of them.
function listenToSound() {
  window.snoutSounds = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...settings) {
    const samples = this.buffer ? this.buffer.getChannelData(0) : [];
    let loudest = 0;
    for (let i = 0; i < samples.length; i += 64) loudest = Math.max(loudest, Math.abs(samples[i]));
    window.snoutSounds.push({seconds: this.buffer ? this.buffer.duration : 0, loudest});
    return start.apply(this, settings);
  };
}

// Opens the parents page's settings through the gate.
async function openSettings(page) {
  await tapObject(page, 'buttonInfo');
  await inScene(page, 'ParentsPage');
  await sleep(500);
  await tapObject(page, 'buttonSettings');
  await answerGate(page);
  await waitFor(page, 'settingsTitle', (answer) => answer.found && answer.x !== undefined, 10, 'the settings');
  await sleep(500);
}

const sprite = async (page, name) => (await probe(page, name)).sprite;
const text = async (page, name) => (await probe(page, name)).text;

test('a German phone: the language, the settings, the music and a link after the gate', {timeout: 240000}, async () => {
  const stopWatch = watchdog(260, 'the parents test');
  const server = await serve();
  const profile = await newProfile();
  let {context, close} = await launch({locale: 'de-DE', away: true, profile});
  try {
    let {page, errors} = await firstPage(context);
    await page.addInitScript(listenToSound);
    const touch = await context.newCDPSession(page);
    await openGame(page, server.origin);

    // A second tab waits, and says so in German too.
    const waiting = await secondTab(context, server.origin, 'second-tab-de');
    assert.ok(waiting.text.startsWith('Snoutabout ist schon in einem anderen Tab oder Fenster offen.') &&
      waiting.language === 'de' && waiting.pig && !waiting.started, `the second tab in German (${JSON.stringify(waiting)})`);

    // A page cannot close its own tab: the back key on the menu asks nothing.
    await page.locator('#canvas').focus();
    await page.keyboard.press('Escape');
    await sleep(1000);
    const menu = await probe(page, 'quitPanel');
    assert.ok(menu.scene === 'MainMenu' && !menu.found, `no question to leave (${JSON.stringify(menu)})`);

    // Sound starts at the first touch; the music then streams: buffers of a quarter of a
    // second or so, not silent, one after another as the sound's clock runs.
    await tapObject(page, 'buttonInfo');
    await inScene(page, 'ParentsPage');
    await waitFor(page, 'title', (answer) => answer.text === 'Für Eltern', 10, 'the German title');
    await page.evaluate(() => window.snoutSounds.splice(0));
    await sleep(4000);
    const streamed = (await page.evaluate(() => window.snoutSounds.splice(0)))
      .filter((buffer) => buffer.seconds >= 0.2 && buffer.seconds <= 1);
    assert.ok(streamed.length >= 8, `the music goes on streaming (${streamed.length} buffers in 4 s)`);
    assert.ok(streamed.some((buffer) => buffer.loudest > 0.01), 'the streamed music is not silent');
    await tapObject(page, 'buttonBack');
    await inScene(page, 'MainMenu');
    await sleep(2500);

    await openSettings(page);
    await screenshot(page, 'settings-de');
    assert.equal(await text(page, 'settingsTitle'), 'Einstellungen');
    assert.equal((await probe(page, 'buttonAskBeforeQuit')).found, false, 'nothing to ask before quitting');
    // The music's slider a step down, the effects off, calm motion on: heard and shown at once.
    assert.equal(await text(page, 'buttonMusicPercent'), '100 %');
    await tapObject(page, 'buttonMusicDown');
    await waitFor(page, 'buttonMusicPercent', (answer) => answer.text === '90 %', 5, 'the music at 90 %');
    assert.ok(Math.abs((await probe(page)).musicVolume - 0.9) < 1e-3, 'the music plays at 90 %');
    await tapObject(page, 'buttonEffects');
    await waitFor(page, 'buttonEffects', (answer) => answer.sprite === 'Parents/ToggleOff', 5, 'effects off');
    assert.equal((await probe(page)).effectsVolume, 0, 'the effects are silent');
    assert.equal(await sprite(page, 'buttonCalmMotion'), 'Parents/ToggleOff');
    await tapObject(page, 'buttonCalmMotion');
    await waitFor(page, 'buttonCalmMotion', (answer) => answer.sprite === 'Parents/ToggleOn', 5, 'calm motion on');

    // Full screen: browsers allow it only within a touch, so it comes at the next one (here on
    // the settings' title), and goes the same way.
    const fullScreen = () => page.evaluate(() => document.fullscreenElement?.id ?? null);
    for (const [wanted, sprite] of [['canvas', 'Parents/ToggleOn'], [null, 'Parents/ToggleOff'],
      ['canvas', 'Parents/ToggleOn']]) {
      await tapObject(page, 'buttonFullscreen');
      await waitFor(page, 'buttonFullscreen', (answer) => answer.sprite === sprite, 5, `full screen ${sprite}`);
      await sleep(300);
      await tapObject(page, 'settingsTitle');
      const end = Date.now() + 5000;
      while ((await fullScreen()) !== wanted && Date.now() < end) await sleep(100);
      assert.equal(await fullScreen(), wanted, `the page's full screen after ${sprite}`);
    }
    // The browser leaves full screen by itself (its Escape key, a back gesture): the switch
    // follows the page, and so does the kept choice (seen after the reload below).
    await bounded(page.evaluate(() => document.exitFullscreen()), 10, 'leaving full screen');
    await waitFor(page, 'buttonFullscreen', (answer) => answer.sprite === 'Parents/ToggleOff', 5,
      'the switch off once the page left full screen');

    // The language rows are below: the list is swiped up until French is in view, then chosen.
    let french = await probe(page, 'buttonLanguage_fr');
    for (let tries = 0; tries < 6 && !(french.y < 0.7); ++tries) {
      await swipe(page, touch, [0.5, 0.65], [0.5, 0.35]);
      await sleep(800);
      french = await probe(page, 'buttonLanguage_fr');
    }
    assert.ok(french.y < 0.7, `the French row scrolls into view (${JSON.stringify(french)})`);
    assert.equal(french.sprite, 'Parents/ToggleOff');
    assert.equal(await sprite(page, 'buttonLanguage_de'), 'Parents/ToggleOn', 'German is the browser\'s');
    await tapObject(page, 'buttonLanguage_fr');
    await waitFor(page, 'settingsTitle', (answer) => answer.text === 'Réglages', 10, 'the settings in French');
    await storageSettled(page);

    // All of it is kept in the browser's storage: after a reload, French, 90 % and the switches.
    await page.reload();
    await inScene(page, 'MainMenu', 60);
    await sleep(2500);
    await openSettings(page);
    await screenshot(page, 'settings-fr');
    assert.equal(await text(page, 'settingsTitle'), 'Réglages');
    assert.equal(await text(page, 'buttonMusicPercent'), '90 %');
    assert.equal(await sprite(page, 'buttonEffects'), 'Parents/ToggleOff');
    assert.equal(await sprite(page, 'buttonCalmMotion'), 'Parents/ToggleOn');
    assert.equal(await sprite(page, 'buttonFullscreen'), 'Parents/ToggleOff', 'full screen is kept off');
    assert.equal(await fullScreen(), null, 'the page opens out of full screen');
    const volumes = await probe(page);
    assert.ok(Math.abs(volumes.musicVolume - 0.9) < 1e-3 && volumes.effectsVolume === 0, 'the sound as set');
    await tapObject(page, 'buttonCloseSettings');
    await sleep(800);
    assert.equal(await text(page, 'title'), 'Pour les parents');
    await storageSettled(page);

    // And after the browser is closed and opened again.
    await close();
    ({context, close} = await launch({locale: 'de-DE', away: true, profile}));
    ({page, errors} = await firstPage(context));
    await openGame(page, server.origin);
    await tapObject(page, 'buttonInfo');
    await inScene(page, 'ParentsPage');
    await waitFor(page, 'title', (answer) => answer.text === 'Pour les parents', 10,
      'the French title after a restart');
    // The page's own words follow the game's language, not the browser's.
    const waitingInFrench = await secondTab(context, server.origin);
    assert.ok(waitingInFrench.text.startsWith('Snoutabout est déjà ouvert') && waitingInFrench.language === 'fr',
      `the second tab in the game's French (${JSON.stringify(waitingInFrench)})`);

    // A link opens only once the gate is answered, in a new tab that has no hold on the game.
    const tabs = [];
    context.on('page', (tab) => tabs.push(tab));
    await tapObject(page, 'buttonSocial');
    await waitFor(page, 'gatePanel', (answer) => answer.found, 10, 'the parental gate');
    await sleep(1000);
    assert.equal(tabs.length, 0, 'no tab before the gate is answered');
    await answerGate(page);
    const end = Date.now() + 10000;
    while (tabs.length === 0 && Date.now() < end) await sleep(100);
    assert.equal(tabs.length, 1, 'the link opens one new tab');
    const tab = tabs[0];
    await tab.waitForLoadState('load');
    assert.equal(tab.url(), 'https://www.facebook.com/meadowpixelgames');
    assert.equal(await bounded(tab.evaluate(() => window.opener), 10, 'the new tab\'s opener'), null,
      'the new tab has no way back to the game');
    await tab.close();
    assert.equal((await probe(page)).scene, 'ParentsPage', 'the game stays where it was');

    assert.deepEqual(errors, [], 'no error on the console');
  } finally {
    await close();
    await server.stop();
    await rm(profile, {recursive: true, force: true});
    stopWatch();
  }
});
