// Figures of the page, printed (not a pass or fail): load to first picture,
// main-thread time while idle on the menu and in a game with the clock
// running, a click to the changed canvas, the bytes one edition transfers
// and the memory it holds, and the main thread's share while the pointer
// moves 60 times a second over a game on three sizes of page (its first
// seconds apart, then the median of three windows).
import { withSiteAndBrowser, openEdition, settle, pressAndSettle, skipTitle, barHeight } from './site.mjs';


// Main-thread busy time over `ms` of wall time, as a share.
async function busyShare(page, cdp, ms) {
  const taskTime = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  const before = await taskTime();
  const start = Date.now();
  await page.waitForTimeout(ms);
  return (await taskTime() - before) / ((Date.now() - start) / 1000);
}

// Whether the canvas shows (or, with `shows` false, no longer shows) the
// menu's blue halfway down its left edge, at whatever size it is.
function menuShows(shows) {
  const c = document.getElementById('screen');
  const [r, g, b] = c.getContext('2d').getImageData(Math.floor(c.width * 0.02), c.height >> 1, 1, 1).data;
  return (r === 0 && g === 0 && b === 0xaa) === shows;
}

await withSiteAndBrowser(async (browser, site) => {
  const player = await browser.newPlayer();
  const page = await player.newPage();
  const cdp = await player.newCDPSession(page);
  await cdp.send('Performance.enable');

  // The first visit fetches the page, then the service worker the whole
  // site for playing offline; later visits come from that copy.
  const loads = [];
  const sent = [];
  for (let i = 0; i < 5; ++i) {
    site.bytes = 0;
    await page.goto(site.url + 'game-en.html');
    await page.waitForFunction(() => Module.page.presents > 0);
    loads.push(await page.evaluate(() => Module.page.firstPicture));
    sent.push(site.bytes);
    if (i === 0) {
      await page.evaluate(() => navigator.serviceWorker.ready);
      sent.push(site.bytes);
    }
  }
  loads.sort((a, b) => a - b);
  const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
  console.log(`page load to first picture: ${loads[2].toFixed(1)} ms (median of 5, best ${loads[0].toFixed(1)} ms)`);
  console.log(`transferred for one edition: ${kib(sent[0])} uncompressed on the first visit, ${kib(sent[1])} ` +
              `with the offline copy of the site, ${kib(sent[sent.length - 1])} on a later visit`);

  await skipTitle(page);
  await settle(page);
  console.log(`main thread idle on the menu: ${(100 * await busyShare(page, cdp, 5000)).toFixed(3)}% of the wall time`);

  // A game on the level screen's first level.
  await pressAndSettle(page, 's');
  const levels = await page.evaluate(() => Module.page.presents);
  await page.keyboard.press('a');  // level A, and the title again
  await skipTitle(page, levels);
  await pressAndSettle(page, 'p');
  // A press on a covered cell to the changed canvas, against the next
  // animation frame.
  await page.mouse.move(320, 240);  // a cell of the untouched board
  await settle(page, 100);
  await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    canvas.addEventListener('mousedown', () => {
      const pressed = performance.now();
      const presents = Module.page.presents;
      window.clickTimes = { pressed };
      requestAnimationFrame(() => { window.clickTimes.frame = performance.now(); window.clickTimes.drawnByFrame = Module.page.presents > presents; });
      const look = () => {
        if (Module.page.presents > presents) window.clickTimes.drawn = performance.now();
        else setTimeout(look, 0);
      };
      queueMicrotask(look);
    }, { capture: true, once: true });
  });
  await page.mouse.down();
  await page.waitForFunction(() => window.clickTimes && window.clickTimes.drawn && window.clickTimes.frame);
  const t = await page.evaluate(() => window.clickTimes);
  console.log(`press to changed canvas: within ${(t.drawn - t.pressed).toFixed(2)} ms; ` +
              `${t.drawnByFrame ? 'drawn before' : 'not drawn by'} the next animation frame ` +
              `(${(t.frame - t.pressed).toFixed(2)} ms after the press)`);
  await page.mouse.up();  // the reveal starts the clock
  await page.waitForTimeout(500);

  console.log(`main thread in a game with the clock running: ${(100 * await busyShare(page, cdp, 5000)).toFixed(3)}% of the wall time`);

  const memory = await page.evaluate(() => ({ heap: Module.page.heapBytes }));
  const js = await cdp.send('Runtime.getHeapUsage');
  console.log(`memory: wasm heap ${(memory.heap / 1048576).toFixed(1)} MiB, JS heap ${(js.usedSize / 1048576).toFixed(1)} MiB used`);
  await player.close();

  for (const [width, height] of [[1280, 772], [2560, 1544], [3840, 2104]]) {
    const context = await browser.newContext({ viewport: { width, height: height + barHeight }, deviceScaleFactor: 1 });
    const game = await openEdition(context, site.url, 'en');
    const session = await context.newCDPSession(game);
    await session.send('Performance.enable');
    // Q once the title shows, then P on the menu (its blue at the canvas's
    // left edge): a game, whose clock stands until the first reveal.
    await game.waitForFunction(() => Module.page.presents > 0, null, { timeout: 20000 });
    await game.keyboard.press('q');
    await game.waitForFunction(menuShows, true, { timeout: 20000 });
    await settle(game);
    await game.keyboard.press('p');
    await game.waitForFunction(menuShows, false, { timeout: 20000 });
    await settle(game);
    const canvas = await game.evaluate(() => [document.getElementById('screen').width, document.getElementById('screen').height]);
    const idle = await busyShare(game, session, 3000);
    // The pointer goes round a circle over the board, 60 moves a second;
    // the game's wake-ups (its waits for input) and presents are counted.
    const startMoves = () => game.evaluate(() => {
      let step = 0;
      window.moves = 0;
      window.waits = 0;
      window.presentsBefore = Module.page.presents;
      const wait = Module.page.waitForEvent;
      Module.page.waitForEvent = (ms, resume) => { ++window.waits; wait(ms, resume); };
      window.mover = setInterval(() => {
        ++window.moves;
        const r = document.getElementById('screen').getBoundingClientRect();
        const a = (step++ * Math.PI) / 45;
        window.dispatchEvent(new MouseEvent('mousemove', { clientX: r.left + r.width * (0.5 + 0.2 * Math.cos(a)),
                                                           clientY: r.top + r.height * (0.5 + 0.2 * Math.sin(a)) }));
      }, 1000 / 60);
    });
    const stopMoves = () => game.evaluate(() => {
      clearInterval(window.mover);
      return { moves: window.moves, waits: window.waits, presents: Module.page.presents - window.presentsBefore };
    });
    await startMoves();
    // The first seconds of moves also pay for compiling the move's path (the
    // engine's optimising tier) once: shown apart from the steady cost, which
    // is the median of three windows of 5 s that follow.
    const warming = await busyShare(game, session, 2000);
    const windows = [];
    for (let i = 0; i < 3; ++i) windows.push(await busyShare(game, session, 5000));
    windows.sort((a, b) => a - b);
    const moving = windows[1];
    const counts = await stopMoves();
    // The same moves with the game taking none: what the moves cost the page
    // and the browser before the game sees them.
    await game.evaluate(() => { Module.page.running = false; });
    await startMoves();
    const unheard = await busyShare(game, session, 5000);
    await stopMoves();
    console.log(`pointer moving 60 times a second on a page of ${width} x ${height} (canvas ${canvas[0]} x ${canvas[1]}): ` +
                `${(100 * moving).toFixed(2)}% of the main thread, median of ${windows.map((w) => (100 * w).toFixed(2)).join(', ')} ` +
                `(${(100 * warming).toFixed(2)}% in the first 2 s, ${(100 * idle).toFixed(2)}% standing, ` +
                `${(100 * unheard).toFixed(2)}% for the same moves with the game taking none); ` +
                `per move ${(counts.waits / counts.moves).toFixed(2)} wake-ups of the game, ` +
                `${(counts.presents / counts.moves).toFixed(2)} canvas updates`);
    await context.close();
  }
});
