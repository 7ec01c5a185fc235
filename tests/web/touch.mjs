// The game by touch alone on a phone held upright: a tap reveals, a hold
// flags (the flag stands while the finger is still down, as with the right
// button), a double tap on a
// number is the chord; level J is chosen by taps and won, and the record's
// name is typed through the device's keyboard (text put into the page as a
// soft keyboard puts it) with accented letters, which land in ALTES in code
// page 437. Then the leave box both ways (a tap on the bar and a tap in the
// box: a new game; a hold on the bar and a tap: back to the menu), the colour
// editor entered by a tap and left by a hold. Two fingers spread over
// level A zoom it until a cell is 28 CSS pixels wide, drawn at the screen's
// own resolution; held sideways, the picture fills the height.
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { rows, columns, mines, left, top, readBoard, safeCells, neighbours } from './board.mjs';
import { withSiteAndBrowser, openEdition, referenceDir, check } from './site.mjs';
import { phone, fingers, picture, waitForScreen, showAtTwice } from './phone.mjs';

const cellPictures = await readFile(join(referenceDir, 'cells.rgb'));
const typedName = 'Jörg Ñúñez';
const storedName = [0x4a, 0x94, 0x72, 0x67, 0x20, 0xa5, 0xa3, 0xa4, 0x65, 0x7a];  // code page 437
const menuLine = { play: 260, level: 300, colours: 345 };
const cellCentre = (c, r) => [left + 16 * c + 8, top + 16 * r + 8];
const board = async (page) => readBoard(await picture(page), cellPictures);

// A board drawn whole: the same on two frames running.
async function steadyBoard(page) {
  let last = await board(page);
  for (let tries = 0; tries < 200; ++tries) {
    await page.waitForFunction(() => new Promise((done) => requestAnimationFrame(() => done(true))));
    const now = await board(page);
    if (JSON.stringify(now) === JSON.stringify(last)) return now;
    last = now;
  }
  throw new Error('the board never came to rest');
}

// The game has ended when a box covers the board or a mine shows.
const ended = (b) => b.flat().filter((s) => s === '?').length > 6 || b.flat().includes('mine') ||
                     b.flat().includes('exploded');

// Waits until the board differs from `before` (a move was made); unless the
// game has ended, the pointer then leaves the board by a tap beside it.
async function boardChange(page, before, f) {
  for (let tries = 0; tries < 200; ++tries) {
    const now = await steadyBoard(page);
    if (JSON.stringify(now) !== JSON.stringify(before)) {
      if (ended(now)) return now;
      await f.tap(100, 470);
      return steadyBoard(page);
    }
  }
  throw new Error('the board did not change after a move');
}

// Waits until a box over the board has gone and the board differs from
// `before`, with no input.
async function boxGone(page, before) {
  for (let tries = 0; tries < 200; ++tries) {
    const now = await steadyBoard(page);
    if (!ended(now) && JSON.stringify(now) !== JSON.stringify(before)) return now;
  }
  throw new Error('the box over the board never gave way to a new game');
}

async function toMenu(page, f) {
  await f.tap(320, 240);  // ends the title at once
  await waitForScreen(page, 'en_menu.rgba', 'menu');
}

async function newGame(page, f) {
  await f.tap(200, menuLine.play);
  for (let tries = 0; tries < 100; ++tries) {
    const b = await board(page);
    if (b.flat().every((s) => s === 'covered')) return b;
    await page.waitForTimeout(50);
  }
  throw new Error('no level J board after a tap on Play');
}

// One game by touch; true when it is won. Makes a flag by a hold and a chord
// by a double tap on the way, when the board offers them.
async function playOnce(page, f, seen) {
  let b = await newGame(page, f);
  await f.tap(...cellCentre(5, 5));
  b = await boardChange(page, b, f);
  const known = new Set();
  for (let moves = 0; moves < 200; ++moves) {
    const flat = b.flat();
    if (ended(b)) {
      return !flat.includes('mine') && !flat.includes('exploded');
    }
    if (flat.filter((s) => s === 'covered' || s === 'flag').length === mines) return true;
    // Flags stand on known mines: the solver reads them as covered.
    let safe = safeCells(b.map((row) => row.map((s) => (s === 'flag' ? 'covered' : s))), known);
    // A known mine not yet flagged: a hold flags it.
    const unflagged = [...known].map((k) => k.split(',').map(Number)).find(([c, r]) => b[r][c] === 'covered');
    if (unflagged) {
      const [c, r] = unflagged;
      await f.hold(...cellCentre(c, r), async () => {
        // As the right button does, the flag stands as soon as the hold begins.
        await page.waitForFunction(() => true);
        // (the pointer stands on it: a few of its pixels differ)
        seen.flagWhileHeld = readBoard(await picture(page), cellPictures, 80)[r][c] === 'flag';
      });
      b = await boardChange(page, b, f);
      check(b[r][c] === 'flag', `a hold on (${c}, ${r}) shows ${b[r][c]}, not a flag`);
      seen.flag = true;
      continue;
    }
    // A number whose mines are all flagged, with covered neighbours: the chord.
    if (seen.flag && !seen.chord) {
      for (let r = 0; r < rows && !seen.chord; ++r) {
        for (let c = 0; c < columns && !seen.chord; ++c) {
          const n = Number(b[r][c]);
          if (!(n >= 1)) continue;
          const around = neighbours(c, r).map(([cc, rr]) => b[rr][cc]);
          if (around.filter((s) => s === 'flag').length !== n || !around.includes('covered')) continue;
          if (neighbours(c, r).some(([cc, rr]) => b[rr][cc] === 'flag' && !known.has(`${cc},${rr}`))) continue;
          await f.doubleTap(...cellCentre(c, r));
          b = await boardChange(page, b, f);
          seen.chord = neighbours(c, r).every(([cc, rr]) => b[rr][cc] !== 'covered');
          check(seen.chord, `the double tap on (${c}, ${r}) left covered neighbours`);
        }
      }
      if (seen.chord) continue;
    }
    if (!safe.length) {
      const open = [];
      b.forEach((row, r) => row.forEach((s, c) => { if (s === 'covered' && !known.has(`${c},${r}`)) open.push([c, r]); }));
      if (!open.length) return false;
      safe = [open[Math.floor(Math.random() * open.length)]];
    }
    const [c, r] = safe[0];
    await f.tap(...cellCentre(c, r));
    b = await boardChange(page, b, f);
  }
  return false;
}

await withSiteAndBrowser(async (browser, site) => {
  let won = false;
  const seen = {};
  for (let attempt = 0; attempt < 8 && !won; ++attempt) {
    const context = await browser.newContext(phone);
    const page = await openEdition(context, site.url, 'en');
    const f = await fingers(context, page);
    await showAtTwice(page);
    await toMenu(page, f);
    await f.tap(200, menuLine.level);
    await waitForScreen(page, 'en_levels.rgba', 'level screen');
    await f.tap(320, 398);  // level J
    await toMenu(page, f);
    won = await playOnce(page, f, seen);
    if (!won) { await context.close(); continue; }
    // The record: the keyboard button brings up the device's keyboard.
    await f.tapElement('#keyboard');
    await page.waitForFunction(() => document.activeElement === document.getElementById('typing'));
    let from = await f.pushedCount();
    await page.keyboard.insertText(typedName);
    await page.waitForFunction(([n, k]) => window.pushed.slice(n).filter((e) => e[0] === Protocol.events.key).length >= k,
                               [from, [...typedName].length]);
    await f.tapElement('#key-enter');
    await page.waitForFunction(() => Module.page.syncs > 0 && Module.FS.analyzePath('/saved/ALTES').exists &&
                                     Module.FS.readFile('/saved/ALTES').length >= 510, null, { timeout: 10000 });
    const altes = await page.evaluate(() => Array.from(Module.FS.readFile('/saved/ALTES')));
    const entry = altes.slice(9 * 51, 10 * 51);
    const name = entry.slice(3, 3 + entry[2]).map((b) => ~b & 0xff);
    check(JSON.stringify(name) === JSON.stringify(storedName), `level J's record holder is ${name}`);
    console.log(`won level J by touch on attempt ${attempt + 1}; the record holds the name typed on the device's keyboard`);
    await context.close();
  }
  check(won, 'no game of level J was won by touch in eight attempts');
  check(seen.flag, 'no hold made a flag');
  check(seen.flagWhileHeld, 'the held square showed no flag while the finger was down');
  check(seen.chord, 'no double tap made the chord');

  // The leave box both ways, and the colour editor.
  {
    const context = await browser.newContext(phone);
    const page = await openEdition(context, site.url, 'en');
    const f = await fingers(context, page);
    await showAtTwice(page);
    await toMenu(page, f);
    let b = await newGame(page, f);
    await f.tap(...cellCentre(5, 5));
    b = await boardChange(page, b, f);
    const onBar = [left + 20, top - 8];
    // A tap on the bar opens the box; a hold in it goes back to the game as it was.
    await f.tap(...onBar);
    await waitForScreen(page, 'en_leave_box.rgba', 'leave box', 15000, [80, 150, 560, 330]);
    await f.hold(320, 240);
    await f.tap(100, 470);  // the pointer off the board
    check(JSON.stringify(await steadyBoard(page)) === JSON.stringify(b), 'a hold in the leave box did not give the game back');
    // A tap on the bar and a tap in the box: a new game. The tap is in the
    // box beside the board, so that the pointer leaves the new board free to
    // read without a tap away, which would be the new game's first move and
    // leave no square free of mines for the next.
    await f.tap(...onBar);
    await waitForScreen(page, 'en_leave_box.rgba', 'leave box', 15000, [80, 150, 560, 330]);
    await f.tap(150, 240);
    const fresh = await boxGone(page, b);
    check(fresh.flat().every((s) => s === 'covered'), 'a tap in the leave box opened from a tap on the bar started no new game');
    // A hold on the bar and a tap in the box: back to the menu.
    await f.tap(...cellCentre(5, 5));
    b = await boardChange(page, fresh, f);
    check(!ended(b), 'the first tap of the game started from the leave box ended it');
    await f.hold(...onBar);
    await waitForScreen(page, 'en_leave_box.rgba', 'leave box', 15000, [80, 150, 560, 330]);
    await f.tap(200, 240);  // away from the tap that ends a title: not a double tap
    await toMenu(page, f);
    // The colour editor: entered by a tap on its line, left by a hold.
    await f.tap(200, menuLine.colours);
    await waitForScreen(page, 'en_colours.rgba', 'colour editor');
    await f.hold(320, 240);
    await toMenu(page, f);
    console.log('the leave box went both ways by touch; the colour editor was entered and left');

    // Level A, spread by two fingers until a cell is 28 CSS pixels wide.
    await f.tap(200, menuLine.level);
    await waitForScreen(page, 'en_levels.rgba', 'level screen');
    await f.tap(320, 75);  // level A
    await toMenu(page, f);
    await f.tap(200, menuLine.play);
    await page.evaluate(() => { Module.page.zoom = 1; Module.page.placeCanvas(); });
    const cellWidth = () => page.evaluate(() => document.getElementById('screen').getBoundingClientRect().width * 16 / 640);
    const before = await cellWidth();
    const [cx, cy] = [195, 300];
    await f.touch('touchStart', [[cx - 20, cy], [cx + 20, cy]]);
    for (let spread = 20; spread <= 70; spread += 10) {
      await f.touch('touchMove', [[cx - spread, cy], [cx + spread, cy]]);
    }
    await f.touch('touchEnd', []);
    const after = await cellWidth();
    const sharp = await page.waitForFunction(() => {
      const c = document.getElementById('screen');
      const r = c.getBoundingClientRect();
      return Math.abs(c.width - r.width * devicePixelRatio) <= 1 && Math.abs(c.height - r.height * devicePixelRatio) <= 1;
    }).then(() => true, () => false);
    check(after >= 28, `two fingers spread zoom a cell of level A from ${before.toFixed(1)} to ${after.toFixed(1)} CSS px only`);
    check(sharp, 'the zoomed canvas has not one pixel per device pixel');
    console.log(`a cell of level A: ${before.toFixed(2)} CSS px, ${after.toFixed(2)} after two fingers spread`);
    await context.close();
  }

  // Held sideways, the picture fills the height.
  {
    const context = await browser.newContext({ ...phone, viewport: { width: 844, height: 390 } });
    const page = await openEdition(context, site.url, 'en');
    await fingers(context, page);
    const height = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().height);
    check(Math.abs(height - 390) <= 1, `held sideways the picture is ${height} of 390 CSS px high`);
    await context.close();
  }
});
