// The page in Firefox ESR with every cookie blocked, as a player may have it:
// the browser then refuses IndexedDB, the BroadcastChannel and the service
// worker. The Catalan page says, in Catalan, that nothing will be kept; the
// game comes to its menu, the program ends on Esc, and "play again" plays.
import puppeteer from 'puppeteer-core';
import { serveSite, check, fail } from './site.mjs';

const firefoxPath = process.argv[4];
const site = await serveSite();
const browser = await puppeteer.launch({
  browser: 'firefox', executablePath: firefoxPath, headless: true,
  extraPrefsFirefox: { 'network.cookie.cookieBehavior': 2 },  // block all cookies
});
const unkept = 'Els millors temps i els ajustos no es desaran: aquest navegador no desa dades d’aquesta pàgina.';

const presents = (page) => page.evaluate(() => Module.page.presents);
const playing = (page) =>
  page.waitForFunction(() => window.Module && Module.page && Module.page.presents > 0 && Module.page.running,
                       { timeout: 90000 });

try {
  const page = await browser.newPage();
  await page.setViewport({ width: 640, height: 760 });
  // Firefox reports the refused service worker as a page error; the page
  // itself must throw nothing.
  page.on('pageerror', (e) => { if (!/ServiceWorker/.test(e.message)) fail(`page error ${e.message}`); });
  await page.goto(`${site.url}game-ca.html`);
  await playing(page);
  await page.waitForSelector('#note:not([hidden])', { timeout: 10000 });
  const said = await page.$eval('#note p', (p) => p.textContent);
  check(said === unkept, `with cookies blocked the page said "${said}"`);
  check(!(await page.evaluate(() => Module.page.keeps)), 'with cookies blocked the page says it keeps files');

  // Past the title to the menu: a key drawn, then Esc until the program ends
  // (the menu drops keys typed while it comes up).
  const before = await presents(page);
  await page.keyboard.press('q');
  await page.waitForFunction((n) => Module.page.presents > n, {}, before);
  let ended = false;
  for (let tries = 0; tries < 10 && !ended; ++tries) {
    await page.keyboard.press('Escape');
    ended = await page.waitForSelector('#message:not([hidden])', { timeout: 1000 }).then(() => true, () => false);
  }
  check(ended, 'Esc on the menu did not end the program');
  await Promise.all([page.waitForNavigation(), page.click('#again')]);
  await playing(page);
  if (!process.exitCode) console.log(`firefox with cookies blocked: the page says "${said}", plays, ends and plays again`);
} catch (e) {
  fail(e.stack || String(e));
} finally {
  await browser.close();
  await site.close();
}
