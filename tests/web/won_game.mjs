// A won ranked game, played by pointer on the smallest level and read off
// the canvas cell by cell: the new record takes a name typed with accented
// letters, which lands in ALTES in code page 437, in stored form. Whenever
// the page writes to IndexedDB, it holds no file the game is still writing:
// while the name is typed at most the empty ALTES that the opening for update
// made, no hidden new file; it holds the new ALTES once that is renamed into
// place, and keeps it over a reload.
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { columns, rows, mines, left, top, readBoard, safeCells } from './board.mjs';
import { withSiteAndBrowser, openEdition, settle, pressAndSettle, skipTitle, canvasPixels, storedFiles, referenceDir, check } from './site.mjs';

const cellPictures = await readFile(join(referenceDir, 'cells.rgb'));
const typedName = 'Jörg Ñúñez';
const storedName = [0x4a, 0x94, 0x72, 0x67, 0x20, 0xa5, 0xa3, 0xa4, 0x65, 0x7a];  // code page 437

// Keeps the saved files in IndexedDB now, as any of the page's writes would.
const syncNow = (page) => page.evaluate(() => Module.page.storage.keepAll());

const hiddenFiles = (files) => Object.keys(files).filter((path) => path.startsWith('/saved/.'));

async function clickCell(page, c, r) {
  await page.mouse.move(left + 16 * c + 8, top + 16 * r + 8);
  await page.mouse.down();
  await page.mouse.up();
}

// Waits until a box covers part of the board (a cell shows no tile's
// picture), as the record's box does once the game is won.
async function recordBoxShown(page) {
  const deadline = Date.now() + 20000;
  while (!readBoard(await canvasPixels(page), cellPictures).flat().includes('?')) {
    if (Date.now() > deadline) throw new Error('no record box over the won board');
    await page.waitForTimeout(100);
  }
}

// One game from the menu: the seconds it took when it is won, else false.
async function playOnce(page) {
  await skipTitle(page);
  await pressAndSettle(page, 's');
  const levels = await page.evaluate(() => Module.page.presents);
  await page.keyboard.press('j');  // level J, and the title again
  await skipTitle(page, levels);
  await pressAndSettle(page, 'p');
  const started = Date.now();
  await clickCell(page, 5, 5);
  const known = new Set();
  for (let moves = 0; moves < 200; ++moves) {
    await page.mouse.move(20, 20);  // the pointer off the board
    await settle(page, 250);
    const board = readBoard(await canvasPixels(page), cellPictures);
    const flat = board.flat();
    if (flat.includes('mine') || flat.includes('exploded')) return false;
    // A box over the board with no mine shown: the game is won.
    if (flat.includes('?') || flat.filter((s) => s === 'covered').length === mines) {
      return (Date.now() - started) / 1000;
    }
    let safe = safeCells(board, known);
    if (!safe.length) {
      // Nothing is sure: a guess among the cells not known to be mined.
      const open = [];
      board.forEach((row, r) => row.forEach((s, c) => { if (s === 'covered' && !known.has(`${c},${r}`)) open.push([c, r]); }));
      safe = [open[Math.floor(Math.random() * open.length)]];
    }
    for (const [c, r] of safe) await clickCell(page, c, r);
  }
  return false;
}

await withSiteAndBrowser(async (browser, site) => {
  let won = false;
  for (let attempt = 0; attempt < 8 && !won; ++attempt) {
    const player = await browser.newPlayer();
    const page = await openEdition(player, site.url, 'en');
    const seconds = await playOnce(page);
    won = seconds !== false;
    if (!won) { await player.close(); continue; }
    // The new record: the name typed through the keys a layout with these
    // letters sends (as dead keys and AltGr deliver them too), once the
    // record's box covers the board, each letter once the box shows the one
    // before (a space draws nothing: the letter after it shows both).
    await recordBoxShown(page);
    await settle(page);
    const cdp = await player.newCDPSession(page);
    for (const ch of typedName) {
      const before = await page.evaluate(() => Module.page.presents);
      await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: ch, text: ch, unmodifiedText: ch });
      await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: ch });
      if (ch !== ' ') await page.waitForFunction((n) => Module.page.presents > n, before, { timeout: 10000 });
    }
    // ALTES was made empty for the update; the record comes after the name.
    await syncNow(page);
    const typing = (await storedFiles(page))['/saved/ALTES'];
    check(typing === undefined || typing.length === 0, 'IndexedDB holds a table while the name is typed');
    await page.keyboard.press('Enter');
    await settle(page);  // the best times
    await page.waitForFunction(() => Module.page.syncs > 0, null, { timeout: 10000 });
    const altes = await page.evaluate(() => Array.from(Module.FS.readFile('/saved/ALTES')));
    let stored = await storedFiles(page);
    check(JSON.stringify(stored['/saved/ALTES']) === JSON.stringify(altes),
          'IndexedDB does not hold the ALTES renamed into place');
    check(hiddenFiles(stored).length === 0, `IndexedDB holds ${hiddenFiles(stored)}`);
    await page.keyboard.press('Escape');
    await syncNow(page);
    stored = await storedFiles(page);
    check(JSON.stringify(stored['/saved/ALTES']) === JSON.stringify(altes), 'IndexedDB holds another ALTES');
    await page.reload();
    await page.waitForFunction(() => Module.page.presents > 0);
    check(JSON.stringify(await page.evaluate(() => Array.from(Module.FS.readFile('/saved/ALTES')))) ===
          JSON.stringify(altes), 'ALTES after a reload is not the one written');
    const entry = altes.slice(9 * 51, 10 * 51);
    const time = entry[0] | (entry[1] << 8);
    const name = entry.slice(3, 3 + entry[2]).map((b) => ~b & 0xff);
    // A game won within its first second keeps 0; no record is longer than
    // the game took.
    check(time >= 0 && time <= Math.ceil(seconds), `level J's record time ${time} after ${seconds} s of play`);
    check(JSON.stringify(name) === JSON.stringify(storedName), `level J's record holder is ${name}`);
    console.log(`won level J in ${time} s on attempt ${attempt + 1}; the record holds the typed name`);
    await player.close();
  }
  check(won, 'no game of level J was won in eight attempts');
});
