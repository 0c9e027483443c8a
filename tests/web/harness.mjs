// What every browser test stands on: a static server for the browser build on the loopback address, and
// Debian's Chromium in headless mode with software WebGL2, driven through the DevTools protocol.
import { createServer } from 'node:http';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const here = path.dirname(new URL(import.meta.url).pathname);
export const buildDir = process.env.UPNEST_WEB_BUILD ?? path.resolve(here, '../../build-web');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

// Serves the build folder's files (and nothing above it) until closed; resolves to its address.
export async function serveBuild() {
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(buildDir, path.normalize(name === '/' ? '/index.html' : name));
    if (!file.startsWith(buildDir + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) };
}

// A fresh profile, removed by close(); a second launch on the same profile sees the same storage.
export async function newProfile() {
  const dir = await mkdtemp(path.join(tmpdir(), 'upnest-chromium-'));
  return { dir, remove: () => rm(dir, { recursive: true, force: true }) };
}

export async function launchBrowser(profileDir, extraArgs = []) {
  const args = [
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    // As a phone's browser does (headless Chromium lets pages start sound on their own).
    '--autoplay-policy=user-gesture-required',
  ];
  args.push(...extraArgs);
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium's sandbox refuses to run as root
  return puppeteer.launch({
    executablePath: process.env.UPNEST_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    userDataDir: profileDir,
    args,
  });
}

// Opens the game at `size` (CSS pixels, device scale 1) with the given game options and waits for its
// first frame; the page's log lines are kept in `page.logLines`. `beforeScripts` runs in the page before
// any of its own scripts.
export async function openGame(browser, baseUrl,
  { width = 1280, height = 720, options = {}, touch = false, beforeScripts } = {}) {
  const page = await browser.newPage();
  if (beforeScripts) await page.evaluateOnNewDocument(beforeScripts);
  page.logLines = [];
  page.on('console', (message) => page.logLines.push(message.text()));
  page.on('pageerror', (error) => page.logLines.push('page error: ' + error.message));
  await page.setViewport({ width, height, deviceScaleFactor: 1, hasTouch: touch, isMobile: touch });
  const query = new URLSearchParams(options).toString();
  const started = Date.now();
  await page.goto(baseUrl + (query ? '?' + query : ''));
  await page.waitForFunction(() => window.upnestReady === true, { timeout: 120000 });
  page.startSeconds = (Date.now() - started) / 1000;
  return page;
}

// A WebGL2 that cannot draw into half-float textures, as many phones' browsers: EXT_color_buffer_float is
// neither listed nor given, so the page never turns it on.
export function withoutHalfFloatDrawing() {
  const prototype = WebGL2RenderingContext.prototype;
  const { getExtension, getSupportedExtensions } = prototype;
  prototype.getExtension = function (name) {
    return name === 'EXT_color_buffer_float' ? null : getExtension.call(this, name);
  };
  prototype.getSupportedExtensions = function () {
    return getSupportedExtensions.call(this)?.filter((name) => name !== 'EXT_color_buffer_float') ?? null;
  };
}
