// A press and its release that reach the page in the same moment, with no
// frame between them, still count as a click: the menu line clicked so
// opens the level screen, for each of two quick clicks in a row. Keys that
// arrive at once fill the 15-key buffer, and the 16th rings the bell; each
// refused key gets a tone of its own. The menu at rest sets no timer.
// Alt+Enter takes the page to full screen and back; on a screen of two
// device pixels per page pixel the canvas has twice the pixels. On a narrow
// page the bar's words stay inside the bar.
import { withSiteAndBrowser, openEdition, settle, shownAndSettled, waitForFrame, compareWithFrame,
         check, barHeight } from './site.mjs';


// Dispatches press and release in one task of the page, as a fast hand or a
// busy machine delivers them.
function quickClick(page, x, y) {
  return page.evaluate(([cx, cy]) => {
    const canvas = document.getElementById('screen');
    const r = canvas.getBoundingClientRect();
    const at = { clientX: r.left + cx, clientY: r.top + cy, button: 0, bubbles: true };
    canvas.dispatchEvent(new MouseEvent('mousedown', { ...at, buttons: 1 }));
    window.dispatchEvent(new MouseEvent('mouseup', { ...at, buttons: 0 }));
  }, [x, y]);
}

// Dispatches `count` presses of a key that is no menu hotkey in one task.
function keysAtOnce(page, count) {
  return page.evaluate((n) => {
    for (let i = 0; i < n; ++i) {
      window.dispatchEvent(new KeyboardEvent('keydown', { key: 'x', code: 'KeyX', bubbles: true }));
    }
  }, count);
}

await withSiteAndBrowser(async (browser, site) => {
  const player = await browser.newPlayer();
  // Every timer the page sets is counted.
  await player.addInitScript(() => {
    const set = window.setTimeout;
    window.timersSet = 0;
    window.setTimeout = (...args) => { ++window.timersSet; return set(...args); };
  });
  const page = await openEdition(player, site.url, 'en');
  const presents = () => page.evaluate(() => Module.page.presents);
  for (const round of ['first', 'second']) {
    await page.keyboard.press('q');  // skips the title
    await waitForFrame(page, 'en_menu.rgba');
    const before = await presents();
    await quickClick(page, 200, 300);  // the menu's second line
    await shownAndSettled(page, before, `the ${round} quick click`);
    // Back where the pointer started, the level screen is the scripted one.
    await page.mouse.move(320, 240);
    await settle(page);
    const { differing, first } = await compareWithFrame(page, 'en_levels.rgba');
    check(differing === 0, `${round} quick click: ${differing} pixels differ from the level screen, first at ${first}`);
    const chosen = await presents();
    await page.keyboard.press('c');  // a level: back to the title
    await page.waitForFunction((n) => Module.page.presents > n, chosen, { timeout: 20000 });
  }

  // The bell: counted where the backend rings it.
  await page.keyboard.press('q');
  await waitForFrame(page, 'en_menu.rgba');
  // The menu at rest waits for input alone: it sets no timer.
  await settle(page);
  const timersBefore = await page.evaluate(() => window.timersSet);
  await page.waitForTimeout(2000);
  const timers = (await page.evaluate(() => window.timersSet)) - timersBefore;
  check(timers === 0, `the idle menu set ${timers} timers in 2 s`);
  await page.evaluate(() => {
    const ring = Module.page.beep;
    Module.page.rings = 0;
    Module.page.beep = () => { ++Module.page.rings; ring(); };
  });
  for (const [keys, rings] of [[15, 0], [16, 1], [18, 3]]) {
    await page.evaluate(() => { Module.page.rings = 0; });
    await keysAtOnce(page, keys);
    await page.waitForTimeout(600);
    const rang = await page.evaluate(() => Module.page.rings);
    check(rang === rings, `${keys} keys at once rang the bell ${rang} times, not ${rings}`);
  }
  // Ten refused keys at once: ten tones, one after the other.
  const tonesBefore = await page.evaluate(() => Module.page.tones);
  await keysAtOnce(page, 25);
  await page.waitForTimeout(600);
  const tones = (await page.evaluate(() => Module.page.tones)) - tonesBefore;
  check(tones === 10, `ten refused keys scheduled ${tones} tones`);

  // Alt+Enter: full screen and back.
  const fullScreen = (wanted) => page.waitForFunction((w) => (document.fullscreenElement !== null) === w,
                                                      wanted, { timeout: 10000 }).then(() => true, () => false);
  await page.keyboard.press('Alt+Enter');
  check(await fullScreen(true), 'Alt+Enter does not go full screen');
  await page.keyboard.press('Alt+Enter');
  check(await fullScreen(false), 'Alt+Enter does not leave full screen');
  await player.close();

  const sharp = await browser.newContext({ viewport: { width: 640, height: 480 + barHeight }, deviceScaleFactor: 2 });
  const fine = await openEdition(sharp, site.url, 'en');
  const size = await fine.evaluate(() => [document.getElementById('screen').width, document.getElementById('screen').height]);
  check(size[0] === 1280 && size[1] === 960, `the canvas at two device pixels a pixel has ${size}`);
  await sharp.close();

  // On a narrow page the bar's longest words (German) stay inside the bar.
  const narrow = await browser.newContext({ viewport: { width: 420, height: 760 } });
  const small = await openEdition(narrow, site.url, 'de');
  const outside = await small.evaluate(() => {
    const bar = document.getElementById('bar').getBoundingClientRect();
    return Array.from(document.querySelectorAll('#bar > *')).filter((c) => {
      const r = c.getBoundingClientRect();
      return r.top < bar.top || r.bottom > bar.bottom || r.left < bar.left || r.right > bar.right;
    }).map((c) => c.id);
  });
  check(outside.length === 0, `on a narrow page ${outside} reach out of the bar`);
  await narrow.close();
});
