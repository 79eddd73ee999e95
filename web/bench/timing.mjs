// The page's speed, measured in headless Chromium against the built site (not a test:
// it prints figures beside their goals). Cold start to a playable board; a move and its
// redraw, Undo/Redo, a hint and the final judgement on a 50 × 64 board; how long the
// page's thread is ever kept from input while a hard 17 × 17 puzzle is made; the bytes
// of everything the site holds, gzipped.
import { gzipSync } from 'node:zlib';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { answer, browser, cellCentre, openPage, sample, site, siteDir, start, waitMoves } from '../tests/harness.mjs';

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const fmt = (ms) => `${ms.toFixed(1)} ms`;
const rows = [];
const report = (what, value, goal) => rows.push([what, value, goal]);

// Cold start: a fresh profile each time, nothing cached.
const starts = [];
for (let i = 0; i < 5; ++i) {
  const context = await browser();
  const page = await openPage(context);
  starts.push(await page.evaluate(() => performance.getEntriesByName('playable')[0].startTime));
  await context.close();
}
report('cold start to a playable board (median of 5)', fmt(median(starts)), '< 1000 ms');

// Moves on the largest board.
{
  const context = await browser();
  const page = await openPage(context);
  await page.locator('#samples').selectOption('TembariloxS101.txt');
  await page.waitForFunction(() => document.querySelector('#caption')?.textContent?.includes('TembariloxS101'));
  const { moves } = await answer(sample('TembariloxS101.txt'));
  await start(page);
  await page.locator('.board').focus();
  await page.keyboard.press('Enter');
  // Twenty triangles by keys along the first rows, each a move, a judgement and a redraw.
  const keyOf = { 1: 'q', 4: 'e', 3: 'z', 2: 'c' };
  let at = { row: 1, col: 1 };
  const some = moves.slice(0, 20);
  for (const [i, [r, c, mark]] of some.entries()) {
    for (; at.row < r; ++at.row) await page.keyboard.press('ArrowDown');
    for (; at.col < c; ++at.col) await page.keyboard.press('ArrowRight');
    for (; at.col > c; --at.col) await page.keyboard.press('ArrowLeft');
    await page.keyboard.press(keyOf[mark]);
    await waitMoves(page, i + 1);
  }
  for (let i = 0; i < 10; ++i) {
    await page.keyboard.press('Control+z');
    await waitMoves(page, some.length - 1);
    await page.keyboard.press('Control+y');
    await waitMoves(page, some.length);
  }
  for (let i = 0; i < 5; ++i) {
    await page.locator('#hint').click();
    await page.waitForFunction((n) => performance.getEntriesByName('hint').length === n, i + 1);
  }
  const times = await page.evaluate(() => Object.fromEntries(['move', 'undo', 'redo', 'hint'].map((n) => [n, performance.getEntriesByName(n).map((e) => e.duration)])));
  report('move + judgement + redraw, 50 × 64 (median of 20)', fmt(median(times.move)), '< 16 ms');
  report('move, worst of 20', fmt(Math.max(...times.move)), '');
  report('undo / redo + redraw, 50 × 64 (median of 10)', `${fmt(median(times.undo))} / ${fmt(median(times.redo))}`, '< 16 ms');
  report('hint, 50 × 64, from the button to the framed cell (median of 5)', fmt(median(times.hint)), '< 50 ms');
  // The final judgement on a full board: a saved game with every triangle but one,
  // made by the engine under Node, opened from a file; the last one placed by key.
  const e = await (await import('../tests/harness.mjs')).engine();
  e.game.load(sample('TembariloxS101.txt'), 'TembariloxS101');
  e.game.start(true);
  for (const [r, c, mark] of moves.slice(0, -1)) e.game.place(r, c, mark);
  const saved = e.game.gameText();
  const judged = [];
  for (let i = 0; i < 3; ++i) {
    // Open waits while the clock runs, as in the window.
    if (await page.locator('#pause:not([disabled])').count()) await page.locator('#pause').click();
    await page.locator('#open-file').setInputFiles({ name: 'TembariloxS101_game.txt', mimeType: 'text/plain', buffer: Buffer.from(saved, 'latin1') });
    const yes = page.locator('dialog[open].message');
    await page.waitForFunction(() => document.querySelector('dialog[open]') || /^\s*\d{3,}/.test(document.querySelector('#moves')?.textContent ?? ''));
    if (await yes.count()) await yes.locator('button').first().click();
    await waitMoves(page, moves.length - 1);
    await page.locator('#continue:not([disabled])').click();
    const [r, c, mark] = moves.at(-1);
    const before = await page.evaluate(() => performance.getEntriesByName('move').length);
    await page.locator('.board').focus();
    const cursor = await page.locator('.board').getAttribute('aria-activedescendant');
    let [cr, cc] = cursor ? cursor.match(/(\d+)-(\d+)/).slice(1).map(Number) : [0, 0];
    if (!cursor) {
      await page.keyboard.press('Enter');
      [cr, cc] = [1, 1];
    }
    for (; cr < r; ++cr) await page.keyboard.press('ArrowDown');
    for (; cr > r; --cr) await page.keyboard.press('ArrowUp');
    for (; cc < c; ++cc) await page.keyboard.press('ArrowRight');
    for (; cc > c; --cc) await page.keyboard.press('ArrowLeft');
    await page.keyboard.press(keyOf[mark]);
    await page.waitForFunction((n) => performance.getEntriesByName('move').length > n, before);
    judged.push(await page.evaluate(() => performance.getEntriesByName('move').at(-1).duration));
    await page.locator('dialog[open].message button').first().click();
  }
  report('last move + final judgement of the full 50 × 64 board + redraw (median of 3)', fmt(median(judged)), '< 50 ms');
  await context.close();
}

// The page's thread while the task worker makes a hard 17 × 17 puzzle: the longest
// gap between timer callbacks asked for every 5 ms.
{
  const context = await browser();
  const page = await openPage(context);
  await page.evaluate(() => {
    // Tasks of the page's thread over 50 ms, as the browser reports them.
    window.longTasks = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.longTasks.push(e.duration);
    }).observe({ type: 'longtask', buffered: false });
    window.gaps = [];
    let last = performance.now();
    window.probe = setInterval(() => {
      const now = performance.now();
      window.gaps.push(now - last);
      last = now;
    }, 5);
  });
  const t0 = Date.now();
  await page.locator('#generate').click();
  await page.locator('#generate-dialog input[name="size"][value="1"]').check();
  await page.locator('#seed').fill('7');
  await page.locator('#difficulty').selectOption('hard');
  await page.locator('#generate-ok').click();
  await page.waitForFunction(() => document.querySelector('#caption')?.textContent?.includes('TembariloxG7'), null, { timeout: 120000 });
  const took = Date.now() - t0;
  const [worst, longTasks] = await page.evaluate(() => {
    clearInterval(window.probe);
    return [Math.max(...window.gaps), window.longTasks];
  });
  report('generate 17 × 17 hard in the page (dialog to board, seed 7)', `${took} ms`, '< 500 ms (engine)');
  report('longest gap between 5 ms timer calls meanwhile', fmt(worst), '< 50 ms');
  report('tasks of the page over 50 ms meanwhile', longTasks.length ? longTasks.map(fmt).join(', ') : 'none', 'none');
  await context.close();
}

// Everything the site holds (the service worker fetches it all), gzipped.
let total = 0;
let engineBytes = 0;
const walk = (dir) => {
  for (const name of readdirSync(dir)) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) walk(path);
    else {
      const size = gzipSync(readFileSync(path), { level: 9 }).length;
      total += size;
      if (name.endsWith('.wasm')) engineBytes += size;
    }
  }
};
walk(siteDir);
report('everything the site holds, gzip', `${(total / 1024).toFixed(0)} KB (engine ${(engineBytes / 1024).toFixed(0)} KB)`, '< 400 KB');

console.log(`Tembarilox web timing, ${await site()}`);
for (const [what, value, goal] of rows) console.log(`${what.padEnd(72)} ${String(value).padStart(22)}   ${goal}`);
process.exit(0);
