// What the browser tests share: the site served on 127.0.0.1 from this
// process, headless chromium from the system, and the steps of a scene
// played by real pointer and key events.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { chromium } from 'playwright-core';

export const [siteDir, referenceDir, chromiumPath] = process.argv.slice(2);
export const canvasWidth = 640;
export const canvasHeight = 480;
export const barHeight = 40;  // the page's bar under the canvas (page.css)

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json', '.png': 'image/png' };

// Serves the site (or another folder); `bytes` counts what was sent; names in
// `served.missing` are not found; `served.notFound` lists what was asked for
// and not found.
export async function serveSite(dir = siteDir) {
  const served = { bytes: 0, missing: new Set(), notFound: [] };
  const server = createServer(async (request, response) => {
    let path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (path.endsWith('/')) path += 'index.html';
    try {
      if (served.missing.has(path.slice(1))) throw new Error('missing');
      const body = await readFile(join(dir, path));
      response.writeHead(200, { 'Content-Type': types[extname(path)] || 'application/octet-stream',
                                'Cache-Control': 'no-store' });
      served.bytes += body.length;
      response.end(body);
    } catch {
      served.notFound.push(path);
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  served.url = `http://127.0.0.1:${server.address().port}/`;
  served.close = () => new Promise((done) => server.close(done));
  return served;
}

// Headless chromium; each context has storage of its own, as a new player.
export async function startBrowser() {
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'],
  });
  browser.newPlayer = () => browser.newContext({
    viewport: { width: canvasWidth, height: canvasHeight + barHeight },
    deviceScaleFactor: 1,
  });
  return browser;
}

// Serves the site, starts the browser and runs a test's steps with both; an
// error fails the test; both are closed whatever happens.
export async function withSiteAndBrowser(steps) {
  const site = await serveSite();
  const browser = await startBrowser();
  try {
    await steps(browser, site);
  } catch (e) {
    fail(e.stack || String(e));
  } finally {
    await browser.close();
    await site.close();
  }
}

export function fail(text) {
  console.error('FAIL: ' + text);
  process.exitCode = 1;
}

export function check(condition, text) {
  if (!condition) fail(text);
  return condition;
}

// Opens an edition's page and waits for the game's first picture.
export async function openEdition(context, url, edition) {
  const page = context.pages()[0] || (await context.newPage());
  page.on('pageerror', (e) => fail(`${edition}: page error ${e.message}`));
  await page.goto(`${url}game-${edition}.html`);
  // Compiling the module takes long on a busy machine.
  await page.waitForFunction(() => Module.page.presents > 0, null, { timeout: 90000 });
  return page;
}

// Waits until the canvas has not changed for a while.
export async function settle(page, quietMs = 400) {
  let last = -1;
  for (let tries = 0; tries < 100; ++tries) {
    const now = await page.evaluate(() => Module.page.presents);
    if (now === last) return;
    last = now;
    await page.waitForTimeout(quietMs);
  }
  throw new Error('the canvas never came to rest');
}

const presents = (page) => page.evaluate(() => Module.page.presents);

// Presses a key, waits until the canvas shows that the game took it and
// then until it has come to rest; fails when the canvas never changes.
export async function pressAndSettle(page, key) {
  const before = await presents(page);
  await page.keyboard.press(key);
  await shownAndSettled(page, before, `the key ${key}`);
}

const keyNames = { 8: 'Backspace', 9: 'Tab', 13: 'Enter', 27: 'Escape', 32: 'Space' };
const buttonNames = ['left', 'right', 'middle'];

// A mode pixel's centre on the 640 x 480 canvas.
export function canvasPoint(x, y, modeHeight) {
  return [x + 0.5, Math.floor((y + 0.5) * canvasHeight / modeHeight) + 0.5];
}

// Waits until the canvas has changed since it showed `before` presents, or
// the program has ended (the game took an input), and then until the canvas
// has come to rest.
export async function shownAndSettled(page, before, what) {
  await page.waitForFunction((n) => Module.page.presents > n || 'exitCode' in Module.page, before,
                             { timeout: 20000 })
    .catch(() => { throw new Error(`${what} changed nothing on the canvas`); });
  await settle(page);
}

// Waits until the canvas shows the reference frame `file` (at most 20 s).
export async function waitForFrame(page, file) {
  const deadline = Date.now() + 20000;
  for (;;) {
    const { differing, first } = await compareWithFrame(page, file);
    if (differing === 0) return;
    if (Date.now() > deadline) throw new Error(`${file} never showed: ${differing} pixels differ, first at ${first}`);
    await page.waitForTimeout(100);
  }
}

// Once the title shows (the canvas changed after `before` presents), skips
// it with Q and waits for the English menu, the pointer where it starts. The
// title ends by itself too: Q goes in as soon as it shows.
export async function skipTitle(page, before = 0) {
  await page.waitForFunction((n) => Module.page.presents > n, before, { timeout: 20000 });
  await page.keyboard.press('q');
  await waitForFrame(page, 'en_menu.rgba');
}

// Plays a scene's steps as a player would: each input once the canvas shows
// the one before and has come to rest.
export async function playSteps(page, steps, modeHeightAt) {
  for (const step of steps) {
    const before = await presents(page);
    if ('key' in step) {
      const key = keyNames[step.key] || String.fromCharCode(step.key);
      await page.keyboard.press(key);
      // Q skips the title, which may have ended by itself on a busy machine:
      // then it changes nothing, and the menu shows all the same.
      if (key === 'q') await settle(page);
      else await shownAndSettled(page, before, `the key ${key}`);
    } else if ('type' in step) {
      for (const ch of step.type) {
        const typed = await presents(page);
        await page.keyboard.press(ch);
        await page.waitForFunction((n) => Module.page.presents > n, typed, { timeout: 20000 })
          .catch(() => { throw new Error(`the typed ${ch} changed nothing on the canvas`); });
      }
      await settle(page);
    } else if ('click' in step) {
      const [x, y, button] = step.click;
      const [cx, cy] = canvasPoint(x, y, await modeHeightAt());
      await page.mouse.move(cx, cy);
      await settle(page);  // the moved pointer drawn
      const pointed = await presents(page);
      await page.mouse.down({ button: buttonNames[button] });
      await page.mouse.up({ button: buttonNames[button] });
      await shownAndSettled(page, pointed, `a click at ${x},${y}`);
    }
  }
}

// The canvas's pixels, red, green, blue, alpha, as read back at 1:1.
export async function canvasPixels(page) {
  const bytes = await page.evaluate(() => {
    const c = document.getElementById('screen');
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < data.length; i += 8192) s += String.fromCharCode.apply(null, data.subarray(i, i + 8192));
    return btoa(s);
  });
  return Buffer.from(bytes, 'base64');
}

export async function loadReference(name) {
  return JSON.parse(await readFile(join(referenceDir, name), 'utf8'));
}

// How many pixels differ from the reference frame; where the first is.
export async function compareWithFrame(page, file) {
  const expected = await readFile(join(referenceDir, file));
  const seen = await canvasPixels(page);
  if (seen.length !== expected.length) return { differing: -1, first: 'size ' + seen.length };
  let differing = 0;
  let first = '';
  for (let i = 0; i < expected.length; i += 4) {
    if (seen[i] !== expected[i] || seen[i + 1] !== expected[i + 1] || seen[i + 2] !== expected[i + 2]) {
      if (differing++ === 0) first = `(${(i / 4) % canvasWidth}, ${Math.floor(i / 4 / canvasWidth)})`;
    }
  }
  return { differing, first };
}

// The saved files as IndexedDB holds them: path -> bytes.
export function storedFiles(page) {
  return page.evaluate(() => new Promise((done) => {
    const open = indexedDB.open('/saved');
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return done({});
      const files = {};
      const cursor = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) return done(files);
        const data = c.value.contents;  // none for the folder itself
        if (data) files[c.key] = Array.from(new Uint8Array(data.buffer, data.byteOffset, data.byteLength));
        c.continue();
      };
      cursor.onerror = () => done({});
    };
    open.onerror = () => done({});
  }));
}
