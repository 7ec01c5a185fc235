// Every edition's page opens on its title and shows the menu; one edition
// goes through the level screen, a custom board with a refused value, the
// playing field, the leave box, the colours and the best times, each screen
// compared pixel for pixel with the scripted machine's frame scaled by the
// same scaler. Then a game by pointer: a reveal, a flag and a chord, the
// leave box refused and taken, and the end of the program from the menu.
import { withSiteAndBrowser, openEdition, settle, playSteps, pressAndSettle, compareWithFrame,
         canvasPixels, loadReference, skipTitle, check } from './site.mjs';

const titleWords = { en: 'Zandovelix', es: 'Morquetalo', de: 'Kolbetraxen', fr: 'Bourle-tase',
                     ca: 'Tirvalosca' };

const scenes = (await loadReference('scenes.json')).filter((s) => s.frame && !s.givenBestTimes);
const modeHeight = (page) => () => page.evaluate(() => Module.page.frameHeight);

async function expectFrame(page, file, label) {
  await settle(page);
  const { differing, first } = await compareWithFrame(page, file);
  if (check(differing === 0, `${label}: ${differing} pixels differ from the scripted frame, first at ${first}`)) {
    console.log(`${label}: the canvas matches the scripted frame`);
  }
}

// Pixels that differ between two canvas readings, outside rows top..bottom.
function changedPixels(a, b, skipTop = -1, skipBottom = -1) {
  let n = 0;
  for (let i = 0; i < a.length; i += 4) {
    const row = Math.floor(i / 4 / 640);
    if (row >= skipTop && row <= skipBottom) continue;
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++n;
  }
  return n;
}

await withSiteAndBrowser(async (browser, site) => {
  // The index names every edition by its title word and links its page.
  {
    const player = await browser.newPlayer();
    const page = await player.newPage();
    await page.goto(site.url);
    for (const [edition, word] of Object.entries(titleWords)) {
      const href = await page.getAttribute(`a:text-is("${word}")`, 'href').catch(() => null);
      check(href === `game-${edition}.html`, `index links ${word} to ${href}`);
    }
    await player.close();
  }

  // A scene that goes on from the one before is played on the same page.
  let player = null, page = null, played = null;
  for (const scene of scenes) {
    const label = `${scene.edition} ${scene.name}`;
    const goesOn = played && played.edition === scene.edition &&
      JSON.stringify(scene.steps.slice(0, played.steps.length)) === JSON.stringify(played.steps);
    if (!goesOn) {
      if (player) await player.close();
      player = await browser.newPlayer();
      page = await openEdition(player, site.url, scene.edition);
      check((await page.title()) === titleWords[scene.edition], `${label}: page title ${await page.title()}`);
    }
    await playSteps(page, scene.steps.slice(goesOn ? played.steps.length : 0), modeHeight(page));
    await expectFrame(page, scene.frame, label);
    played = scene;
  }
  if (player) await player.close();

  // A game played by pointer on the custom board.
  player = await browser.newPlayer();
  page = await openEdition(player, site.url, 'en');
  await playSteps(page, scenes.find((s) => s.name === 'custom_field').steps, modeHeight(page));
  await settle(page);
  const clockTop = 100, clockBottom = 140;  // the counters' band, which the clock changes
  let before = await canvasPixels(page);
  const cell = (column, row) => [161 + 16 * column + 8, 141 + 16 * row + 8];  // the field's cells
  const clickCell = async (column, row, button) => {
    const [x, y] = cell(column, row);
    await page.mouse.move(x, y);
    await page.mouse.down({ button });
    await page.mouse.up({ button });
    await settle(page);
    const after = await canvasPixels(page);
    const n = changedPixels(before, after, clockTop, clockBottom);
    before = after;
    return n;
  };
  check((await clickCell(10, 7, 'left')) > 0, 'a reveal changes nothing on the canvas');
  const counting = await page.evaluate(() => Module.page.presents);
  check(await page.waitForFunction((n) => Module.page.presents > n, counting, { timeout: 5000 })
    .then(() => true, () => false), 'the clock does not run after a reveal');
  check((await clickCell(0, 0, 'right')) > 0 || (await clickCell(19, 13, 'right')) > 0,
        'a flag changes nothing on the canvas');
  await clickCell(10, 7, 'middle');  // a chord on the first reveal's cell
  before = await canvasPixels(page);
  // The leave box: N resumes the game as it was, Y leaves it.
  await page.keyboard.press('Escape');
  await settle(page);
  check(changedPixels(before, await canvasPixels(page), clockTop, clockBottom) > 10000, 'Esc shows no leave box');
  await page.keyboard.press('n');
  await settle(page);
  check(changedPixels(before, await canvasPixels(page), clockTop, clockBottom) === 0,
        'the refused leave box does not give the field back');
  await pressAndSettle(page, 'Escape');
  // Y leaves for the title, which Q skips.
  await page.mouse.move(320, 240);  // where the pointer starts
  await settle(page);
  const leaving = await page.evaluate(() => Module.page.presents);
  await page.keyboard.press('y');
  await skipTitle(page, leaving);
  await expectFrame(page, 'en_menu.rgba', 'en menu after leaving a game');
  // The last menu choice ends the program: the page says so and starts again.
  await page.keyboard.press('e');
  await page.waitForSelector('#message:not([hidden])', { timeout: 10000 });
  check((await page.textContent('#said')) === 'The game has ended.', 'the page does not say the game ended');
  check((await page.evaluate(() => Module.page.exitCode)) === 0, 'the program did not end with code 0');
  await page.click('#again');
  await page.waitForFunction(() => Module.page.presents > 0, null, { timeout: 20000 });
  check(await page.isHidden('#message'), 'the game does not start again');
  await player.close();
});
