// Playing in the page as a person does: by mouse, by keys, on a phone; the verdicts,
// the records, hints, undo and redo, links, the recovery copy, offline, the languages
// and an accessibility scan.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import {
  answer, browser, cellCentre, clickMark, dismiss, drawn, engine, moves, openPage, pixel, sample, start, waitMoves,
} from './harness.mjs';

const kSeed = 11;

// The generator's dialog filled in as a person would, for an easy 10 × 10.
async function generateInPage(page, seed = kSeed) {
  await page.locator('#generate').click();
  const dialog = page.locator('#generate-dialog');
  await dialog.locator('input[name="size"][value="0"]').check();
  await dialog.locator('#seed').fill(String(seed));
  await dialog.locator('#difficulty').selectOption('easy');
  await dialog.locator('#generate-ok').click();
  await page.waitForFunction((name) => document.querySelector('#caption')?.textContent?.includes(name), `Tembarilox${seed}`);
}

async function generatedAnswer(seed = kSeed) {
  const made = (await engine()).generate({ rows: 10, cols: 10, seedHigh: 0, seedLow: seed, difficulty: 'easy', symmetry: 'none' });
  return answer(made.text);
}

test('a generated 10 × 10 solved by mouse ends in the congratulation, and its best time is kept after a reload', async () => {
  const context = await browser();
  try {
    const page = await openPage(context);
    await generateInPage(page);
    const { moves: solution } = await generatedAnswer();
    await start(page);
    for (const [r, c, mark] of solution.slice(0, -1)) await clickMark(page, r, c, mark);
    await waitMoves(page, solution.length - 1);
    const [r, c, mark] = solution.at(-1);
    await clickMark(page, r, c, mark);
    const text = await dismiss(page);
    assert.match(text, /お\s*め\s*で\s*と\s*う/);
    await page.waitForSelector('#app[data-phase="solved"]');
    assert.notEqual((await page.locator('#best').textContent()).trim(), '');

    await page.reload();
    await page.waitForSelector('#app[data-started="true"]');
    await generateInPage(page);
    assert.match(await page.locator('#best').textContent(), /\d/);
    assert.match(await page.locator('#caption').textContent(), new RegExp(`Tembarilox${kSeed}\\s+\\d+分\\s*\\d+秒`));

    // The best times leave as the records file and come back in another profile.
    const download = page.waitForEvent('download');
    await page.locator('#export-records').click();
    const records = readFileSync(await (await download).path(), 'latin1');
    assert.match(records, new RegExp(`^Tembarilox${kSeed}\\b`, 'm'));
    const other = await browser();
    try {
      const fresh = await openPage(other);
      await fresh.locator('#import-records').setInputFiles({ name: 'RecTembarilox.txt', mimeType: 'text/plain', buffer: Buffer.from(records, 'latin1') });
      await generateInPage(fresh);
      assert.equal(await fresh.locator('#best').textContent(), await page.locator('#best').textContent());
    } finally {
      await other.close();
    }
  } finally {
    await context.close();
  }
});

test('the keyboard alone solves a puzzle: Start, the cursor, the arrows and Q E Z C', async () => {
  const context = await browser();
  try {
    const page = await openPage(context);
    await generateInPage(page, kSeed + 1);
    const { moves: solution } = await generatedAnswer(kSeed + 1);
    await page.locator('#start').focus();
    await page.keyboard.press('Enter');
    await page.waitForSelector('#app[data-phase="running"]');
    await page.locator('.board').focus();
    await page.keyboard.press('Enter'); // the cursor shows at row 1, column 1
    const keyOf = { 1: 'q', 4: 'e', 3: 'z', 2: 'c' };
    let at = { row: 1, col: 1 };
    for (const [i, [r, c, mark]] of solution.entries()) {
      for (; at.row < r; ++at.row) await page.keyboard.press('ArrowDown');
      for (; at.row > r; --at.row) await page.keyboard.press('ArrowUp');
      for (; at.col < c; ++at.col) await page.keyboard.press('ArrowRight');
      for (; at.col > c; --at.col) await page.keyboard.press('ArrowLeft');
      await page.keyboard.press(keyOf[mark]);
      if (i < solution.length - 1) await waitMoves(page, i + 1);
    }
    assert.match(await dismiss(page), /お\s*め\s*で\s*と\s*う/);
    // The cursor's cell is the grid's active cell, in the window's words.
    const active = await page.locator('.board').getAttribute('aria-activedescendant');
    const [, r, c] = active.match(/cell-(\d+)-(\d+)/).map(Number);
    assert.deepEqual([r, c], solution.at(-1).slice(0, 2));
    assert.match(await page.locator(`#${active}`).textContent(), new RegExp(`^${r}行 ${c}列: `));
  } finally {
    await context.close();
  }
});

test('Undo takes a move back and Redo makes it again, by buttons and by Ctrl+Z / Ctrl+Y', async () => {
  const context = await browser();
  try {
    const page = await openPage(context, '');
    await generateInPage(page);
    const { moves: solution } = await generatedAnswer();
    await start(page);
    const [[r1, c1, m1], [r2, c2, m2]] = solution;
    await clickMark(page, r1, c1, m1);
    await waitMoves(page, 1);
    await clickMark(page, r2, c2, m2);
    await waitMoves(page, 2);
    await page.locator('#undo').click();
    await waitMoves(page, 1);
    const centre = await cellCentre(page, r2, c2);
    await drawn(page);
    assert.deepEqual(await pixel(page, centre.x, centre.y), [255, 255, 255], 'the undone cell is empty again');
    await page.locator('#redo').click();
    await waitMoves(page, 2);
    await page.locator('.board').focus();
    await page.keyboard.press('Control+z');
    await page.keyboard.press('Control+z');
    await waitMoves(page, 0);
    await page.keyboard.press('Control+y');
    await waitMoves(page, 1);
    assert.equal(await page.locator('#redo').isDisabled(), false);

    // Start with a move on the board asks first; Cancel keeps the game, Yes begins anew.
    await page.locator('#pause').click();
    await page.locator('#start:not([disabled])').click();
    const question = page.locator('dialog[open].message');
    assert.match(await question.locator('p').textContent(), /最初からやり直しますか/);
    await question.getByRole('button', { name: 'キャンセル' }).click();
    assert.equal(await moves(page), 1);
    await page.locator('#start').click();
    await question.getByRole('button', { name: 'はい' }).click();
    await waitMoves(page, 0);
    await page.waitForSelector('#app[data-phase="running"]');
  } finally {
    await context.close();
  }
});

test('a hint flags a wrong dot red until the next move, then frames a cell and names its triangle', async () => {
  const context = await browser();
  try {
    const page = await openPage(context);
    await generateInPage(page);
    const { moves: solution } = await generatedAnswer();
    await start(page);
    const [r, c] = solution[0];
    const centre = await cellCentre(page, r, c);
    await page.mouse.click(centre.x, centre.y, { button: 'right' });
    await waitMoves(page, 1);
    await page.locator('#hint').click();
    await page.waitForFunction(() => /赤いマス/.test(document.querySelector('#status')?.textContent ?? ''));
    assert.match(await page.locator('#status').textContent(), new RegExp(`${r} 行 ${c} 列`));
    const corner = { x: centre.x - 5, y: centre.y - 5 };
    await drawn(page);
    assert.deepEqual(await pixel(page, corner.x, corner.y), [255, 0, 0]);
    // The next move, the right triangle in that cell, ends the flag.
    await clickMark(page, r, c, solution[0][2]);
    await waitMoves(page, 2);
    await drawn(page);
    assert.notDeepEqual(await pixel(page, corner.x, corner.y), [255, 0, 0]);

    // With nothing wrong, Ctrl+H frames a cell and names what it holds.
    await page.locator('.board').focus();
    await page.keyboard.press('Control+h');
    await page.waitForFunction(() => /枠のマス/.test(document.querySelector('#status')?.textContent ?? ''));
    const [, hr, hc, what] = (await page.locator('#status').textContent()).match(/（(\d+) 行 (\d+) 列）には，(.+の縁)が入ります/);
    const expected = { 1: '左上の縁', 2: '右下の縁', 3: '左下の縁', 4: '右上の縁' };
    const move = solution.find(([r, c]) => r === Number(hr) && c === Number(hc));
    assert.equal(what, expected[move[2]]);
    const framed = await cellCentre(page, Number(hr), Number(hc));
    const [size] = (await page.locator('.board canvas').getAttribute('data-view')).split(' ').map(Number);
    await drawn(page);
    assert.deepEqual(await pixel(page, framed.x - size / 2 + 3, framed.y), [255, 128, 0]);
  } finally {
    await context.close();
  }
});

test('a shared link opens the same puzzle, byte for byte, in a fresh profile; a damaged one changes nothing', async () => {
  const first = await browser();
  let link;
  try {
    const page = await openPage(first);
    await page.locator('#samples').selectOption('Tembarilox201.txt');
    await page.waitForFunction(() => document.querySelector('#caption')?.textContent?.includes('Tembarilox201'));
    await page.locator('#copy-link').click();
    link = await page.locator('#link-text').inputValue();
  } finally {
    await first.close();
  }
  assert.match(link, /#p1\./);
  const second = await browser();
  try {
    const page = await second.newPage();
    await page.goto(link);
    await page.waitForSelector('#app[data-started="true"]');
    await page.waitForFunction(() => /リンクの問題を開きました/.test(document.querySelector('#status')?.textContent ?? ''));
    const download = page.waitForEvent('download');
    await page.locator('#save-puzzle').click();
    const saved = readFileSync(await (await download).path(), 'latin1');
    assert.equal(saved, sample('Tembarilox201.txt'));

    // Damaged, foreign or hostile links: a clear message each, the board as it was.
    const before = await page.locator('#caption').textContent();
    const movesBefore = await moves(page);
    for (const bad of ['#p1.@@@not-a-puzzle', '#g1.999x999.hard.none.5', '#g1.10x17.hard.rot4.5', '#p2.AAAA', `#p1.${'A'.repeat(20000)}`]) {
      await page.evaluate((hash) => {
        location.hash = hash;
      }, bad);
      assert.match(await dismiss(page), /リンクを読めませんでした/, bad.slice(0, 40));
      assert.equal(await page.locator('#caption').textContent(), before);
      assert.equal(await moves(page), movesBefore);
    }
  } finally {
    await second.close();
  }
});

test('the solution comes after a question; Cancel ends the making of a puzzle and leaves the board as it was', async () => {
  const context = await browser();
  try {
    const page = await openPage(context);
    await page.locator('#samples').selectOption('Tembarilox301.txt');
    await page.waitForFunction(() => document.querySelector('#caption')?.textContent?.includes('Tembarilox301'));
    const { moves: solution } = await answer(sample('Tembarilox301.txt'));
    await start(page);
    // Cancel on the question keeps the board empty; Yes fills it with the solution.
    await page.locator('#solution').click();
    const question = page.locator('dialog[open].message');
    assert.match(await question.locator('p').textContent(), /記録は残りません/);
    await question.getByRole('button', { name: 'キャンセル' }).click();
    assert.equal(await page.locator('#moves').textContent(), '0手');
    await page.locator('#solution').click();
    await question.getByRole('button', { name: 'はい' }).click();
    await page.waitForFunction(() => /解答を表示しました/.test(document.querySelector('#status')?.textContent ?? ''));
    const [r, c] = solution[0];
    await page.locator('.board').focus();
    await page.keyboard.press('Enter');
    for (let i = 1; i < r; ++i) await page.keyboard.press('ArrowDown');
    for (let i = 1; i < c; ++i) await page.keyboard.press('ArrowRight');
    assert.match(await page.locator(`#cell-${r}-${c}`).textContent(), /の縁$/);

    // The largest board there is, made from a link's recipe, cancelled while it is made.
    const caption = await page.locator('#caption').textContent();
    await page.evaluate(() => {
      location.hash = '#g1.252x252.hard.none.5';
    });
    // The shown solution is unsaved work: the page asks first.
    await page.locator('dialog[open].message').getByRole('button', { name: 'はい' }).click();
    await page.locator('dialog[open].busy button').click();
    await page.waitForFunction(() => /取りやめました/.test(document.querySelector('#status')?.textContent ?? ''));
    assert.equal(await page.locator('#caption').textContent(), caption);
    // A new worker makes the next puzzle, once the unsaved solution may go.
    await page.locator('#generate').click();
    await page.locator('#seed').fill('42');
    await page.locator('#generate-ok').click();
    await page.locator('dialog[open].message').getByRole('button', { name: 'はい' }).click();
    await page.waitForFunction(() => /Tembarilox42$/.test(document.querySelector('#caption')?.textContent ?? ''));
  } finally {
    await context.close();
  }
});

test('the board drawn cell by cell after each move equals the board drawn whole', async () => {
  const context = await browser();
  try {
    const page = await openPage(context);
    await page.locator('#samples').selectOption('TembariloxG201.txt');
    await page.waitForFunction(() => document.querySelector('#caption')?.textContent?.includes('TembariloxG201'));
    const { moves: solution, empties } = await answer(sample('TembariloxG201.txt'));
    // A clue left waiting for part of its triangles, beside triangles that close
    // diamonds and meet other clues; then dots and undos.
    const { cols, cells } = (await engine()).parsePuzzle(sample('TembariloxG201.txt'), false).puzzle;
    const near = ([r, c], i) => Math.abs(r - 1 - Math.floor(i / cols)) + Math.abs(c - 1 - (i % cols)) === 1;
    const waiting = cells.findIndex((v, i) => v >= 2 && v <= 4 && solution.filter((m) => near(m, i)).length >= 2);
    const chosen = [...solution.filter((m) => !near(m, waiting)).slice(0, 40), solution.find((m) => near(m, waiting))];
    await start(page);
    let n = 0;
    for (const [r, c, mark] of chosen) {
      await clickMark(page, r, c, mark);
      await waitMoves(page, ++n);
    }
    for (const [r, c] of empties.slice(0, 5)) {
      const at = await cellCentre(page, r, c);
      await page.mouse.click(at.x, at.y, { button: 'right' });
      await waitMoves(page, ++n);
    }
    for (let i = 0; i < 3; ++i) {
      await page.locator('#undo').click();
      await waitMoves(page, --n);
    }
    await page.locator('#pause').click();
    await drawn(page);
    const canvas = page.locator('.board canvas');
    const piecewise = await canvas.screenshot();
    const download = page.waitForEvent('download');
    await page.locator('#save-game').click();
    const saved = readFileSync(await (await download).path());
    await page.locator('#open-file').setInputFiles({ name: 'TembariloxG201_game.txt', mimeType: 'text/plain', buffer: saved });
    await page.locator('#continue:not([disabled])').waitFor();
    await waitMoves(page, n);
    await drawn(page);
    assert.ok(piecewise.equals(await canvas.screenshot()), 'the two pictures differ');
  } finally {
    await context.close();
  }
});
