// A press and its release that reach the page in the same moment, with no
// frame between them, still count as a click: the menu line clicked so
// opens the level screen, for each of two quick clicks in a row.
import { serveSite, startBrowser, openEdition, settle, compareWithFrame, check, fail } from './site.mjs';

const site = await serveSite();
const browser = await startBrowser();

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

try {
  const player = await browser.newPlayer();
  const page = await openEdition(player, site.url, 'en');
  for (const round of ['first', 'second']) {
    await page.keyboard.press('q');  // skips the title
    await page.waitForTimeout(1000);
    await quickClick(page, 200, 300);  // the menu's second line
    await page.waitForTimeout(500);
    // Back where the pointer started, the level screen is the scripted one.
    await page.mouse.move(320, 240);
    await settle(page);
    const { differing, first } = await compareWithFrame(page, 'en_levels.rgba');
    check(differing === 0, `${round} quick click: ${differing} pixels differ from the level screen, first at ${first}`);
    await page.keyboard.press('c');  // a level: back to the title
    await page.waitForTimeout(500);
  }
  await player.close();
} catch (e) {
  fail(e.stack || String(e));
} finally {
  await browser.close();
  await site.close();
}
