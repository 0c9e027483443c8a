// The browser build in headless Chromium: the page loads and draws the room as the native game does,
// the console drives it through the page, real touches, clicks and keys reach the game, sound starts
// with the first touch, the clouds are drawn where the browser can draw them, and a save reaches
// IndexedDB and is there at the next start.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { launchBrowser, newProfile, openGame, serveBuild, withoutHalfFloatDrawing } from './harness.mjs';
import { brightnessChanges, decodePng, distinctColours, meanDifference } from './pixels.mjs';

const nativeGame = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../build/upnest');
const seed = '7';

let server;
before(async () => { server = await serveBuild(); });
after(async () => { await server.close(); });

// One browser on a fresh profile for each group of tests.
function withBrowser() {
  const state = {};
  before(async () => {
    state.profile = await newProfile();
    state.browser = await launchBrowser(state.profile.dir);
  });
  after(async () => {
    await state.browser?.close();
    await state.profile?.remove();
  });
  return state;
}

// The dump after the lines, failing the test with the console's message when a line fails.
async function run(page, lines) {
  const dump = await page.evaluate((text) => window.upnestConsole(text), lines);
  assert.equal(dump.error, undefined, `console: ${dump.error}`);
  return dump;
}

// The native windowed game's photograph of the same start (Xvfb's display, a fresh data folder).
function nativePhotograph(width, height) {
  const dir = mkdtempSync(path.join(tmpdir(), 'upnest-native-'));
  try {
    const file = path.join(dir, 'room.png');
    execFileSync(nativeGame, ['--seed', seed, '--screen', `${width}x${height}`, '--data-dir', dir, '--script', '-'],
      { input: `frames 2\nscreenshot ${file}\n`, stdio: ['pipe', 'ignore', 'inherit'] });
    return readFileSync(file);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

describe('the page', () => {
  const state = withBrowser();

  for (const [width, height, touch] of [[1280, 720, false], [800, 480, true]]) {
    test(`draws the room with its HUD at ${width}x${height}, as the native game does`, async (t) => {
      const page = await openGame(state.browser, server.url, { width, height, touch, options: { '--seed': seed } });
      await run(page, 'frames 2');
      const png = await page.screenshot({ path: path.join(tmpdir(), `upnest-web-room-${width}x${height}.png`) });
      const room = await decodePng(page, png);
      assert.equal(room.width, width);
      assert.ok(distinctColours(room) > 300, 'a lit, furnished room has many colours');

      const native = await decodePng(page, nativePhotograph(width, height));
      const difference = meanDifference(room, native);
      t.diagnostic(`mean difference from the native photograph: ${difference.toFixed(2)}`);
      assert.ok(difference < 6, `the browser draws what the native game draws (mean difference ${difference})`);
      assert.ok(!page.logLines.some((line) => line.startsWith('WebGL:')), page.logLines.join('\n'));
      await page.close();
    });
  }

  test('runs console lines from the page and answers with the dump', async () => {
    const page = await openGame(state.browser, server.url, { options: { '--seed': seed } });
    const seated = await run(page, 'sit\nframes 2');
    assert.equal(seated.player.isSeated, true);
    const opened = await run(page, 'tap ScreenCanvas/Desktop/Icons/RirazIcon\nframes 1');
    assert.ok(opened.windows.includes('RirazWindow'), JSON.stringify(opened.windows));
    const failed = await page.evaluate(() => window.upnestConsole('frames 1\nno-such-command'));
    assert.match(failed.error, /^line 2: /);
    await page.close();
  });
});

test('a browser without WebGL2 is told so instead of a blank page', async () => {
  const profile = await newProfile();
  const browser = await launchBrowser(profile.dir, ['--disable-3d-apis']);
  try {
    const page = await browser.newPage();
    await page.goto(server.url);
    await page.waitForSelector('#message:not([hidden])', { timeout: 10000 });
    assert.match(await page.$eval('#message-text', (element) => element.textContent), /WebGL2/);
    await page.screenshot({ path: path.join(tmpdir(), 'upnest-web-no-webgl2.png') });
  } finally {
    await browser.close();
    await profile.remove();
  }
});

// Records, for every touch and mouse release, which element had the focus at the end of its dispatch
// (after the game's own listener on the canvas) and whether the text input took the focus during it.
async function recordReleases(page) {
  await page.evaluate(() => {
    window.upnestReleases = [];
    let focusedThen = false;
    document.getElementById('upnest-text').addEventListener('focus', () => { focusedThen = true; });
    for (const type of ['touchend', 'mouseup']) {
      window.addEventListener(type, () => { focusedThen = false; }, { capture: true });
      window.addEventListener(type, () => {
        window.upnestReleases.push({ type, active: document.activeElement.id, focusedThen });
      });
    }
  });
}

// A finger down and up at a CSS point through the DevTools protocol, as a touch screen sends it, with
// `heldFrames` of the game between; answers the releases recorded since the last tap.
async function touchTap(page, point, heldFrames) {
  await page.evaluate(() => { window.upnestReleases = []; });
  const cdp = await page.createCDPSession();
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: point.x, y: point.y }] });
  if (heldFrames) await run(page, `frames ${heldFrames}`);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
  await run(page, 'frames 2');
  return page.evaluate(() => window.upnestReleases);
}

describe('input through the browser', () => {
  const state = withBrowser();

  test('a touch on the interact button seats the player, a click on a desktop icon opens its window', async () => {
    const page = await openGame(state.browser, server.url, { width: 800, height: 480, touch: true, options: { '--seed': seed } });
    const facing = await run(page, 'teleport -1.2 0.05 1.7\nframes 5\naim House/Laptop\nframes 1');
    assert.equal(facing.prompt.active, true, 'the laptop is in reach');
    const button = await page.evaluate(() => window.upnestScreenPoint('HUDCanvas/InteractButton'));
    await page.touchscreen.tap(button.x, button.y);
    const seated = await run(page, 'frames 3');
    assert.equal(seated.player.isSeated, true, 'the touch reached the interact button');

    const icon = await page.evaluate(() => window.upnestScreenPoint('ScreenCanvas/Desktop/Icons/RirazIcon', 'LaptopScreen'));
    await page.mouse.click(icon.x, icon.y);
    const opened = await run(page, 'frames 3');
    assert.ok(opened.windows.includes('RirazWindow'), `the click reached the icon: ${JSON.stringify(opened.windows)}`);
    await page.close();
  });

  test('typing, Chinese included, goes through the page\'s text input into the focused field', async () => {
    const page = await openGame(state.browser, server.url, { options: { '--seed': seed } });
    const panel = 'ScreenCanvas/ZodadivoWindow/Content/EnterNamePanel/Box';
    await run(page, `sit\nframes 2\ntap ScreenCanvas/Desktop/Icons/ZodadivoIcon\nframes 2\ntap ${panel}/NameInput\nframes 1`);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'upnest-text', 'the field took the typing');
    await page.keyboard.type('up');
    await page.keyboard.sendCharacter('主小窝');  // as an IME commits it
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Enter');
    const named = await run(page, `frames 1\ntap ${panel}/ConfirmButton\nframes 1`);
    assert.equal(named.site.name, 'up主小');
    await page.close();
  });

  test('the back key opens the quit panel', async () => {
    const page = await openGame(state.browser, server.url, { options: { '--seed': seed } });
    await page.keyboard.press('Escape');
    const dump = await run(page, 'frames 2');
    assert.equal(dump.quitPanels.quitGamePanel, true);
    await page.close();
  });

  // Where the page has no AudioWorklet (an address that is neither https nor the loopback's), a script
  // processor mixes.
  const withoutAudioWorklet = () => {
    Object.defineProperty(BaseAudioContext.prototype, 'audioWorklet', { get: () => undefined });
  };
  for (const [node, beforeScripts] of [['AudioWorkletNode', undefined], ['ScriptProcessorNode', withoutAudioWorklet]]) {
    test(`sound runs after the first touch, and footsteps sound (mixed for the ${node})`, async () => {
      const page = await openGame(state.browser, server.url, { beforeScripts, options: { '--seed': seed } });
      await page.mouse.click(5, 5);
      await page.waitForFunction(() => Module.upnestAudio.context.state === 'running', { timeout: 10000 });
      await page.waitForFunction(() => Module.upnestAudio.node !== null, { timeout: 10000 });
      assert.equal(await page.evaluate(() => Module.upnestAudio.node.constructor.name), node);
      assert.equal(await page.evaluate(() => Module.upnestAudio.peak), 0, 'silence before any cue');
      // Walking on: the footsteps sound until the joystick lets go, and the browser mixes between frames.
      const dump = await run(page, 'joystick 0 1\nframes 5');
      assert.ok(dump.cues.walkAudio >= 1, JSON.stringify(dump.cues));
      await page.waitForFunction(() => Module.upnestAudio.peak > 0.01, { timeout: 10000 });
      await run(page, 'joystick 0 0\nframes 1');
      const deprecated = page.logLines.filter((line) => line.includes('ScriptProcessorNode is deprecated'));
      assert.equal(deprecated.length, node === 'ScriptProcessorNode' ? 1 : 0, page.logLines.join('\n'));
      await page.close();
    });
  }
});

// On a fresh profile (and a save file of each test's own): the channel has no name yet, so the naming
// panel shows over the site on the laptop's screen.
describe('text fields', () => {
  const state = withBrowser();
  const site = 'ScreenCanvas/ZodadivoWindow/Content';
  const panel = `${site}/EnterNamePanel/Box`;

  async function openNamingPanel(page) {
    const opened = await run(page, 'sit\nframes 2\ntap ScreenCanvas/Desktop/Icons/ZodadivoIcon\nframes 2');
    assert.equal(opened.site.namePanel.active, true);
    await recordReleases(page);
    return (name) => page.evaluate((path) => window.upnestScreenPoint(path, 'LaptopScreen'), `${panel}/${name}`);
  }

  test('a tap on a text field focuses the page\'s text input inside the tap\'s own event, so a phone opens its keyboard', async () => {
    const phone = await openGame(state.browser, server.url,
      { width: 800, height: 480, touch: true, options: { '--seed': seed, '--save-file': 'phone.save' } });
    const on = await openNamingPanel(phone);
    const input = await on('NameInput');
    const cases = [
      { what: 'beside the field', at: await on('Title'), heldFrames: 0, focused: false },
      { what: 'a quick tap on the field', at: input, heldFrames: 0, focused: true },
      // The frames between press and release already focused the input (without a keyboard): it is
      // focused again inside the release, as after a phone's back key put its keyboard away.
      { what: 'a tap held over frames', at: input, heldFrames: 3, focused: true },
    ];
    for (const c of cases) {
      const [release] = await touchTap(phone, c.at, c.heldFrames);
      assert.equal(release.active === 'upnest-text', c.focused, `${c.what}: ${JSON.stringify(release)}`);
      assert.equal(release.focusedThen, c.focused, `${c.what}: the input took the focus in the release`);
    }
    await phone.keyboard.type('up');
    const cdp = await phone.createCDPSession();
    await cdp.send('Input.imeSetComposition', { text: 'zhu', selectionStart: 3, selectionEnd: 3 });
    await cdp.send('Input.insertText', { text: '主小窝' });  // the IME commits its composition
    // The on-screen keyboard's keys come without a code.
    for (const type of ['keyDown', 'keyUp'])
      await cdp.send('Input.dispatchKeyEvent', { type, key: 'Backspace', code: '', windowsVirtualKeyCode: 8 });
    await cdp.detach();
    await touchTap(phone, await on('ConfirmButton'), 0);
    const named = await run(phone, 'frames 2');
    assert.equal(named.site.name, 'up主小');
    assert.equal(named.site.namePanel.active, false);
    assert.notEqual(await phone.evaluate(() => document.activeElement.id), 'upnest-text', 'the panel closed: the keyboard goes');
    await phone.close();

    // A field on the screen's own canvas, in a scene without world canvases.
    const app = await openGame(state.browser, server.url,
      { width: 800, height: 480, touch: true, options: { '--seed': seed, '--app': 'Zodadivo' } });
    await run(app, `tap ${site}/TopBar/UploadTab\nframes 2`);
    await recordReleases(app);
    const title = await app.evaluate((path) => window.upnestScreenPoint(path), `${site}/Pages/UploadPage/TitleInput`);
    const [release] = await touchTap(app, title, 0);
    assert.equal(release.active, 'upnest-text', JSON.stringify(release));
    await app.close();
  });

  test('with a mouse, the input is focused in the click and keeps the typing while the field edits; Return lets it go', async () => {
    const page = await openGame(state.browser, server.url, { options: { '--seed': seed, '--save-file': 'desktop.save' } });
    const on = await openNamingPanel(page);
    const input = await on('NameInput');
    await page.mouse.click(input.x, input.y);
    const [click] = await page.evaluate(() => window.upnestReleases);
    assert.equal(click.active, 'upnest-text', JSON.stringify(click));
    await run(page, 'frames 1');  // the game hears of the click
    await page.keyboard.type('ab');
    // A click beside the field moves the page's focus to the canvas; the field still edits.
    const title = await on('Title');
    await page.mouse.click(title.x, title.y);
    await run(page, 'frames 2');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'upnest-text');
    await page.keyboard.type('c');
    await page.keyboard.press('Enter');
    await run(page, 'frames 2');
    assert.notEqual(await page.evaluate(() => document.activeElement.id), 'upnest-text', 'the edit ended');
    const named = await run(page, `tap ${panel}/ConfirmButton\nframes 1`);
    assert.equal(named.site.name, 'abc');
    await page.close();
  });
});

describe('the clouds', () => {
  const state = withBrowser();
  const [width, height] = [800, 480];
  const views = [
    { name: 'yard', lines: 'teleport 0 0 -12\naim camShed' },
    { name: 'room', lines: 'teleport 1.5 0 2.2\naim NorthWindow' },
  ];

  test('cover the sky of the yard and of the room\'s window; without half-float drawing the game runs without them and says so once', async (t) => {
    const photographs = {};
    for (const [kind, beforeScripts] of [['clouds', undefined], ['plain', withoutHalfFloatDrawing]]) {
      const page = await openGame(state.browser, server.url, { width, height, beforeScripts, options: { '--seed': seed } });
      for (const view of views) {
        const dump = await run(page, `${view.lines}\nframes 10`);
        assert.equal(dump.clouds.active, true);
        assert.equal(dump.clouds.libraryLoaded, kind === 'clouds', JSON.stringify(dump.clouds));
        assert.equal(dump.clouds.drawing, kind === 'clouds', JSON.stringify(dump.clouds));
        const file = path.join(tmpdir(), `upnest-web-${kind}-${view.name}.png`);
        photographs[`${kind} ${view.name}`] = await decodePng(page, await page.screenshot({ path: file }));
      }
      const cloudLines = page.logLines.filter((line) => line.includes('VolumeCloud'));
      if (kind === 'clouds') assert.deepEqual(cloudLines, []);
      else {
        assert.equal(cloudLines.length, 1, cloudLines.join('\n'));
        assert.match(cloudLines[0], /EXT_color_buffer_float.*without clouds/);
      }
      assert.ok(!page.logLines.some((line) => line.startsWith('WebGL:')), page.logLines.join('\n'));
      await page.close();
    }
    for (const view of views) {
      const [clouds, plain] = [photographs[`clouds ${view.name}`], photographs[`plain ${view.name}`]];
      const { changed, brighter } = brightnessChanges(clouds, plain);
      t.diagnostic(`${view.name}: ${changed} pixels changed`);
      // Clouds are whiter than the sky they cover; the lower quarter (ground, floor) shows no sky.
      assert.ok(changed > width * height / 100, `${view.name}: the clouds show (${changed} pixels changed)`);
      assert.ok(brighter > changed * 0.9, `${view.name}: ${brighter} of ${changed} changed pixels are brighter`);
      const ground = meanDifference(clouds, plain, { x: 0, y: height * 3 / 4, width, height: height / 4 });
      assert.ok(ground < 0.5, `${view.name}: the ground is untouched (mean difference ${ground})`);
    }
  });
});

// Runs `first` on the game in a browser on a fresh profile, closes that browser, then runs `second` on the
// game in a new browser on the same profile: what the first wrote must have reached IndexedDB on disk.
async function acrossBrowserStarts(first, second, firstOptions = {}) {
  const profile = await newProfile();
  try {
    for (const [step, options] of [[first, firstOptions], [second, {}]]) {
      const browser = await launchBrowser(profile.dir);
      try {
        await step(await openGame(browser, server.url, { options: { '--seed': seed, ...options } }));
      } finally {
        await browser.close();
      }
    }
  } finally {
    await profile.remove();
  }
}

// Whole-second frames: a minute of game time tires the player in a few seconds of drawing.
const fastFrames = { '--dt': '1' };

describe('the save in the browser', () => {
  test('a save of one page load is read back by the next, in a new browser on the same profile', async () => {
    await acrossBrowserStarts(async (page) => {
      const named = await run(page, [
        'sit', 'frames 2', 'tap ScreenCanvas/Desktop/Icons/ZodadivoIcon', 'frames 2',
        'type ScreenCanvas/ZodadivoWindow/Content/EnterNamePanel/Box/NameInput 网页玩家',
        'tap ScreenCanvas/ZodadivoWindow/Content/EnterNamePanel/Box/ConfirmButton', 'frames 1',
      ].join('\n'));
      assert.equal(named.site.name, '网页玩家');
      await page.evaluate(() => window.upnestStorageSettled());
    }, async (page) => {
      assert.equal((await run(page, 'frames 1')).site.name, '网页玩家');
    });
  });

  test('hiding the page saves at once, without a quit', async () => {
    let before;
    await acrossBrowserStarts(async (page) => {
      before = await run(page, 'wait 60');
      await page.evaluate(() => {
        Object.defineProperty(document, 'hidden', { value: true, configurable: true });
        Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      });
      await page.evaluate(() => window.upnestStorageSettled());
    }, async (page) => {
      const reloaded = await run(page, 'frames 1');
      assert.ok(before.save.currentStamina < 97, 'a minute tires the player');
      assert.ok(Math.abs(reloaded.save.currentStamina - before.save.currentStamina) < 1,
        `the stamina at hiding (${before.save.currentStamina}) was saved, read ${reloaded.save.currentStamina}`);
    }, fastFrames);
  });

  test('a save whose copy into IndexedDB fails is logged and copied again', async () => {
    let before;
    await acrossBrowserStarts(async (page) => {
      before = await run(page, 'wait 60');
      await page.evaluate(() => {
        // The browser's storage refuses the next two copies, as a full or busy disk would.
        const transaction = IDBDatabase.prototype.transaction;
        let refusals = 2;
        IDBDatabase.prototype.transaction = function (...args) {
          if (refusals-- > 0) throw new DOMException('refused by the test', 'QuotaExceededError');
          return transaction.apply(this, args);
        };
      });
      await run(page, 'save');
      await page.evaluate(() => window.upnestStorageSettled());
      assert.ok(page.logLines.some((line) => line.includes('saving to the browser storage failed')),
        page.logLines.join('\n'));
    }, async (page) => {
      const reloaded = await run(page, 'frames 1');
      assert.ok(Math.abs(reloaded.save.currentStamina - before.save.currentStamina) < 1,
        `the stamina at saving (${before.save.currentStamina}) reached IndexedDB, read ${reloaded.save.currentStamina}`);
    }, fastFrames);
  });

  test('the quit button saves, and the page says so since it cannot close the tab', async () => {
    let before;
    await acrossBrowserStarts(async (page) => {
      before = await run(page, 'wait 30\nkey down escape\nframes 1\nkey up escape\nframes 1');
      assert.equal(before.quitPanels.quitGamePanel, true);
      const quit = await page.evaluate(() => window.upnestScreenPoint('HUDCanvas/QuitGamePanel/Box/QuitButton'));
      await page.mouse.click(quit.x, quit.y);
      await page.waitForSelector('#message:not([hidden])', { timeout: 10000 });
      assert.match(await page.$eval('#message-text', (element) => element.textContent), /已保存/);
    }, async (page) => {
      const reloaded = await run(page, 'frames 1');
      assert.ok(Math.abs(reloaded.save.currentStamina - before.save.currentStamina) < 1,
        `the stamina at quitting (${before.save.currentStamina}) was saved, read ${reloaded.save.currentStamina}`);
    }, fastFrames);
  });
});
