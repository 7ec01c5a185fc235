// The page in a second engine: Debian's Firefox ESR, driven over WebDriver
// BiDi by puppeteer-core. A game on level J by touch (a tap reveals, a hold
// flags, read off the canvas cell by cell), the menu matching the scripted
// frame pixel for pixel, the custom board's numbers typed with keys the game
// reads, and NIVELL written at the program's end and still there after a
// reload (kept in IndexedDB).
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serveSite, compareWithFrame, canvasPixels, referenceDir, check, fail } from './site.mjs';
import { left, top, readBoard } from './board.mjs';

const firefoxPath = process.argv[4];
const cellPictures = await readFile(join(referenceDir, 'cells.rgb'));
const site = await serveSite();
const browser = await puppeteer.launch({
  browser: 'firefox', executablePath: firefoxPath, headless: true,
  extraPrefsFirefox: { 'dom.w3c_touch_events.enabled': 1, 'media.autoplay.default': 0 },
});

async function open(page) {
  await page.goto(`${site.url}game-en.html`);
  await page.waitForFunction(() => window.Module && Module.page.presents > 0, { timeout: 90000 });
  await page.evaluate(() => {
    window.pushed = [];
    const push = Module.page.push;
    Module.page.push = (e) => { window.pushed.push(e); push(e); };
  });
}
// Page coordinates of a point of the 640 x 480 canvas.
const at = (page, x, y) => page.evaluate(([px, py]) => {
  const r = document.getElementById('screen').getBoundingClientRect();
  return [r.left + px, r.top + py];
}, [x, y]);
// The pointer off the board (the mouse moves, so that it is seen to move
// after a touch has taken the game's pointer elsewhere).
let parked = 0;
const park = async (page) => page.mouse.move(...(await at(page, 20 + (parked++ % 2) * 4, 20)));
const drained = (page) => page.waitForFunction(() => Module.page.events.length === 0);
const drawnSince = (page, n) => page.waitForFunction((m) => Module.page.presents > m, {}, n);
const presents = (page) => page.evaluate(() => Module.page.presents);
async function key(page, name) {
  const n = await presents(page);
  await page.keyboard.press(name);
  await drawnSince(page, n);
}
// The board once it has been the same on two frames running (a cell under
// the pointer, should a move not have taken it away, reads as its nearest tile).
async function steadyBoard(page) {
  let last = '';
  for (let tries = 0; tries < 100; ++tries) {
    const now = JSON.stringify(readBoard(await canvasPixels(page), cellPictures, 80));
    if (now === last) return JSON.parse(now);
    last = now;
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 30))));
  }
  throw new Error('the board never came to rest');
}

// The menu, pixel for pixel, with the pointer where the scripted one rests.
async function toMenu(page) {
  await key(page, 'q');
  await page.mouse.move(...(await at(page, 320, 240)));
  await page.waitForFunction(() => true);
  let match = { differing: -1 };
  for (let tries = 0; tries < 50 && match.differing !== 0; ++tries) {
    match = await compareWithFrame(page, 'en_menu.rgba');
    if (match.differing !== 0) await page.evaluate(() => new Promise((done) => setTimeout(done, 100)));
  }
  check(match.differing === 0, `the menu: ${match.differing} pixels differ from the scripted frame, first at ${match.first}`);

}

try {
  const page = await browser.newPage();
  // Tall enough that the canvas stays 640 x 480 when the first touch brings
  // the touch keys and the gestures' words under it.
  await page.setViewport({ width: 640, height: 760 });
  page.on('pageerror', (e) => fail(`page error ${e.message}`));
  await open(page);

  await toMenu(page);
  // The custom board's numbers, then the end of the program writes NIVELL.
  await key(page, 's');
  await key(page, 'p');
  for (const number of ['15', '11', '30']) {
    for (const ch of number) { await page.keyboard.press(ch); await drained(page); }
    await key(page, 'Enter');
  }
  await key(page, 'q');
  // The menu drops keys typed while it comes up: Esc until the program ends.
  let ended = false;
  for (let tries = 0; tries < 10 && !ended; ++tries) {
    await page.keyboard.press('Escape');
    ended = await page.waitForSelector('#message:not([hidden])', { timeout: 1000 }).then(() => true, () => false);
  }
  check(ended, 'Esc on the menu did not end the program');
  await page.waitForFunction(() => Module.page.syncs > 0, { timeout: 10000 });
  await open(page);
  const nivell = await page.evaluate(() => Module.FS.analyzePath('/saved/NIVELL').exists &&
                                           Array.from(Module.FS.readFile('/saved/NIVELL')));
  check(nivell && nivell[0] === 15 && nivell[1] === 11 && (nivell[3] | (nivell[4] << 8)) === 30,
        `after a reload NIVELL holds ${nivell}, not the board of 15 x 11 with 30 mines`);

  // Level J by touch, on a player's first visit.
  const context = await browser.createBrowserContext();
  const second = await context.newPage();
  await second.setViewport({ width: 640, height: 760 });
  second.on('pageerror', (e) => fail(`page error ${e.message}`));
  await open(second);
  await toMenu(second);
  await key(second, 'p');
  await park(second);  // off the board
  let board = await steadyBoard(second);
  check(board.flat().every((s) => s === 'covered'), 'no level J board after P');
  const centre = (c, r) => at(second, left + 16 * c + 8, top + 16 * r + 8);
  // A gesture not taken (the input seen, nothing changed) is made again.
  for (let tries = 0; tries < 3 && board[5][5] === 'covered'; ++tries) {
    await second.touchscreen.tap(...(await centre(5, 5)));
    await second.waitForFunction(() => window.pushed.some((e) => e[0] === Protocol.events.release), { timeout: 5000 });
    if (tries === 0) {
      // The first touch lays the page out for fingers, which moves the
      // picture; the tap still presses where it was aimed, so that it is the
      // game's first move on the cell the test reads.
      const press = await second.evaluate(() => window.pushed.find((e) => e[0] === Protocol.events.press));
      const aimed = [left + 16 * 5 + 8, top + 16 * 5 + 8];
      check(press[2] === aimed[0] && press[3] === aimed[1],
            `the first tap, aimed at (${aimed}), pressed the game's button at (${press.slice(2)})`);
    }
    await park(second);
    for (let reads = 0; reads < 20 && board[5][5] === 'covered'; ++reads) board = await steadyBoard(second);
  }
  check(board[5][5] !== 'covered', 'a tap revealed nothing');
  const covered = [];
  board.forEach((row, r) => row.forEach((s, c) => { if (s === 'covered') covered.push([c, r]); }));
  const [fc, fr] = covered[0];
  // A flag toggles: the hold is made again only while the cell still shows
  // covered, never over a flag that the pointer's picture merely hides.
  for (let tries = 0; tries < 3 && board[fr][fc] === 'covered'; ++tries) {
    const from = await second.evaluate(() => window.pushed.length);
    const finger = await second.touchscreen.touchStart(...(await centre(fc, fr)));
    await second.waitForFunction((f) => window.pushed.slice(f).some((e) => e[0] === Protocol.events.press &&
                                                                          e[1] === Protocol.buttons.right), { timeout: 5000 }, from)
      .catch(() => {});
    await finger.end();
    await park(second);
    for (let reads = 0; reads < 20 && board[fr][fc] !== 'flag'; ++reads) {
      board = await steadyBoard(second);
      // The game's pointer still over the cell: a move the page did not take.
      if (board[fr][fc] === '?') await park(second);
    }
  }
  check(board[fr][fc] === 'flag', `a hold on (${fc}, ${fr}) shows ${board[fr][fc]}, not a flag`);

  if (!process.exitCode) console.log(`firefox ${await browser.version()}: the menu matches, a tap revealed, a hold flagged, NIVELL kept over a reload`);
} catch (e) {
  fail(e.stack || String(e));
} finally {
  await browser.close();
  await site.close();
}
