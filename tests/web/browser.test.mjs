// The browser build in a real headless Chromium: the page loads from 127.0.0.1, the game draws
// level 1, a mouse drag carves it, winning pays money into the save, and the save is still there
// after a reload, read back from IndexedDB. Needs build/web/ (tools/web.sh --build-only).
import assert from 'node:assert/strict';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { chromium } from 'playwright-core';

import { startServer } from './support/server.mjs';
import { findChromium, chromiumArgs } from './support/chromium.mjs';
import { decodePng, brokenPieces, planStrokes } from './support/pixels.mjs';

const kWebDir = new URL('../../build/web/', import.meta.url);
const kSavePath = '/data/honeycomb/MainProfile.json';
const kViewport = { width: 540, height: 960 };

// Browsers start an AudioContext suspended until the user interacts with the page; headless
// Chromium does not, so the page gets the same rule here: every context starts suspended, and
// only the game's own resume on the first click can start it.
function suspendNewAudioContexts() {
  const Native = window.AudioContext;
  window.AudioContext = class extends Native {
    constructor(...args) {
      super(...args);
      this.suspend();
    }
  };
}

async function framesDrawn(page) {
  return page.evaluate(() => Module.honeycombFrames || 0);
}

async function nextFrames(page, count = 1) {
  const now = await framesDrawn(page);
  await page.waitForFunction((target) => (Module.honeycombFrames || 0) >= target, now + count);
}

// HONEYCOMB_WEB_SHOTS=DIR keeps the named shots as DIR/<name>.png, to see what a failing run saw.
async function canvasShot(page, name) {
  const png = await page.locator('#canvas').screenshot();
  if (name && process.env.HONEYCOMB_WEB_SHOTS) await writeFile(join(process.env.HONEYCOMB_WEB_SHOTS, `${name}.png`), png);
  return decodePng(png);
}

async function readSave(page) {
  const text = await page.evaluate((path) => {
    try {
      return Module.FS.readFile(path, { encoding: 'utf8' });
    } catch (e) {
      return null;
    }
  }, kSavePath);
  if (text === null) return null;
  return JSON.parse(Buffer.from(text, 'base64').toString('utf8'));
}

// Waits until the page's clock has moved on by `ms`, a frame at least.
async function pageTimePasses(page, ms) {
  const start = await page.evaluate(() => performance.now());
  await page.waitForFunction((until) => performance.now() >= until, start + ms);
  await nextFrames(page);
}

// Waits, a frame at a time, until the game has logged a line holding `text`.
async function logged(page, lines, text, ms) {
  const until = Date.now() + ms;
  while (!lines.some((line) => line.includes(text))) {
    assert.ok(Date.now() < until, `no log line with ${text} within ${ms} ms`);
    await nextFrames(page);
  }
}

// One stroke as a hand makes it: hover to the start, press and wait for the needle to come down
// (it lowers over half a second) and, for `settle` ms, for the camera to zoom in, follow the
// points at most `step` pixels a frame, let the needle arrive, lift. Each of these lands in a frame
// of its own, so a press is never read in the frame of the previous lift. `atStart` and
// `beforeLift` run while the needle is down, when the camera is zoomed in as for carving.
async function stroke(page, box, points, { step = 40, settle = 600, atStart, beforeLift } = {}) {
  const [first, ...rest] = points;
  await page.mouse.move(box.x + first.x, box.y + first.y);
  await nextFrames(page);
  await page.mouse.down();
  await pageTimePasses(page, settle);
  if (atStart) await atStart();
  let at = first;
  for (const p of rest) {
    const n = Math.max(1, Math.ceil(Math.hypot(p.x - at.x, p.y - at.y) / step));
    for (let k = 1; k <= n; ++k) {
      await page.mouse.move(box.x + at.x + ((p.x - at.x) * k) / n, box.y + at.y + ((p.y - at.y) * k) / n);
      await nextFrames(page);
    }
    at = p;
  }
  await nextFrames(page, 2);
  if (beforeLift) await beforeLift();
  await page.mouse.up();
  await nextFrames(page);
}

// Long enough for the camera's zoom and its smoothing to settle while the needle is down.
const kZoomSettles = 2000;

test('the browser build plays level 1 and keeps its save across a reload', { timeout: 600_000 }, async (t) => {
  const server = await startServer(kWebDir);
  // A new, empty profile: nothing saved by an earlier run can help this one.
  const userDataDir = await mkdtemp(join(tmpdir(), 'honeycomb-chromium-'));
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: findChromium(),
    headless: true,
    args: chromiumArgs(),
    viewport: kViewport,
  });
  t.after(async () => {
    await context.close();
    await server.close();
    await rm(userDataDir, { recursive: true, force: true });
  });

  const page = context.pages()[0] ?? (await context.newPage());
  await page.addInitScript(suspendNewAudioContexts);
  const logLines = [];
  const pageErrors = [];
  page.on('console', (m) => logLines.push(m.text()));
  page.on('pageerror', (e) => pageErrors.push(e.message));
  const won = () => logLines.some((line) => line.includes('CompleteLevel_1'));
  const brokenPercent = () => {
    const last = logLines.findLast((line) => line.includes('Is win='));
    return last ? last.match(/Is win= ([0-9.]+)/)[1] : '0';
  };

  // The game's info log (progress, analytics events) is what the test reads.
  await page.goto(server.url + '?verbose');
  await page.waitForFunction(() => Module.honeycombFirstFrame === true, null, { timeout: 120_000 });
  assert.ok(logLines.some((line) => line.includes('First frame drawn')), 'the game logs its first frame');
  // The boot bar and the first loading screen (9 s, while the start interstitial may load) come
  // before play; the level's pieces are laid out and lit before the first drag.
  await logged(page, logLines, 'StartLevel_1', 90_000);
  await nextFrames(page, 30);
  const box = await page.locator('#canvas').boundingBox();
  assert.equal(Math.round(box.width), kViewport.width);

  await t.test('the sound starts with the first click', async () => {
    const state = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    assert.equal(await state(), 'suspended');
    // Above the table and clear of every button and of the banner, whose house ad leads elsewhere.
    await page.mouse.move(box.x + 270, box.y + 95);
    await page.mouse.down();
    await page.mouse.up();
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 10_000 });
  });

  // The needle is drawn some way from the finger, like on a phone, and the camera zooms in while
  // the player carves. A first stroke low on the plate proves the drag carves, shows the zoomed
  // plate (every later stroke is planned on that view) and where the needle lands relative to the
  // pointer.
  const kStart = { x: 200, y: 760 };
  let offset, zoomed;
  await t.test('a drag over the cookie breaks pieces', async () => {
    let after;
    await stroke(page, box, [kStart, { x: 340, y: 760 }], {
      step: 20,
      settle: kZoomSettles,
      atStart: async () => { zoomed = await canvasShot(page, 'zoomed'); },
      beforeLift: async () => { after = await canvasShot(page, 'first-stroke'); },
    });
    const broken = brokenPieces(zoomed, after);
    assert.ok(broken.count > 800, `pieces broke under the stroke (${broken.count} pixels changed)`);
    offset = { x: broken.centerX - 270, y: broken.centerY - 760 };
    assert.ok(Math.abs(offset.x) < 60 && Math.abs(offset.y) < 200, `needle offset ${JSON.stringify(offset)}`);
  });

  let moneyWon = 0;
  await t.test('winning level 1 pays money into the save', async () => {
    const toPointer = (points) => points.map((p) => ({ x: p.x - offset.x, y: p.y - offset.y }));
    // A sweep, and if a frame came late under load and left pieces between two rows, a second
    // sweep over the rows halfway between.
    for (const rowStart of [0, 4]) {
      const strokes = planStrokes(zoomed, { rowStep: 9, rowStart, margin: 7 });
      assert.ok(strokes.length >= 3, `a plan over the plate (${strokes.length} strokes)`);
      for (const points of strokes) {
        if (won()) break;
        await stroke(page, box, toPointer(points));
      }
    }
    assert.ok(won(), `level 1 won (${brokenPercent()}% of the plate broken)`);
    // The profile is written a moment after the win (carving saves the money along the way, so
    // money alone does not mean the win is in), then copied to IndexedDB.
    await page.waitForFunction(
      (path) => {
        try {
          const saved = JSON.parse(atob(Module.FS.readFile(path, { encoding: 'utf8' })));
          return saved.PlayerData.IdLastLevel >= 1 && !Module.honeycombStorageBusy();
        } catch (e) {
          return false;
        }
      },
      kSavePath,
      { timeout: 30_000 },
    );
    const saved = await readSave(page);
    moneyWon = saved.PlayerData.Money;
    assert.ok(moneyWon > 0, `the win paid money (${moneyWon})`);
  });

  await t.test('the save survives a reload', async () => {
    logLines.length = 0;
    await page.reload();
    await page.waitForFunction(() => Module.honeycombFirstFrame === true, null, { timeout: 120_000 });
    const saved = await readSave(page);
    assert.ok(saved, 'the save is back in the data folder');
    assert.equal(saved.PlayerData.Money, moneyWon);
    // The game read it too: its menu (a returning player starts there) stands at the level after
    // the one won.
    await logged(page, logLines, 'Menu: level 2', 90_000);
  });

  assert.deepEqual(pageErrors, [], 'no script errors on the page');
});
