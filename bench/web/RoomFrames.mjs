// The room view's cost in the browser build (headless Chromium, SwiftShader's WebGL2) against the native
// windowed game (Xvfb, Mesa's llvmpipe) on the same machine, and against the browser build without clouds
// (a WebGL2 that cannot draw half floats), rounds alternating, medians reported; and the browser build's
// download sizes and its time from page load to the first frame.
// Run under Xvfb, after tools/web.sh: xvfb-run -a node bench/web/RoomFrames.mjs [frames] [rounds]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { buildDir, launchBrowser, newProfile, openGame, serveBuild, withoutHalfFloatDrawing } from '../../tests/web/harness.mjs';

const frames = Number(process.argv[2] ?? 120);
const rounds = Number(process.argv[3] ?? 3);
const [width, height] = [1280, 720];
const nativeGame = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../build/upnest');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Seconds of a native windowed run of the script, start-up and all.
function nativeSeconds(script) {
  const dir = mkdtempSync(path.join(tmpdir(), 'upnest-bench-'));
  try {
    const started = process.hrtime.bigint();
    execFileSync(nativeGame, ['--seed', '7', '--screen', `${width}x${height}`, '--data-dir', dir, '--script', '-'],
      { input: script, stdio: ['pipe', 'ignore', 'ignore'] });
    return Number(process.hrtime.bigint() - started) / 1e9;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

for (const name of ['upnest.wasm', 'upnest.js', 'upnest.data', 'index.html']) {
  const bytes = readFileSync(path.join(buildDir, name));
  console.log(`${name}: ${(bytes.length / 1e6).toFixed(2)} MB, ${(gzipSync(bytes, { level: 9 }).length / 1e6).toFixed(2)} MB gzipped`);
}

const server = await serveBuild();
const profile = await newProfile();
const browser = await launchBrowser(profile.dir);
const browserMs = [], noCloudsMs = [], nativeMs = [], firstFrameMs = [];

// Milliseconds a frame of the room view takes in a fresh page.
async function browserFrameMs(beforeScripts, firstFrames) {
  const page = await openGame(browser, server.url, { width, height, beforeScripts, options: { '--seed': '7' } });
  await page.waitForFunction(() => window.upnestFirstFrameAt !== undefined);
  firstFrames?.push(await page.evaluate(() => window.upnestFirstFrameAt));
  const ms = await page.evaluate((count) => {
    // WebGL runs the drawing in the browser's GPU process: reading a pixel back waits until it is done.
    const gl = document.getElementById('canvas').getContext('webgl2');
    const pixel = new Uint8Array(4);
    window.upnestConsole('frames 10');
    gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
    const started = performance.now();
    window.upnestConsole(`frames ${count}`);
    gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
    return (performance.now() - started) / count;
  }, frames);
  await page.close();
  return ms;
}

try {
  for (let round = 0; round < rounds; ++round) {
    browserMs.push(await browserFrameMs(undefined, firstFrameMs));
    noCloudsMs.push(await browserFrameMs(withoutHalfFloatDrawing));
    const whole = nativeSeconds(`frames 10\nframes ${frames}\n`);
    const startOnly = nativeSeconds('frames 10\n');
    nativeMs.push((whole - startOnly) * 1000 / frames);
  }
} finally {
  await browser.close();
  await profile.remove();
  await server.close();
}
const ratios = browserMs.map((ms, i) => ms / nativeMs[i]);
console.log(`page load to first frame: ${median(firstFrameMs).toFixed(0)} ms (median of ${rounds}, local server)`);
console.log(`room frame, browser: ${median(browserMs).toFixed(2)} ms; native: ${median(nativeMs).toFixed(2)} ms; ` +
  `browser/native ${median(ratios).toFixed(2)} (median of ${rounds} paired rounds, ${frames} frames, ${width}x${height})`);
const cloudRatios = browserMs.map((ms, i) => ms / noCloudsMs[i]);
console.log(`room frame, browser without clouds: ${median(noCloudsMs).toFixed(2)} ms; ` +
  `with/without ${median(cloudRatios).toFixed(2)} (median of ${rounds} paired rounds)`);
