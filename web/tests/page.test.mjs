// The page as a whole: offline after one visit, a closed tab's game offered back, a
// phone's touch screen, the language switch and an accessibility scan.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { answer, browser, cellCentre, clickMark, drawn, engine, openPage, pixel, sample, start, waitMoves } from './harness.mjs';

async function openSample(page, name) {
  await page.locator('#samples').selectOption(name);
  await page.waitForFunction((n) => document.querySelector('#caption')?.textContent?.includes(n), name.replace('.txt', ''));
}

test('after one visit the page is installable, and reloads and plays with the network cut', async () => {
  const context = await browser();
  try {
    const page = await openPage(context);
    // The service worker has cached the site and controls the page.
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
      }
    });
    const cdp = await context.newCDPSession(page);
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    assert.deepEqual((await cdp.send('Page.getAppManifest')).errors, []);
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('#app[data-started="true"]');
    await openSample(page, 'Tembarilox101.txt');
    const { moves: solution } = await answer(sample('Tembarilox101.txt'));
    await start(page);
    const [r, c, mark] = solution[0];
    await clickMark(page, r, c, mark);
    await waitMoves(page, 1);
  } finally {
    await context.close();
  }
});

test('a game left in a closed tab is offered back and taken up with its moves', async () => {
  const context = await browser();
  try {
    let page = await openPage(context);
    await openSample(page, 'Tembarilox102.txt');
    const { moves: solution } = await answer(sample('Tembarilox102.txt'));
    await start(page);
    for (const [i, [r, c, mark]] of solution.slice(0, 3).entries()) {
      await clickMark(page, r, c, mark);
      await waitMoves(page, i + 1);
    }
    await page.close();
    page = await context.newPage();
    await page.goto(await import('./harness.mjs').then((h) => h.site()));
    const offer = page.locator('dialog[open].message');
    await offer.waitFor();
    assert.match(await offer.locator('p').textContent(), /Tembarilox102　3手/);
    await offer.getByRole('button', { name: '続ける' }).click();
    await waitMoves(page, 3);
    await page.locator("#continue:not([disabled])").waitFor();
    await page.locator('#continue').click();
    await page.waitForSelector('#app[data-phase="running"]');
    const [r, c, mark] = solution[3];
    await clickMark(page, r, c, mark);
    await waitMoves(page, 4);
  } finally {
    await context.close();
  }
});

test('on a phone-sized touch screen a tap opens the picker and a triangle is placed; a long press puts a dot', async () => {
  const context = await browser({ viewport: { width: 375, height: 667 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
  try {
    const page = await openPage(context);
    await openSample(page, 'Tembarilox101.txt');
    const { moves: solution, empties } = await answer(sample('Tembarilox101.txt'));
    await page.locator('#start').tap();
    await page.waitForSelector('#app[data-phase="running"]');
    const [r, c, mark] = solution[0];
    const at = await cellCentre(page, r, c);
    await page.touchscreen.tap(at.x, at.y);
    await page.locator(`.picker button[data-mark="${mark}"]`).tap();
    await waitMoves(page, 1);
    // No control of the column runs off the screen sideways.
    const widest = await page.evaluate(() => Math.max(...[...document.querySelectorAll('.column > *')].map((e) => e.getBoundingClientRect().right)));
    assert.ok(widest <= 375, `controls reach ${widest}px`);
    // A long press, a touch held still, on a cell the solution leaves empty.
    const [r2, c2] = empties.at(-1);
    const at2 = await cellCentre(page, r2, c2);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at2.x, y: at2.y }] });
    await waitMoves(page, 2);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    assert.equal(await page.locator('.picker').count(), 0);

    // Two fingers spread apart zoom in about their middle; one finger drags the board.
    const view = async () => {
      await drawn(page);
      return (await page.locator('.board canvas').getAttribute('data-view')).split(' ').map(Number);
    };
    const [cellBefore] = await view();
    const mid = await cellCentre(page, 5, 5);
    const touch = (type, spread) =>
      cdp.send('Input.dispatchTouchEvent', {
        type,
        touchPoints: spread === null ? [] : [{ x: mid.x - spread, y: mid.y, id: 1 }, { x: mid.x + spread, y: mid.y, id: 2 }],
      });
    await touch('touchStart', 20);
    for (const spread of [30, 40, 50, 60]) await touch('touchMove', spread);
    await touch('touchEnd', null);
    const [cellAfter, ox, oy] = await view();
    assert.ok(cellAfter > cellBefore * 2, `cell ${cellBefore} -> ${cellAfter}`);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: mid.x, y: mid.y }] });
    for (const dx of [20, 40, 60]) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: mid.x - dx, y: mid.y }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    const [, ox2, oy2] = await view();
    assert.equal(Math.round(ox2 - ox), 60);
    assert.equal(oy2, oy);
    assert.equal(await page.locator('.picker').count(), 0, 'a drag is no tap');
    await waitMoves(page, 2);
  } finally {
    await context.close();
  }
});

test('the language switch speaks English and is remembered, as is the palette; the browser language chooses first', async () => {
  const context = await browser({ locale: 'en-US' });
  try {
    const page = await openPage(context);
    assert.equal(await page.locator('#start').textContent(), 'Start');
    // The high-contrast palette: the board on grey, kept for the next visit.
    const box = await page.locator('.board canvas').boundingBox();
    await page.locator('#palette').selectOption('contrast');
    await drawn(page);
    assert.deepEqual(await pixel(page, box.x + 3, box.y + 3), [96, 96, 96]);
    await page.locator('#language').click();
    assert.equal(await page.locator('#start').textContent(), '開始');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja');
    await page.reload();
    await page.waitForSelector('#app[data-started="true"]');
    assert.equal(await page.locator('#start').textContent(), '開始');
    assert.equal(await page.locator('#palette').inputValue(), 'contrast');
    await drawn(page);
    assert.deepEqual(await pixel(page, box.x + 3, box.y + 3), [96, 96, 96]);
    await page.locator('#language').click();
    assert.equal(await page.locator('#undo').textContent(), 'Undo');
    assert.match(await page.locator('#clock').textContent(), /m\s+0s/);
    // Nothing the English page says is left in Japanese: its texts, the rules, the
    // generator's dialog, and what its controls tell assistive technology. Only the
    // switch back names its language in that language.
    await page.locator('#generate').click();
    await page.locator('#generate-dialog[open]').waitFor();
    const japanese = await page.evaluate(() => {
      const kana = /[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]/;
      const found = kana.test(document.title) ? [`title: ${document.title}`] : [];
      for (const e of document.body.querySelectorAll('*')) {
        if (e.closest('[lang="ja"]') || e.matches('script, style')) continue;
        for (const node of e.childNodes) if (node.nodeType === Node.TEXT_NODE && kana.test(node.data)) found.push(`${e.id || e.tagName}: ${node.data}`);
        for (const name of ['title', 'aria-label', 'aria-description', 'placeholder']) {
          const value = e.getAttribute(name);
          if (value && kana.test(value)) found.push(`${e.id || e.tagName} ${name}: ${value}`);
        }
      }
      return found;
    });
    assert.deepEqual(japanese, []);
  } finally {
    await context.close();
  }
});

test('an accessibility scan finds nothing serious, with a game under way and the picker open', async () => {
  const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
  const context = await browser();
  try {
    const page = await openPage(context);
    await openSample(page, 'Tembarilox101.txt');
    await start(page);
    await page.locator('.board').focus();
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowRight');
    const scan = async () => {
      await page.addScriptTag({ content: axe });
      const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
      return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical').map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    };
    assert.deepEqual(await scan(), []);
    const { moves: solution } = await answer(sample('Tembarilox101.txt'));
    const at = await cellCentre(page, solution[0][0], solution[0][1]);
    await page.mouse.click(at.x, at.y);
    await page.locator('.picker').waitFor();
    assert.deepEqual(await scan(), []);
  } finally {
    await context.close();
  }
});

test('a saved game downloads in the window\'s text and opens again from the file picker and by drag and drop', async () => {
  const context = await browser();
  try {
    const page = await openPage(context);
    await openSample(page, 'Tembarilox201.txt');
    const { moves: solution } = await answer(sample('Tembarilox201.txt'));
    await start(page);
    for (const [i, [r, c, mark]] of solution.slice(0, 3).entries()) {
      await clickMark(page, r, c, mark);
      await waitMoves(page, i + 1);
    }
    await page.locator('#pause').click();
    const download = page.waitForEvent('download');
    await page.locator('#save-game').click();
    const file = await download;
    const saved = readFileSync(await file.path(), 'latin1');
    // The same game made by the engine under Node, with the page's seconds.
    const e = await engine();
    e.game.load(sample('Tembarilox201.txt'), 'Tembarilox201');
    e.game.start(true);
    for (const [r, c, mark] of solution.slice(0, 3)) e.game.place(r, c, mark);
    const seconds = Number(saved.split('\r\n').at(-5).trim().split(/\s+/)[1]);
    const expected = e.game.gameText().replace(/^( +3) \d+\r$/m, (_, n) => `${n} ${seconds}\r`);
    assert.equal(saved, expected);
    assert.match(file.suggestedFilename(), /^Tembarilox201/);

    await openSample(page, 'Tembarilox101.txt');
    await page.locator('#open-file').setInputFiles({ name: 'Tembarilox201_game.txt', mimeType: 'text/plain', buffer: Buffer.from(saved, 'latin1') });
    await waitMoves(page, 3);
    await page.locator('#continue:not([disabled])').waitFor();

    await openSample(page, 'Tembarilox101.txt');
    await page.evaluate((text) => {
      const data = new DataTransfer();
      data.items.add(new File([text], 'Tembarilox201_game.txt', { type: 'text/plain' }));
      document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    }, saved);
    await waitMoves(page, 3);
    assert.match(await page.locator('#caption').textContent(), /Tembarilox201/);
  } finally {
    await context.close();
  }
});
