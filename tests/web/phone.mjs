// What the phone tests share: a phone held upright (390 x 844 CSS pixels at
// three device pixels each, touch only), fingers through the browser's touch
// input, and the canvas read back as a 640 x 480 picture to compare with the
// scripted frames (the phone's picture is scaled, so a frame matches when
// nearly every pixel is near the reference's).
import { readFile, writeFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { referenceDir } from './site.mjs';

export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
                       hasTouch: true };

// Zooms the picture to 1280 x 960 device pixels, twice the mode's pixels
// each way, so that the canvas read back is the game's own picture (the phone
// otherwise shows it at a scale between two whole factors).
export async function showAtTwice(page) {
  await page.evaluate(() => {
    const c = document.getElementById('screen');
    Module.page.zoom *= 1280 / c.width;
    Module.page.pan = [Infinity, Infinity];
    Module.page.placeCanvas();
  });
  await page.waitForFunction(() => {
    const c = document.getElementById('screen');
    return c.width === 1280 && c.height === 960 && Module.page.presents > 0;
  });
}

// The canvas drawn down to 640 x 480 by nearest pixels: red, green, blue, alpha.
export async function picture(page) {
  const bytes = await page.evaluate(() => {
    const c = document.getElementById('screen');
    const small = document.createElement('canvas');
    small.width = 640;
    small.height = 480;
    const g = small.getContext('2d');
    g.imageSmoothingEnabled = false;
    g.drawImage(c, 0, 0, 640, 480);
    const data = g.getImageData(0, 0, 640, 480).data;
    let s = '';
    for (let i = 0; i < data.length; i += 8192) s += String.fromCharCode.apply(null, data.subarray(i, i + 8192));
    return btoa(s);
  });
  return Buffer.from(bytes, 'base64');
}

// The share of pixels near the reference frame's, within [left, top, right,
// bottom] when given (a box over a picture that may differ).
export async function likeness(page, file, within = [0, 0, 639, 479]) {
  const expected = await readFile(join(referenceDir, file));
  const seen = await picture(page);
  let near = 0, all = 0;
  for (let i = 0; i < expected.length; i += 4) {
    const x = (i / 4) % 640, y = Math.floor(i / 4 / 640);
    if (x < within[0] || x > within[2] || y < within[1] || y > within[3]) continue;
    ++all;
    const d = Math.abs(seen[i] - expected[i]) + Math.abs(seen[i + 1] - expected[i + 1]) +
              Math.abs(seen[i + 2] - expected[i + 2]);
    if (d <= 96) ++near;
  }
  return near / all;
}

// The canvas as a 640 x 480 PNG in the build folder, for a failure to show.
async function saveCanvas(page, name) {
  const url = await page.evaluate(() => {
    const small = document.createElement('canvas');
    small.width = 640;
    small.height = 480;
    small.getContext('2d').drawImage(document.getElementById('screen'), 0, 0, 640, 480);
    return small.toDataURL('image/png');
  });
  const path = join(dirname(referenceDir), name);
  await writeFile(path, Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
  return path;
}

// Waits until the canvas shows the frame.
export async function waitForScreen(page, file, label, timeoutMs = 15000, within = undefined) {
  const start = Date.now();
  let last = 0;
  while (Date.now() - start < timeoutMs) {
    last = await likeness(page, file, within);
    if (last >= 0.96) return;
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 50))));
  }
  const saved = await saveCanvas(page, file.replace(/\.rgba$/, '_seen.png'));
  const sent = await page.evaluate(() => (window.pushed ? lastPushed(40) : 'no fingers on the page'));
  throw new Error(`${label}: the canvas never showed ${file} (${(100 * last).toFixed(1)}% alike); ` +
                  `it showed ${saved}; the last events the page sent the game:\n${sent}`);
}

// Fingers: every event the page pushes to the game is kept in window.pushed.
export async function fingers(context, page) {
  const cdp = await context.newCDPSession(page);
  await page.evaluate(() => {
    window.pushed = [];
    window.pushedAt = [];
    const push = Module.page.push;
    Module.page.push = (e) => { window.pushed.push(e); window.pushedAt.push(performance.now()); push(e); };
    // The last `n` events pushed, one a line, with their times, for a failure.
    window.lastPushed = (n) => window.pushed.slice(-n).map((e, i) => {
      const at = window.pushedAt[window.pushed.length - Math.min(n, window.pushed.length) + i];
      const kind = Object.keys(Protocol.events).find((k) => Protocol.events[k] === e[0]);
      const button = kind === 'press' || kind === 'release'
        ? ' ' + Object.keys(Protocol.buttons).find((k) => Protocol.buttons[k] === e[1]) : '';
      return `${at.toFixed(0)} ms ${kind}${button} ${JSON.stringify(e)}`;
    }).join('\n');
  });
  // CSS pixels of a point of the 640 x 480 picture.
  const at = async (x, y) => page.evaluate(([px, py]) => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return [r.left + px * r.width / 640, r.top + py * r.height / 480];
  }, [x, y]);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
  const pushedCount = () => page.evaluate(() => window.pushed.length);
  // Waits for the page to push an event of a kind ('press', 'release', 'key')
  // after the first `from`, with the button ('left', 'right', 'middle') if given.
  const pushedSince = (from, kind, button) => page.waitForFunction(([f, k, b]) =>
    window.pushed.slice(f).some((e) => e[0] === Protocol.events[k] && (!b || e[1] === Protocol.buttons[b])),
    [from, kind, button], { timeout: 10000 });
  return {
    cdp, at, touch, pushedCount, pushedSince,
    // A tap on a point of the picture: the finger lifted at once after it
    // touched (both sent together, so that a busy test does not hold it),
    // taken as a click of `button` and of no other.
    async tap(x, y, button = 'left') {
      const p = await at(x, y);
      const from = await pushedCount();
      await Promise.all([touch('touchStart', [p]), touch('touchEnd', [])]);
      await pushedSince(from, 'release');
      const pressed = await page.evaluate((f) => window.pushed.slice(f).filter((e) => e[0] === Protocol.events.press)
        .map((e) => Object.keys(Protocol.buttons).find((k) => Protocol.buttons[k] === e[1])), from);
      if (pressed.join() !== button) throw new Error(`a tap at ${x},${y} pressed ${pressed.join() || 'nothing'}, not ${button}`);
    },
    // Two taps on a point in quick succession, taken as the middle button.
    async doubleTap(x, y) {
      const p = await at(x, y);
      const from = await pushedCount();
      await Promise.all([touch('touchStart', [p]), touch('touchEnd', []), touch('touchStart', [p]), touch('touchEnd', [])]);
      await pushedSince(from, 'release', 'middle');
    },
    // A touch held until the page presses the right button; `whileHeld` runs then.
    async hold(x, y, whileHeld) {
      const p = await at(x, y);
      const from = await pushedCount();
      await touch('touchStart', [p]);
      await pushedSince(from, 'press', 'right');
      if (whileHeld) await whileHeld();
      await touch('touchEnd', []);
      await pushedSince(from, 'release', 'right');
    },
    // A tap on an element of the page (a button), as a finger does it.
    async tapElement(selector) {
      const box = await page.locator(selector).boundingBox();
      await touch('touchStart', [[box.x + box.width / 2, box.y + box.height / 2]]);
      await touch('touchEnd', []);
    },
  };
}
