// Several fingers at once reach the game in the browser: in air hockey, a finger resting in
// the wolf's half leaves the paddle alone, and a second finger that lands in the pig's half
// takes the paddle along while the first one moves too.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {
  serve, launch, firstPage, openGame, inScene, probe, tapObject, canvasPoint, sleep, bounded, watchdog,
} from './browser.mjs';

test('two fingers at once: the one in the pig\'s half moves the paddle', {timeout: 120000}, async () => {
  const stopWatch = watchdog(140, 'the fingers test');
  const server = await serve();
  const {context, close} = await launch();
  try {
    const {page, errors} = await firstPage(context);
    const touch = await context.newCDPSession(page);
    await openGame(page, server.origin);
    await tapObject(page, 'buttonMinigames');
    await inScene(page, 'MinigamesPage');
    await sleep(1000);
    await tapObject(page, 'Game6AirHockeyScene');
    await inScene(page, 'Game6AirHockeyScene');
    await sleep(3000);
    const start = await probe(page, 'Player');
    assert.ok(Math.abs(start.x - 0.5) < 0.05, `the paddle starts in the middle (${JSON.stringify(start)})`);

    const finger = async (id, x, y) => ({...await canvasPoint(page, x, y), id, radiusX: 4, radiusY: 4, force: 1});
    const send = (type, touchPoints) =>
      bounded(touch.send('Input.dispatchTouchEvent', {type, touchPoints}), 10, `a ${type}`);
    await send('touchStart', [await finger(1, 0.5, 0.3)]);
    await sleep(200);
    await send('touchStart', [await finger(1, 0.5, 0.3), await finger(2, 0.5, 0.8)]);
    const steps = 20;
    for (let step = 1; step <= steps; ++step) {
      await sleep(30);
      await send('touchMove', [await finger(1, 0.5 + (0.3 * step) / steps, 0.3),
        await finger(2, 0.5 - (0.25 * step) / steps, 0.8 - (0.1 * step) / steps)]);
    }
    await sleep(800);
    const held = await probe(page, 'Player');
    await send('touchEnd', [await finger(1, 0.8, 0.3)]);
    await send('touchEnd', []);
    assert.ok(held.x < 0.35 && held.y > 0.6, `the paddle follows the second finger (${JSON.stringify(held)})`);
    assert.deepEqual(errors, [], 'no error on the console');
  } finally {
    await close();
    await server.stop();
    stopWatch();
  }
});
