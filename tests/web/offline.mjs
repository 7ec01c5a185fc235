// The site as an app: every page has its icon (nothing asked for is missing),
// chromium finds each edition installable from its manifest, and after the
// first visit the page reloads and plays with the network gone. A new build
// takes over only once no page runs the old one, and a server caught halfway
// through an update (a file of another build) never gets its mix cached.
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { withSiteAndBrowser, serveSite, openEdition, settle, playSteps, compareWithFrame, loadReference,
         siteDir, chromiumPath, check } from './site.mjs';

const sealSite = process.argv[5];
const scenes = await loadReference('scenes.json');
const menu = scenes.find((s) => s.name === 'menu' && s.edition === 'en');
const editions = ['en', 'es', 'de', 'fr', 'ca'];

// The page's worker, active and holding the edition's files: true.
const workerReady = (page) => page.evaluate(async () => {
  const whole = await offlineReady;
  const worker = (await navigator.serviceWorker.ready).active;
  if (worker.state !== 'activated') await new Promise((done) => worker.addEventListener('statechange', done));
  return whole && worker.state === 'activated';
});
// The build a page came from, as its page and its style sheet say: the two
// must always agree.
const buildMark = (page) => page.evaluate(() => {
  const html = document.querySelector('meta[name=build]')?.content || 'first';
  const css = getComputedStyle(document.documentElement).getPropertyValue('--build').trim() || 'first';
  return html === css ? html : `${html} with ${css}`;
});
// Marks the copy of the site as another build and seals it.
async function markBuild(folder, mark) {
  for (const [file, from, to] of [['game-en.html', /<head>(\n<meta[^\n]*)?/, `<head>\n<meta name="build" content="${mark}">`],
                                  ['page.css', /(\n:root[^\n]*)?$/, `\n:root { --build: ${mark}; }`]]) {
    const path = join(folder, file);
    await writeFile(path, (await readFile(path, 'utf8')).replace(from, to));
  }
  execFileSync(sealSite, [folder]);
}

// Waits for the site's worker to finish whatever install it is on: the new
// one's state, or 'none' when no update was found.
const updateSettles = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update().catch(() => {});
  const worker = registration.installing || registration.waiting;
  if (!worker) return 'none';
  if (worker.state === 'installed' || worker.state === 'redundant') return worker.state;
  return new Promise((done) => worker.addEventListener('statechange', () => {
    if (worker.state === 'installed' || worker.state === 'redundant') done(worker.state);
  }));
});

// Installing needs a profile of its own: a fresh context is incognito.
async function installable(site) {
  const profile = await mkdtemp(join(tmpdir(), 'profile-'));
  const player = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath, headless: true, args: ['--disable-gpu'],
  });
  for (const edition of editions) {
    const page = await openEdition(player, site.url, edition);
    await workerReady(page);
    const cdp = await player.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0, `${edition}: not installable: ${JSON.stringify(installabilityErrors)}`);
    const manifest = JSON.parse((await cdp.send('Page.getAppManifest')).data);
    check(manifest.orientation === 'landscape' && manifest.lang === edition, `${edition}: the manifest says ${JSON.stringify(manifest)}`);
  }
  const index = await player.newPage();
  await index.goto(site.url);
  await index.waitForLoadState('load');
  check(site.notFound.length === 0, `pages asked for what is missing: ${site.notFound}`);
  console.log(`five editions installable; nothing asked for is missing`);
  await player.close();
  await rm(profile, { recursive: true, force: true });
}

async function offline(browser, site) {
  const player = await browser.newPlayer();
  const page = await openEdition(player, site.url, 'en');
  check(await workerReady(page), 'the worker is not active or lacks the edition after the first visit');
  // Another edition, opened once.
  const other = await player.newPage();
  await other.goto(site.url + 'game-ca.html');
  check(await workerReady(other), 'the worker does not keep a second edition');
  await other.close();
  await player.setOffline(true);
  const start = Date.now();
  await page.reload();
  await page.waitForFunction(() => Module.page.presents > 0, null, { timeout: 20000 });
  const reloadMs = Date.now() - start;
  await playSteps(page, menu.steps, () => page.evaluate(() => Module.page.frameHeight));
  await settle(page);
  const { differing } = await compareWithFrame(page, menu.frame);
  check(differing === 0, `offline: the menu differs in ${differing} pixels`);
  await page.goto(site.url + 'game-ca.html');
  await page.waitForFunction(() => Module.page.presents > 0, null, { timeout: 20000 });
  // An edition never opened is not kept: only what a player uses is fetched.
  const kept = await page.evaluate(async () => (await caches.keys()).length === 1 &&
    (await (await caches.open((await caches.keys())[0])).keys()).map((r) => r.url.split('/').pop()).filter((n) => /^game-/.test(n)).sort().join());
  check(kept === 'game-ca.html,game-ca.js,game-ca.wasm,game-ca.webmanifest,game-en.html,game-en.js,game-en.wasm,game-en.webmanifest',
        `the cache holds the editions' files ${kept}`);
  console.log(`offline: the page reloads to its first picture in ${reloadMs} ms and plays`);
  await player.close();
}

async function newBuild(browser) {
  const folder = await mkdtemp(join(tmpdir(), 'site-'));
  const site = await serveSite(folder);
  try {
    await cp(siteDir, folder, { recursive: true });
    const player = await browser.newPlayer();
    let page = await openEdition(player, site.url, 'en');
    await workerReady(page);
    await page.reload();  // now the first build's worker serves the page
    await page.waitForFunction(() => Module.page.presents > 0 && navigator.serviceWorker.controller);
    // The next build, while a page runs the first: a tab opened now still
    // gets the first build, whole.
    await markBuild(folder, 'second');
    check((await updateSettles(page)) === 'installed', 'the second build does not install');
    const other = await player.newPage();
    await other.goto(site.url + 'game-en.html');
    await other.waitForFunction(() => Module.page.presents > 0);
    check((await buildMark(other)) === 'first', `a tab opened while the first build runs gets ${await buildMark(other)}`);
    await other.close();
    await page.close();
    page = await openEdition(player, site.url, 'en');
    await page.waitForFunction(() => navigator.serviceWorker.controller?.state === 'activated');
    await page.reload();
    await page.waitForFunction(() => Module.page.presents > 0);
    check((await buildMark(page)) === 'second', `with no page on the first build, a page gets ${await buildMark(page)}`);
    const caches = await page.evaluate(() => caches.keys());
    check(caches.length === 1, `the caches kept: ${caches}`);
    // The new build holds the edition the old one held, before its page asks.
    check(await page.evaluate(async () => !!(await caches.match('game-en.wasm'))), 'the second build lacks the edition');
    // A third build caught halfway: its worker is there, one of its files is
    // the second build's.
    const css = join(folder, 'page.css');
    const secondCss = await readFile(css);
    await markBuild(folder, 'third');
    await writeFile(css, secondCss);
    check((await updateSettles(page)) === 'redundant', 'a worker installs a mix of two builds');
    await page.reload();
    await page.waitForFunction(() => Module.page.presents > 0);
    check((await buildMark(page)) === 'second', `a half-updated server gives the build ${await buildMark(page)}`);
    console.log('a new build takes over once no page runs the old one; a half-updated server is not cached');
    await player.close();
  } finally {
    await site.close();
    await rm(folder, { recursive: true, force: true });
  }
}

await withSiteAndBrowser(async (browser, site) => {
  await installable(site);
  await offline(browser, site);
  await newBuild(browser);
});
