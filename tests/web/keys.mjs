// The keys the game reads, pressed on the page and seen in what the game
// does with them: the custom board's three numbers typed with digits, the
// keypad with Num Lock on, Backspace and Ctrl+H erasing, Enter, keypad Enter
// and Ctrl+M ending a number, while arrows, function keys, the cursor block,
// left Alt with a letter, Esc and the keypad with Num Lock off ring the bell
// (the keypad's 5 gives nothing); NIVELL then holds exactly the board typed
// and the bell rang once for each of those keys. Esc on the menu ends the
// program. The browser keeps its own keys (reload, find, the address bar,
// print, zoom, back, developer tools, Tab) and the game's are kept from it;
// Tab moves the focus from the picture to the bar and back.
import { withSiteAndBrowser, openEdition, check, fail } from './site.mjs';

// [what, how]: a key pressed by the browser's input, or an event made in the
// page for Num Lock on (the browser's input cannot set it).
const press = (key) => ({ key });
const numLock = (code, key) => ({ code, key, numLock: true });
const width = [press('1'), press('9'), press('Backspace'), press('5'), press('ArrowUp'), press('F1'),
               press('Home'), press('Escape'), press('Enter')];                        // 15, 4 rings
const height = [numLock('Numpad1', '1'), press('2'), press('Control+h'), numLock('Numpad1', '1'),
                press('ArrowRight'), press('Alt+x'), press('NumpadEnter')];           // 11, 2 rings
const mines = [press('3'), press('Digit0'), press('Delete'), press('Insert'), press('End'), press('PageDown'),
               press('Numpad5'), press('Numpad4'), press('ArrowLeft'), press('Control+m')];  // 30, 6 rings
const rings = 4 + 2 + 6;

async function send(page, step) {
  if (step.numLock) {
    await page.evaluate(([code, key]) => {
      const at = { code, key, modifierNumLock: true, bubbles: true, cancelable: true };
      document.getElementById('screen').dispatchEvent(new KeyboardEvent('keydown', at));
    }, [step.code, step.key]);
  } else {
    await page.keyboard.press(step.key);
  }
  // Taken by the game before the next.
  await page.waitForFunction(() => Module.page.events.length === 0);
}

// Whether a keydown made in the page was left to the browser.
function leftToBrowser(page, init) {
  return page.evaluate((i) => {
    const e = new KeyboardEvent('keydown', { ...i, bubbles: true, cancelable: true });
    document.getElementById('screen').dispatchEvent(e);
    return !e.defaultPrevented;
  }, init);
}

await withSiteAndBrowser(async (browser, site) => {
  const player = await browser.newPlayer();
  const page = await openEdition(player, site.url, 'en');
  await page.evaluate(() => {
    Module.page.rings = 0;
    const ring = Module.page.beep;
    Module.page.beep = () => { ++Module.page.rings; ring(); };
  });
  const presents = () => page.evaluate(() => Module.page.presents);
  const drawnSince = (n) => page.waitForFunction((m) => Module.page.presents > m, n);

  let n = await presents();
  await page.keyboard.press('q');  // ends the title
  await drawnSince(n);
  await page.waitForFunction(() => Module.page.events.length === 0);
  for (const key of ['s', 'p']) {  // the level screen, then the custom board's first question
    n = await presents();
    await page.keyboard.press(key);
    await drawnSince(n);
  }
  for (const [label, steps] of [['width', width], ['height', height], ['mines', mines]]) {
    n = await presents();
    for (const step of steps) await send(page, step);
    await drawnSince(n).catch(() => fail(`the ${label} was never ended`));
  }
  // Esc on the menu ends the program, which writes NIVELL.
  await page.keyboard.press('q');  // the title that follows the board's numbers
  await page.waitForFunction(() => Module.page.events.length === 0);
  await page.keyboard.press('Escape');
  await page.waitForSelector('#message:not([hidden])', { timeout: 10000 }).catch(() => fail('Esc on the menu did not end the program'));
  const stored = await page.waitForFunction(() => Module.FS.analyzePath('/saved/NIVELL').exists &&
    Array.from(Module.FS.readFile('/saved/NIVELL')), null, { timeout: 2000 }).then((h) => h.jsonValue(), () => null);
  check(stored && stored[0] === 15 && stored[1] === 11 && (stored[3] | (stored[4] << 8)) === 30,
        `NIVELL holds ${stored}, not a board of 15 x 11 with 30 mines`);
  const rang = await page.evaluate(() => Module.page.rings);
  check(rang === rings, `the keys that type nothing rang the bell ${rang} times, not ${rings}`);

  await player.close();

  // The browser's keys stay the browser's; the game's are kept from it.
  const other = await browser.newPlayer();
  const page2 = await openEdition(other, site.url, 'en');
  const browsers = [['F5', 'F5'], ['KeyR', 'r', { ctrlKey: true }], ['KeyF', 'f', { ctrlKey: true }],
                    ['KeyL', 'l', { ctrlKey: true }], ['KeyP', 'p', { ctrlKey: true }],
                    ['Equal', '=', { ctrlKey: true }], ['Minus', '-', { ctrlKey: true }], ['Digit0', '0', { ctrlKey: true }],
                    ['F12', 'F12'], ['F11', 'F11'], ['Tab', 'Tab'], ['KeyI', 'I', { ctrlKey: true, shiftKey: true }]];
  for (const [code, key, more] of browsers) {
    check(await leftToBrowser(page2, { code, key, ...more }), `the page keeps ${code}${more ? ' with ' + Object.keys(more) : ''} from the browser`);
  }
  // Alt+Left, as a left Alt held down sends it.
  await page2.keyboard.down('Alt');
  check(await leftToBrowser(page2, { code: 'ArrowLeft', key: 'ArrowLeft', altKey: true }), 'the page keeps Alt+Left from the browser');
  await page2.keyboard.up('Alt');
  for (const [code, key, more] of [['Escape', 'Escape'], ['Enter', 'Enter'], ['ArrowUp', 'ArrowUp'], ['F1', 'F1'],
                                   ['KeyA', 'a'], ['Digit5', '5'], ['KeyH', 'h', { ctrlKey: true }], ['Numpad4', '4']]) {
    check(!(await leftToBrowser(page2, { code, key, ...more })), `the page leaves the game's ${code} to the browser`);
  }
  await page2.waitForFunction(() => Module.page.events.length === 0);

  // Tab: from the picture to the bar's first control, and back by Shift+Tab.
  await page2.focus('#screen');
  await page2.keyboard.press('Tab');
  const first = await page2.evaluate(() => document.activeElement.id);
  check(first === 'home', `Tab from the picture reaches ${first || 'nothing'}, not the bar`);
  await page2.keyboard.press('Shift+Tab');
  check(await page2.evaluate(() => document.activeElement.id) === 'screen', 'Shift+Tab does not come back to the picture');
  const small = await page2.evaluate(() => Array.from(document.querySelectorAll('#bar > *'))
    .filter((c) => c.getBoundingClientRect().height < 32).map((c) => c.id));
  check(small.length === 0, `bar controls under 32 px high: ${small}`);
  const unnamed = await page2.evaluate(() => ['screen', 'home', 'fullscreen', 'download', 'upload-label', 'bar']
    .filter((id) => !document.getElementById(id).getAttribute('aria-label')));
  check(unnamed.length === 0, `without a name: ${unnamed}`);

  await other.close();
});
