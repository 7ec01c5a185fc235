// The saved files last: the settings written when the program ends and a
// best-times file uploaded from the desktop survive page reloads byte for
// byte, show on the best-times screen as on the scripted machine, are shared
// by the editions of the site and come back by download; IndexedDB holds
// them and nothing else. A missing picture
// file stops the game with the edition's own message on the page, handed to
// the page's box as well, since no terminal reads the page's output.
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { withSiteAndBrowser, openEdition, settle, playSteps, compareWithFrame,
         loadReference, storedFiles, referenceDir, check } from './site.mjs';

const scenes = await loadReference('scenes.json');
const scene = (name) => scenes.find((s) => s.name === name);
const modeHeight = (page) => () => page.evaluate(() => Module.page.frameHeight);
const savedFile = (page, name) => page.evaluate((n) => {
  const path = '/saved/' + n;
  return Module.FS.analyzePath(path).exists ? Array.from(Module.FS.readFile(path)) : null;
}, name);
const same = (a, b) => a !== null && b !== null && Buffer.compare(Buffer.from(a), Buffer.from(b)) === 0;
// Waits until the page has written what the program wrote to IndexedDB.
const synced = (page, count) => page.waitForFunction((n) => Module.page.syncs >= n, count, { timeout: 10000 });

await withSiteAndBrowser(async (browser, site) => {
  const player = await browser.newPlayer();
  let page = await openEdition(player, site.url, 'en');
  check((await savedFile(page, 'NIVELL')) === null, 'a new player already has saved settings');

  // Level C chosen, then the program left from the menu: NIVELL is written.
  const chosen = scene('level_chosen');
  await playSteps(page, chosen.steps, modeHeight(page));
  await page.waitForSelector('#message:not([hidden])', { timeout: 10000 });
  await synced(page, 1);
  const settings = await readFile(join(referenceDir, chosen.settings));
  // The game plays outside its pictures' folder: IndexedDB holds its files alone.
  const stored = Object.keys(await storedFiles(page));
  check(stored.join() === '/saved/NIVELL', `IndexedDB holds ${stored.join()}`);
  await page.reload();
  await page.waitForFunction(() => Module.page.presents > 0);
  check(same(await savedFile(page, 'NIVELL'), settings), 'NIVELL after a reload is not the scripted run\'s');

  // A best-times file from the desktop, uploaded: the page starts again with it.
  const given = await readFile(join(referenceDir, 'given.ALTES'));
  const reloaded = page.waitForEvent('load');
  await page.setInputFiles('#upload', { name: 'ALTES', mimeType: 'application/octet-stream', buffer: given });
  await reloaded;
  await page.waitForFunction(() => Module.page.presents > 0);
  const kept = scene('best_times_kept');
  for (const round of ['after the upload', 'after another reload']) {
    check(same(await savedFile(page, 'ALTES'), given), `ALTES ${round} is not the uploaded file`);
    check(same(await savedFile(page, 'NIVELL'), settings), `NIVELL ${round} is lost`);
    await playSteps(page, kept.steps, modeHeight(page));
    await settle(page);
    const { differing, first } = await compareWithFrame(page, kept.frame);
    check(differing === 0, `best times ${round}: ${differing} pixels differ, first at ${first}`);
    await page.reload();
    await page.waitForFunction(() => Module.page.presents > 0);
  }

  // Another edition of the site reads the same files.
  page = await openEdition(player, site.url, 'ca');
  check(same(await savedFile(page, 'ALTES'), given), 'the Catalan edition does not share ALTES');

  // The download gives the files back as they are.
  const downloads = [];
  page.on('download', (d) => downloads.push(d));
  await page.click('#download');
  for (let tries = 0; tries < 100 && downloads.length < 2; ++tries) await page.waitForTimeout(100);
  const names = [];
  for (const d of downloads) {
    names.push(d.suggestedFilename());
    const bytes = await readFile(await d.path());
    const expected = d.suggestedFilename() === 'ALTES' ? given : settings;
    check(Buffer.compare(bytes, expected) === 0, `the downloaded ${d.suggestedFilename()} differs`);
  }
  check(names.sort().join() === 'ALTES,NIVELL', `downloaded ${names.join()}`);
  await player.close();

  // A missing picture file: the edition's message, and the end of the program.
  site.missing.add('NORMAL.DSS');
  const stranger = await browser.newPlayer();
  const lonely = await stranger.newPage();
  // No terminal reads a page's output, so the game also hands its message to
  // the page's box for it: the calls are noted as the page makes them.
  await lonely.addInitScript(() => {
    let module;
    window.fatalMessages = [];
    Object.defineProperty(window, 'Module', {
      configurable: true,
      get: () => module,
      set: (value) => {
        module = value;
        const show = value && value.page && value.page.fatalMessage;
        if (!show || show.noted) return;
        value.page.fatalMessage = (title, text) => {
          window.fatalMessages.push([title, text]);
          show(title, text);
        };
        value.page.fatalMessage.noted = true;
      },
    });
  });
  await lonely.goto(site.url + 'game-es.html');
  await lonely.waitForSelector('#message:not([hidden])', { timeout: 20000 });
  const printed = await lonely.textContent('#printed');
  check(printed.startsWith('Morquetalo no encuentra los archivos de gráficos necesarios'),
        `the missing picture printed: ${printed}`);
  check((await lonely.textContent('#said')) === 'El juego ha terminado.', 'the end is not said in Spanish');
  check((await lonely.evaluate(() => Module.page.exitCode)) === 3, 'a missing picture does not end with code 3');
  const boxes = await lonely.evaluate(() => window.fatalMessages);
  check(boxes.length === 1 && boxes[0][0] === 'Morquetalo' &&
        printed.startsWith(boxes[0][1].split('\n')[0]) && boxes[0][1].includes('\n'),
        `the page's box was not given the message's two lines: ${JSON.stringify(boxes)}`);
  if (boxes.length === 1) {
    check(printed.split(boxes[0][1].split('\n')[0]).length === 2,
          `the message shows twice on the page: ${printed}`);
  }
  await stranger.close();
  site.missing.clear();
});
