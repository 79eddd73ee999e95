// What the end-to-end tests share: the built site served on 127.0.0.1, Debian's
// Chromium driven headless by playwright-core with a fresh profile for each test, the
// engine under Node to know a puzzle's answer, and ways to act on the board as a
// person does (a cell's place on the screen, the picker, the keys).
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../scripts/serve.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));
export const siteDir = process.env.TEMBARILOX_SITE_DIR ?? resolve(here, '../../build-web/site');
export const engineDir = process.env.TEMBARILOX_ENGINE_DIR ?? resolve(here, '../../build-wasm/web-engine');
export const samplesDir = resolve(here, '../../samples');

const kArgs = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

let serverPromise;
export async function site() {
  serverPromise ??= serve(siteDir, 0).then((server) => {
    server.unref();
    return server;
  });
  const server = await serverPromise;
  return `http://127.0.0.1:${server.address().port}/`;
}

// A browser with a profile of its own, removed when it closes.
export async function browser(options = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'tembarilox-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: kArgs,
    viewport: { width: 1200, height: 800 },
    locale: 'ja-JP',
    acceptDownloads: true,
    ...options,
  });
  const close = context.close.bind(context);
  context.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return context;
}

// The page opened and its engine ready, the sample on the board.
export async function openPage(context, hash = '') {
  const page = context.pages()[0] ?? (await context.newPage());
  page.on('pageerror', (e) => console.error('page error:', e.message));
  await page.goto((await site()) + hash);
  await page.waitForSelector('#app[data-started="true"]');
  return page;
}

let enginePromise;
export function engine() {
  enginePromise ??= import(join(engineDir, 'engine.mjs')).then((m) =>
    m.createEngine({ wasmBinary: readFileSync(join(engineDir, 'tembarilox-engine.wasm')) }),
  );
  return enginePromise;
}

// The one solution's triangles, as [row, col, mark].
export async function answer(text) {
  const e = await engine();
  const solved = e.solve(text);
  if (solved.count !== 'unique') throw new Error(`puzzle has ${solved.count} solutions`);
  const { rows, cols, cells } = e.parsePuzzle(text, false).puzzle;
  const moves = [];
  const empties = []; // white cells the solution leaves without a triangle
  solved.solutions[0].forEach((mark, i) => {
    const cell = [Math.floor(i / cols) + 1, (i % cols) + 1];
    if (cells[i] !== 255) return;
    if (mark >= 1 && mark <= 4) moves.push([...cell, mark]);
    else empties.push(cell);
  });
  return { rows, cols, moves, empties };
}

export function sample(name) {
  return readFileSync(join(samplesDir, name), 'latin1');
}

// The middle of a cell on the screen, from where the board says it lies.
export async function cellCentre(page, row, col) {
  const box = await page.locator('.board canvas').boundingBox();
  const view = await page.locator('.board canvas').getAttribute('data-view');
  const [cell, ox, oy] = view.split(' ').map(Number);
  return { x: box.x + (col - 0.5) * cell - ox, y: box.y + (row - 0.5) * cell - oy };
}

export async function moves(page) {
  const text = await page.locator('#moves').textContent();
  return Number(text.match(/\d+/)[0]);
}

export async function waitMoves(page, n) {
  await page.waitForFunction((n) => Number(document.querySelector('#moves')?.textContent?.match(/\d+/)?.[0]) === n, n);
}

// A click on the cell and a choice in the picker.
export async function clickMark(page, row, col, mark) {
  const at = await cellCentre(page, row, col);
  await page.mouse.click(at.x, at.y);
  await page.locator(`.picker button[data-mark="${mark}"]`).click();
}

// Start, answering yes if the page asks.
export async function start(page) {
  await page.locator('#start:not([disabled])').click();
  await page.waitForSelector('#app[data-phase="running"]');
}

// The message box that is open now: its text, then OK.
export async function dismiss(page) {
  const box = page.locator('dialog[open].message');
  await box.waitFor();
  const text = await box.locator('p').textContent();
  await box.locator('button').first().click();
  await box.waitFor({ state: 'detached' });
  return text;
}

// The colour at a point of the board, read from the canvas.
export async function pixel(page, x, y) {
  return page.evaluate(({ x, y }) => {
    const canvas = document.querySelector('.board canvas');
    const box = canvas.getBoundingClientRect();
    const ratio = canvas.width / box.width;
    const data = canvas.getContext('2d').getImageData(Math.round((x - box.left) * ratio), Math.round((y - box.top) * ratio), 1, 1).data;
    return [data[0], data[1], data[2]];
  }, { x, y });
}

// The board's next frame has been drawn.
export async function drawn(page) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}
