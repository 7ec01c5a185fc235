// The saved files in the browser's storage, as players meet it: two tabs of
// two editions writing at once keep every best time (NIVELL follows the last
// writer); a refused write is said and tried again; with no storage at all
// the game plays and says, in its language, that nothing will be kept, and
// "play again" plays again; uploads are taken only when they are records of
// their kind, and every file uploaded gets its line.
import { mkdtemp, mkdir, writeFile, rm } from 'node:fs/promises';
import { randomBytes } from 'node:crypto';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { withSiteAndBrowser, openEdition, settle, playSteps, compareWithFrame, loadReference,
         storedFiles, chromiumPath, check, barHeight } from './site.mjs';

const scenes = await loadReference('scenes.json');
const scene = (name, edition = 'en') => scenes.find((s) => s.name === name && s.edition === edition);

// A best-times table, names in stored form: {level: [time, name byte]}.
function table(entries) {
  const b = new Uint8Array(510);
  for (let k = 0; k < 10; ++k) {
    const [time, name] = entries[k] || [9999, 0x2d];
    b.set([time & 0xff, time >> 8, 1, ~name & 0xff], k * 51);
  }
  return Array.from(b);
}
const timesOf = (b) => b ? Array.from({ length: 10 }, (_, k) => b[k * 51] | (b[k * 51 + 1] << 8)) : null;
const localFile = (page, name) => page.evaluate((n) => {
  const path = '/saved/' + n;
  return Module.FS.analyzePath(path).exists ? Array.from(Module.FS.readFile(path)) : null;
}, name);
const noteText = (page) => page.$$eval('#note p', (ps) => ps.map((p) => p.textContent));

// Writes a saved file as the game does (beside itself, renamed into place)
// and waits until the page has kept it.
async function writeLikeGame(page, name, bytes) {
  await page.evaluate(([n, b]) => new Promise((done) => {
    const before = Module.page.syncs + Module.page.storageErrors;
    Module.FS.writeFile('/saved/.' + n + '.new', Uint8Array.from(b));
    Module.FS.rename('/saved/.' + n + '.new', '/saved/' + n);
    const wait = () => (Module.page.syncs + Module.page.storageErrors > before ? done() : setTimeout(wait, 20));
    wait();
  }), [name, bytes]);
}

// Another tab of the same player.
async function openTab(player, url, edition) {
  const page = await player.newPage();
  await page.goto(`${url}game-${edition}.html`);
  await page.waitForFunction(() => Module.page.presents > 0, null, { timeout: 20000 });
  return page;
}

async function twoTabs(browser, site) {
  const player = await browser.newPlayer();
  const a = await openEdition(player, site.url, 'en');
  const b = await openTab(player, site.url, 'ca');
  // Both games read no ALTES: each writes its record into the defaults.
  await writeLikeGame(a, 'ALTES', table({ 9: [30, 0x41] }));
  await writeLikeGame(b, 'ALTES', table({ 8: [50, 0x42] }));
  let stored = timesOf((await storedFiles(b))['/saved/ALTES']);
  check(stored[9] === 30 && stored[8] === 50, `two tabs: storage holds the times ${stored}`);
  check(timesOf(await localFile(b, 'ALTES'))[9] === 30, 'the writing tab does not take the merged table');
  await a.waitForFunction(() => {
    const f = Module.FS.readFile('/saved/ALTES');
    return (f[8 * 51] | (f[8 * 51 + 1] << 8)) === 50;
  }, null, { timeout: 5000 });
  // Both at the same moment, each from a table that has none of the other's.
  for (let round = 0; round < 4; ++round) {
    await Promise.all([writeLikeGame(a, 'ALTES', table({ [round]: [100 - round, 0x41] })),
                       writeLikeGame(b, 'ALTES', table({ [round + 4]: [200 - round, 0x42] }))]);
  }
  const third = await openTab(player, site.url, 'de');
  stored = timesOf(await localFile(third, 'ALTES'));
  check(JSON.stringify(stored) === JSON.stringify([100, 99, 98, 97, 200, 199, 198, 197, 50, 30]),
        `a third tab finds the times ${stored}`);
  // The best-times screen of a tab shows what the others set.
  const shown = await a.evaluate(() => Array.from(Module.FS.readFile('/saved/ALTES')));
  check(JSON.stringify(timesOf(shown)) === JSON.stringify(stored), `the first tab holds the times ${timesOf(shown)}`);
  // NIVELL follows the last writer, whichever tab read what.
  const levelC = [32, 23, 3, 145, 0, 1], levelJ = [10, 10, 10, 10, 0, 1];
  await writeLikeGame(a, 'NIVELL', levelC);
  await writeLikeGame(b, 'NIVELL', levelJ);
  check(JSON.stringify((await storedFiles(a))['/saved/NIVELL']) === JSON.stringify(levelJ), 'NIVELL is not the last one written');
  await writeLikeGame(a, 'NIVELL', levelC);
  check(JSON.stringify((await storedFiles(a))['/saved/NIVELL']) === JSON.stringify(levelC), 'NIVELL is not the last one written');
  console.log(`two tabs: storage keeps ${stored.filter((t) => t < 9999).length} of 10 records written by two editions`);
  await player.close();
}

// A write refused for want of room is said, and kept with the next write.
async function refusedWrite(browser, site) {
  const player = await browser.newPlayer();
  const page = await openEdition(player, site.url, 'en');
  const cdp = await player.newCDPSession(page);
  const origin = site.url.replace(/\/$/, '');
  await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
  await writeLikeGame(page, 'ALTES', table({ 0: [77, 0x41] }));
  const said = await noteText(page);
  check(/^The saved files could not be kept \(QuotaExceededError\)/.test(said.join()), `a full storage said: ${said}`);
  check(!('/saved/ALTES' in (await storedFiles(page))), 'ALTES is stored in a full storage');
  await cdp.send('Storage.overrideQuotaForOrigin', { origin });
  await writeLikeGame(page, 'NIVELL', [10, 10, 10, 10, 0, 1]);
  const stored = await storedFiles(page);
  check(timesOf(stored['/saved/ALTES'])?.[0] === 77 && stored['/saved/NIVELL'], 'the refused ALTES is not kept with the next write');
  console.log(`a full storage: "${said[0]}"; kept with the next write`);
  await player.close();
}

// The game plays without storage, says so, and plays again after its end.
async function withoutStorage(context, site, edition, words, how) {
  const page = await openEdition(context, site.url, edition);
  await page.waitForSelector('#note:not([hidden])');
  const said = await noteText(page);
  check(said.join() === words, `${how}: the ${edition} page said ${said}`);
  // An upload has nowhere to go, and says so.
  await page.setInputFiles('#upload', { name: 'NIVELL', mimeType: 'application/octet-stream', buffer: Buffer.from([10, 10, 10, 10, 0, 1]) });
  await page.waitForFunction(() => document.querySelectorAll('#note p').length === 2);
  check((await noteText(page))[1].startsWith(edition === 'es' ? '«NIVELL» no se ha tomado' : '«\u00a0NIVELL\u00a0» n’a pas été pris'),
        `${how}: an upload said ${await noteText(page)}`);
  const menu = scene('menu', edition);
  await playSteps(page, menu.steps, () => page.evaluate(() => Module.page.frameHeight));
  await settle(page);
  const { differing } = await compareWithFrame(page, menu.frame);
  check(differing === 0, `${how}: the menu differs in ${differing} pixels`);
  // Leaving from the menu, then "play again": the game starts again.
  await page.keyboard.press('Escape');
  await page.waitForSelector('#message:not([hidden])', { timeout: 10000 });
  check((await page.textContent('#printed')) === '', `${how}: the end printed ${await page.textContent('#printed')}`);
  const loaded = page.waitForEvent('load');
  await page.click('#again');
  await loaded;
  await page.waitForFunction(() => Module.page.presents > 0 && Module.page.running, null, { timeout: 20000 });
  check(!(await page.evaluate(() => Module.page.keeps)), `${how}: the page keeps files`);
  console.log(`${how}: the game plays and plays again; the page says "${said}"`);
}

const noIndexedDB = () => Object.defineProperty(window, 'indexedDB', { value: undefined });

async function uploads(browser, site) {
  const player = await browser.newPlayer();
  const page = await openEdition(player, site.url, 'de');
  await writeLikeGame(page, 'ALTES', table({ 0: [60, 0x41], 9: [30, 0x41] }));
  await writeLikeGame(page, 'NIVELL', [32, 23, 3, 145, 0, 1]);
  const before = JSON.stringify(await storedFiles(page));
  const damaged = table({});
  damaged[9 * 51 + 2] = 49;
  const refused = [
    [{ name: 'ALTES', buffer: Buffer.alloc(0) },
     '„ALTES“ wurde nicht übernommen: Die Datei hat 0 Bytes, ALTES hat genau 510.'],
    [{ name: 'NIVELL', buffer: Buffer.from('hello\n') },
     '„NIVELL“ wurde nicht übernommen: Sie enthält kein Spielfeld, das sich spielen lässt.'],
    [{ name: 'COLORS', buffer: randomBytes(10 * 1024 * 1024) },
     '„COLORS“ wurde nicht übernommen: Die Datei hat 10485760 Bytes, COLORS hat genau 48.'],
    [{ name: 'notes.txt', buffer: Buffer.from('notes') },
     '„notes.txt“ wurde nicht übernommen: Nur NIVELL, COLORS und ALTES können hochgeladen werden.'],
    [{ name: 'ALTES', buffer: Buffer.from(damaged) },
     '„ALTES“ wurde nicht übernommen: Ihr Eintrag für Niveau J ist beschädigt.'],
  ];
  for (const [file, line] of refused) {
    await page.setInputFiles('#upload', { mimeType: 'application/octet-stream', ...file });
    await page.waitForFunction((l) => Array.from(document.querySelectorAll('#note p')).some((p) => p.textContent === l), line, { timeout: 10000 });
    check(JSON.stringify(await storedFiles(page)) === before, `${file.name} changed storage`);
  }
  await page.click('#note button');
  check(await page.$eval('#note', (n) => n.hidden), 'the note does not close');
  // The second download's name, a faster level A and a slower level J: merged.
  const reloaded = page.waitForEvent('load');
  await page.setInputFiles('#upload', [
    { name: 'ALTES (1)', mimeType: 'application/octet-stream', buffer: Buffer.from(table({ 0: [42, 0x42], 9: [31, 0x42] })) },
    { name: 'readme', mimeType: 'text/plain', buffer: Buffer.from('x') },
  ]);
  await reloaded;
  await page.waitForFunction(() => Module.page.presents > 0);
  const said = await noteText(page);
  check(said.join('|') === '„ALTES (1)“ wurde als ALTES übernommen, die Bestzeiten; für jedes Niveau bleibt die schnellere Zeit.|' +
        '„readme“ wurde nicht übernommen: Nur NIVELL, COLORS und ALTES können hochgeladen werden.', `the upload said ${said}`);
  check(!page.url().includes('#'), `the address keeps ${page.url()}`);
  const times = timesOf(await localFile(page, 'ALTES'));
  check(times[0] === 42 && times[9] === 30, `after the upload the game reads the times ${times}`);
  console.log(`uploads: ${refused.length} refused with their reasons, nothing stored changed; "ALTES (1)" taken and merged`);
  await player.close();
}

// Closing the tab is the power switch: a level chosen and not left through
// the menu's exit leaves storage as it was.
async function closedTab(browser, site) {
  const player = await browser.newPlayer();
  const page = await openEdition(player, site.url, 'en');
  const chosen = scene('level_chosen');
  await playSteps(page, chosen.steps.slice(0, -1), () => page.evaluate(() => Module.page.frameHeight));
  await settle(page);
  await page.close();
  const next = await openTab(player, site.url, 'en');
  check(Object.keys(await storedFiles(next)).length === 0, `a closed tab wrote ${Object.keys(await storedFiles(next))}`);
  await player.close();
}

await withSiteAndBrowser(async (browser, site) => {
  await closedTab(browser, site);
  await twoTabs(browser, site);
  await refusedWrite(browser, site);
  await uploads(browser, site);

  const bare = await browser.newPlayer();
  await bare.addInitScript(noIndexedDB);
  await withoutStorage(bare, site, 'es', 'Los mejores tiempos y los ajustes no se guardarán: este navegador no guarda datos de esta página.', 'no IndexedDB');
  await bare.close();

  // Site data blocked in the browser's settings, as a player may have it.
  const profile = await mkdtemp(join(tmpdir(), 'blocked-'));
  try {
    await mkdir(join(profile, 'Default'));
    await writeFile(join(profile, 'Default', 'Preferences'),
                    JSON.stringify({ profile: { default_content_setting_values: { cookies: 2 } } }));
    const blocked = await chromium.launchPersistentContext(profile, {
      executablePath: chromiumPath, headless: true, args: ['--disable-gpu'],
      viewport: { width: 640, height: 480 + barHeight }, deviceScaleFactor: 1,
    });
    await withoutStorage(blocked, site, 'fr', 'Les meilleurs temps et les réglages ne seront pas gardés : ce navigateur ne garde aucune donnée pour cette page.', 'site data blocked');
    await blocked.close();
  } finally {
    await rm(profile, { recursive: true, force: true });
  }
});
