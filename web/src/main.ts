// The page: the board, the command column and what they do, over the engine in its
// workers. The game worker holds the game (the window's session); the task worker does
// the long work (making puzzles) and is ended by Cancel without touching the game.
import type { BoardGeometry, BoardView, CommandName, GameState, HintAnswer, Recipe, Update } from '@engine';
import { BoardCanvas, kMaxCell, kMinCell, type CellLook, type CellPos } from './board';
import { CallError, Cancelled, EngineClient } from './client';
import { ask, busy, confirmYes, inform } from './dialogs';
import { paletteOf, palettes, type Palette } from './palette';
import { TrianglePicker } from './picker';
import * as storage from './storage';
import samples from '../generated/samples.json';
import { currentLanguage, preferredLanguage, setLanguage, t, tr, trn, type Language, type OwnText } from './texts';
import { el } from './dom';
import { generateDialog, kSizes, seedText } from './generate';
import { CC, KI, MW, ST, clockText, kCellMarks, rulesText, say, setCatalogue, solverText } from './words';

let state: GameState | null = null;

// The recipe of the puzzle on the board when it was generated (and not edited since),
// so that a link can carry it instead of the whole puzzle.
let recipe: Recipe | null = null;
let puzzleName = '';
let palette: Palette = paletteOf(storage.load('palette'));

const game = new EngineClient();
let tasks: EngineClient | null = null;
const taskClient = (): EngineClient => (tasks ??= new EngineClient());

// --- The page's elements.

const app = document.getElementById('app')!;
const title = el('h1', { id: 'caption' });
const languageButton = el('button', { type: 'button', id: 'language' });
const paletteLabel = el('label', { htmlFor: 'palette' });
const paletteSelect = el('select', { id: 'palette' });
const header = el('header', {}, title, el('span', { className: 'spacer' }), paletteLabel, paletteSelect, languageButton);

const zoom = el('input', { type: 'range', className: 'zoom', min: String(kMinCell), max: String(kMaxCell), step: '1', id: 'zoom' });
const board = new BoardCanvas({ choose: (cell, how, at) => void chooseCell(cell, how, at) }, palette, '');
const picker = new TrianglePicker(board.element);
// What the keys do on the board, for whoever reaches it by keyboard or screen reader.
const boardKeys = el('p', { className: 'visually-hidden', id: 'board-keys' });
board.element.setAttribute('aria-describedby', 'board-keys');
const rulesPanel = el('pre', { className: 'rules', hidden: true, id: 'rules-text' });
const boardArea = el('div', { className: 'board-area' }, zoom, board.element, rulesPanel, boardKeys);

const panelTitle = el('h2', { id: 'panel-title' });
const fileInput = el('input', { type: 'file', accept: '.txt,text/plain', className: 'visually-hidden', id: 'open-file' });
const openLabelText = el('span');
const openLabel = el('label', { className: 'file' }, fileInput, openLabelText);
const sampleSelect = el('select', { id: 'samples' });
const generateButton = button('generate');
const startButton = button('start');
const continueButton = button('continue');
const undoButton = button('undo');
const redoButton = button('redo');
const counter = el('div', { className: 'counter', id: 'moves' });
const pauseButton = button('pause');
const saveGameButton = button('save-game');
const savePuzzleButton = button('save-puzzle');
const clock = el('div', { className: 'clock', id: 'clock', role: 'timer' });
const best = el('div', { className: 'best', id: 'best' });
const hintButton = button('hint');
const solutionButton = button('solution');
const linkButton = button('copy-link');
const rulesButton = button('rules');
const exportRecordsButton = button('export-records');
const importRecordsInput = el('input', { type: 'file', accept: '.txt,text/plain', className: 'visually-hidden', id: 'import-records' });
const importRecordsText = el('span');
const importRecordsLabel = el('label', { className: 'file' }, importRecordsInput, importRecordsText);
const column = el(
  'nav',
  { className: 'column', id: 'commands' },
  panelTitle,
  openLabel,
  sampleSelect,
  generateButton,
  el('hr'),
  startButton,
  continueButton,
  undoButton,
  redoButton,
  counter,
  pauseButton,
  saveGameButton,
  clock,
  best,
  el('hr'),
  hintButton,
  solutionButton,
  savePuzzleButton,
  linkButton,
  el('hr'),
  rulesButton,
  exportRecordsButton,
  importRecordsLabel,
);
const status = el('div', { className: 'status', id: 'status', role: 'status' });
status.setAttribute('aria-live', 'polite');
const main = el('main', { className: 'main' }, boardArea, column);
app.append(header, main, status);

function button(id: string): HTMLButtonElement {
  return el('button', { type: 'button', id });
}

// --- Texts in the chosen language.

function renderTexts(): void {
  const lang = currentLanguage();
  document.title = tr(MW, 'Vantoroパズル　Tembarilox');
  title.textContent = state?.name ? caption() : tr(MW, 'Vantoroパズル　Tembarilox');
  languageButton.textContent = lang === 'ja' ? 'English' : '日本語';
  languageButton.title = t('language');
  languageButton.lang = lang === 'ja' ? 'en' : 'ja';
  paletteLabel.textContent = t('palette');
  const paletteNames: Record<string, OwnText> = { default: 'paletteDefault', colourblind: 'paletteColourblind', contrast: 'paletteContrast' };
  paletteSelect.replaceChildren(...palettes.map((p) => el('option', { value: p.key, textContent: t(paletteNames[p.key]!), selected: p.key === palette.key })));
  zoom.setAttribute('aria-label', t('zoom'));
  zoom.title = t('zoom');
  board.setLabel(tr(KI, '盤面'));
  boardKeys.textContent = t('keysHelp');
  panelTitle.textContent = tr(CC, 'パズル実行');
  column.setAttribute('aria-label', t('commands'));
  openLabelText.textContent = tr(CC, '開く');
  openLabel.title = t('openFile');
  fileInput.setAttribute('aria-label', `${tr(CC, '開く')}: ${t('openFile')}`);
  sampleSelect.setAttribute('aria-label', t('samples'));
  sampleSelect.replaceChildren(el('option', { value: '', textContent: `${t('samples')}…` }), ...samples.map((s) => el('option', { value: s, textContent: s.replace(/\.txt$/, '') })));
  generateButton.textContent = tr(ST, '自動作成');
  generateButton.title = tr(ST, '新しい問題を自動で作ります (Ctrl+G)');
  startButton.textContent = tr(CC, '開始');
  continueButton.textContent = tr(CC, '続行');
  undoButton.textContent = tr(CC, '一手戻る');
  undoButton.title = 'Ctrl+Z';
  redoButton.textContent = tr(ST, 'やり直す');
  redoButton.title = tr(ST, '戻した手をやり直します (Ctrl+Y, Ctrl+Shift+Z)');
  pauseButton.textContent = tr(CC, '中断');
  saveGameButton.textContent = tr(CC, '保存');
  savePuzzleButton.textContent = t('savePuzzle');
  hintButton.textContent = tr(ST, 'ヒント');
  hintButton.title = tr(ST, '次の一手を教えます．記録は残りません (Ctrl+H)');
  solutionButton.textContent = tr(ST, '解答表示');
  solutionButton.title = tr(ST, '解答を盤に並べます．記録は残りません');
  linkButton.textContent = t('copyLink');
  rulesButton.textContent = tr(CC, '説明表示');
  exportRecordsButton.textContent = t('exportRecords');
  importRecordsText.textContent = t('importRecords');
  importRecordsInput.setAttribute('aria-label', t('importRecords'));
  status.setAttribute('aria-label', t('status'));
  rulesPanel.textContent = rulesText();
  board.setDescriber(describeCell);
  showState();
}

function caption(): string {
  if (!state) return '';
  const time = state.bestTime === null ? '' : tr(MW, '%1分%2秒', String(Math.floor(state.bestTime / 60)).padStart(10, ' '), String(state.bestTime % 60).padStart(2, ' '));
  return tr(MW, 'Vantoroパズル　Tembarilox　　　') + state.name + time;
}

function describeCell(cell: CellPos): string {
  const look = board.look(cell.row, cell.col);
  let what = tr(KI, '空き');
  if (look?.kind === 1) what = look.clue > 4 ? tr(KI, '黒マス，数字なし') : tr(KI, '黒マス，数字 %1', look.clue);
  else if (look?.kind === 2) what = tr(KI, kCellMarks[look.mark] ?? '空き');
  return tr(KI, '%1行 %2列: %3', cell.row, cell.col, what);
}

// --- State on the screen.

const buttonCommands: [HTMLButtonElement | HTMLInputElement, CommandName][] = [
  [startButton, 'start'],
  [continueButton, 'continue'],
  [undoButton, 'undo'],
  [redoButton, 'redo'],
  [pauseButton, 'pause'],
  [saveGameButton, 'saveGame'],
  [hintButton, 'hint'],
  [solutionButton, 'showSolution'],
];

function allowed(command: CommandName): boolean {
  return !!state && state.refusals[command] === null;
}

function showState(): void {
  if (!state) {
    for (const [b] of buttonCommands) b.disabled = true;
    return;
  }
  for (const [b, command] of buttonCommands) b.disabled = !allowed(command);
  // Open works whenever a game could be opened; the file picker stays reachable.
  generateButton.disabled = state.clockRunning;
  fileInput.disabled = !allowed('openGame');
  sampleSelect.disabled = !allowed('openGame');
  counter.textContent = trn(MW, '%n手', state.moves);
  clock.textContent = clockText(state.seconds);
  best.textContent = state.bestTime === null ? '' : t('bestTime', clockText(state.bestTime).trim());
  title.textContent = state.name ? caption() : tr(MW, 'Vantoroパズル　Tembarilox');
  app.dataset.phase = state.phase;
}

function looksOf(b: BoardView): CellLook[] {
  const looks: CellLook[] = new Array(b.rows * b.cols);
  const triangle = (r: number, c: number): number => {
    if (r < 0 || c < 0 || r >= b.rows || c >= b.cols) return 0;
    const i = r * b.cols + c;
    const m = b.mark[i] ?? 0;
    return b.kind[i] === 2 && m >= 1 && m <= 4 ? 1 : 0;
  };
  for (let r = 0; r < b.rows; ++r) {
    for (let c = 0; c < b.cols; ++c) {
      const i = r * b.cols + c;
      const kind = b.kind[i] ?? 0;
      const clue = b.clue[i] ?? 5;
      let remaining = 0;
      if (kind === 1 && clue <= 4) {
        // The digit's colour counts the triangles the clue still waits for.
        remaining = b.settled[i] ? 0 : Math.max(0, clue - triangle(r - 1, c) - triangle(r + 1, c) - triangle(r, c - 1) - triangle(r, c + 1));
      }
      looks[i] = { kind, clue, remaining, mark: b.mark[i] ?? 0, settled: !!b.settled[i] };
    }
  }
  return looks;
}

let lastWrong: CellPos | null = null;
let layout: BoardGeometry | null = null;
// The looks on the board now, so that a move fetches only the cells it changed.
let shown: { rows: number; cols: number; looks: CellLook[] } = { rows: 0, cols: 0, looks: [] };

// The triangles the clue at (r, c) still waits for (cells counted from 0).
function remainingAt(looks: CellLook[], rows: number, cols: number, r: number, c: number): number {
  const look = looks[r * cols + c];
  if (!look || look.kind !== 1 || look.clue > 4 || look.settled) return 0;
  let triangles = 0;
  for (const [dr, dc] of [[-1, 0], [1, 0], [0, -1], [0, 1]] as const) {
    const rr = r + dr;
    const cc = c + dc;
    if (rr < 0 || cc < 0 || rr >= rows || cc >= cols) continue;
    const n = looks[rr * cols + cc];
    if (n && n.kind === 2 && n.mark >= 1 && n.mark <= 4) ++triangles;
  }
  return Math.max(0, look.clue - triangles);
}

// The board's looks after an update: the whole board after a load or Start, else the
// cells the session says changed (and the clues beside them) over the looks shown.
async function looksAfter(update: Update): Promise<{ rows: number; cols: number; looks: CellLook[] }> {
  const { rows, cols } = update.state;
  const few = !update.redraw && shown.rows === rows && shown.cols === cols && update.changed.length <= 512;
  if (!few) {
    const b = await game.game('board');
    return { rows: b.rows, cols: b.cols, looks: looksOf(b) };
  }
  if (update.changed.length === 0) return shown;
  const cells = await Promise.all(update.changed.map(([r, c]) => game.game('cell', r, c)));
  const looks = shown.looks.slice();
  const clues = new Set<number>();
  update.changed.forEach(([r, c], i) => {
    const v = cells[i]!;
    looks[(r - 1) * cols + (c - 1)] = { kind: v.kind, clue: v.clue, mark: v.mark, settled: v.settled, remaining: 0 };
    for (const [dr, dc] of [[0, 0], [-1, 0], [1, 0], [0, -1], [0, 1]] as const) {
      const rr = r - 1 + dr;
      const cc = c - 1 + dc;
      if (rr >= 0 && cc >= 0 && rr < rows && cc < cols) clues.add(rr * cols + cc);
    }
  });
  for (const i of clues) {
    const look = looks[i];
    if (look?.kind !== 1) continue;
    const remaining = remainingAt(looks, rows, cols, Math.floor(i / cols), i % cols);
    if (remaining !== look.remaining) looks[i] = { ...look, remaining };
  }
  return { rows, cols, looks };
}

// Everything after a call that changed the game: the state, the board, what the
// session asked on the way, the recovery copy.
async function take(update: Update, timing?: { name: string; begun: number }): Promise<void> {
  state = update.state;
  const b = await looksAfter(update);
  shown = b;
  // The board's lines and triangles where the engine's layout puts them, fetched once
  // per size.
  if (!layout || layout.rows !== b.rows || layout.cols !== b.cols) layout = await game.engine('layout', b.rows, b.cols);
  board.setBoard(b.rows, b.cols, b.looks, layout);
  if (lastWrong) board.setFlagged(lastWrong);
  showState();
  if (timing) timed(timing.name, timing.begun);
  for (const event of update.events) {
    if (event.kind === 'wrongCell') {
      lastWrong = { row: event.row, col: event.col };
      board.setFlagged(lastWrong);
      await inform(tr('Dialogs', '警告'), say(event.message));
    } else if (event.kind === 'message') {
      await inform(tr(MW, 'Vantoroパズル　Tembarilox'), say(event.message));
    }
  }
  if (update.events.some((e) => e.kind === 'message' && (e.message.id === 'Solved' || e.message.id === 'SolvedHelped'))) {
    const records = await game.game('recordsText');
    storage.store('records', records);
  }
  await keepRecovery();
  ticking();
}

// --- The recovery copy: the game as it would be saved, after every change.

// A copy from an earlier visit stays until the player has answered for it, and after
// "later" until there is new work to keep in its place.
let earlierCopy = true;

// The game's text after its latest change, to take it up again if its worker is ended.
let lastGameText = '';

async function keepRecovery(): Promise<void> {
  if (!state) return;
  const text = await game.game('gameText');
  lastGameText = text;
  if (!state.modified || state.moves === 0 || state.phase === 'solved') {
    if (!earlierCopy) storage.storeRecovery(null);
    return;
  }
  earlierCopy = false;
  storage.storeRecovery({ text, name: puzzleName, moves: state.moves, seconds: state.seconds });
}

// --- The clock: the session reads the time when asked, once a second.

let tickTimer: number | undefined;
let ticks = 0;
function ticking(): void {
  const running = !!state?.clockRunning;
  if (running && tickTimer === undefined) {
    tickTimer = window.setInterval(() => {
      // A tick lost to a worker ended by Cancel is simply the next one's.
      game
        .game('tick')
        .then((u) => {
          state = u.state;
          showState();
          if (++ticks % 5 === 0) return keepRecovery();
          return undefined;
        })
        .catch(() => {});
    }, 1000);
  } else if (!running && tickTimer !== undefined) {
    clearInterval(tickTimer);
    tickTimer = undefined;
  }
}

// --- Errors are caught in one place: the engine's message in a box, nothing changed.

async function guarded(work: () => Promise<void>): Promise<void> {
  try {
    await work();
  } catch (e) {
    if (e instanceof Cancelled) {
      status.textContent = t('cancelled');
      return;
    }
    const text = e instanceof CallError ? say(e.error) : e instanceof Error ? e.message : String(e);
    await inform(tr('Application', 'エラー'), text);
  }
}

// --- Commands.

async function mayReplace(): Promise<boolean> {
  if (!state?.modified || state.moves === 0) return true;
  return confirmYes(tr('Dialogs', '警告'), tr(MW, '保存してませんが，新しい問題を開きますか ? '));
}

async function openText(text: string, name: string, ask = true): Promise<void> {
  // Whatever brings a puzzle (a file, a drop, a sample, a link) waits, as Open does,
  // while the clock runs.
  const refusal = state?.refusals.openGame;
  if (refusal) {
    status.textContent = say(refusal);
    return;
  }
  if (ask && !(await mayReplace())) return;
  const records = storage.load('records');
  await game.game('setRecordsText', records);
  const update = await game.game('load', text, name);
  puzzleName = name;
  recipe = null;
  lastWrong = null;
  await take(update);
  if (update.notes.length) {
    await inform(tr('Dialogs', '警告'), tr(MW, '読み込めなかった手があります:\n') + update.notes.map(say).join('\n'));
  }
}

function fileName(name: string): string {
  return name.replace(/\.[^.]*$/, '');
}

async function openFile(file: File): Promise<void> {
  const text = await file.text();
  await openText(text, fileName(file.name));
}

function download(text: string, name: string): void {
  const blob = new Blob([text], { type: 'text/plain' });
  const a = el('a', { href: URL.createObjectURL(blob), download: name });
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10_000);
  status.textContent = t('saved', name);
}

async function chooseCell(cell: CellPos, how: 'pick' | 'dot', at: { x: number; y: number }): Promise<void> {
  if (!state || state.mode !== 'playing') return;
  const look = board.look(cell.row, cell.col);
  if (!look || look.kind !== 2) return;
  board.setCursor(board.getCursor() ? cell : null);
  if (how === 'dot') {
    await place(cell, 5);
    return;
  }
  void at;
  openPicker(cell);
}

// Window texts of 'tmb::Accessibility': the picker's choices by mark, in its order.
const kPickerNames = { 1: '左上の縁', 4: '右上の縁', 5: '点', 3: '左下の縁', 2: '右下の縁', 0: '印なし' };

function openPicker(cell: CellPos): void {
  const names: Record<number, string> = {};
  for (const [mark, source] of Object.entries(kPickerNames)) {
    names[Number(mark)] = tr('tmb::Accessibility', source);
  }
  picker.open(board.cellRect(cell), { label: t('trianglePicker'), names, cancel: tr('tmb::TrianglePicker', 'キャンセル') }, (mark) => void place(cell, mark));
}

// A command's time from its start to its picture, for the timing script.
function timed(name: string, start: number): void {
  board.flush();
  performance.measure(name, { start, end: performance.now() });
}

async function place(cell: CellPos, mark: number): Promise<void> {
  const begun = performance.now();
  await guarded(async () => {
    lastWrong = null;
    board.setHighlights([]);
    const update = await game.game('place', cell.row, cell.col, mark);
    if (update.refusal && !update.made) status.textContent = say(update.refusal);
    else status.textContent = '';
    await take(update, { name: 'move', begun });
  });
}

async function simple(call: 'undo' | 'redo' | 'pause' | 'resume'): Promise<void> {
  const begun = performance.now();
  await guarded(async () => {
    lastWrong = null;
    board.setHighlights([]);
    await take(await game.game(call), { name: call, begun });
  });
}

async function start(): Promise<void> {
  await guarded(async () => {
    lastWrong = null;
    board.setHighlights([]);
    let update = await game.game('start', false);
    const question = update.events.find((e) => e.kind === 'confirm');
    if (question) {
      if (!(await confirmYes(tr('Dialogs', '警告'), say(question.message)))) return;
      update = await game.game('start', true);
    }
    await take(update);
    board.element.focus();
  });
}

async function hint(): Promise<void> {
  if (!allowed('hint')) return;
  const begun = performance.now();
  await guarded(async () => {
    const copy = lastGameText;
    const box = busy(tr(MW, 'ヒントを探しています…'), () => game.cancel());
    let answer: HintAnswer;
    try {
      answer = await game.game('hint', 30_000);
    } catch (e) {
      if (e instanceof Cancelled) await restoreGame(copy);
      throw e;
    } finally {
      box.close();
    }
    lastWrong = null;
    await take(answer);
    if (answer.kind === 'wrong') {
      lastWrong = { row: answer.row, col: answer.col };
      board.setFlagged(lastWrong);
    } else if (answer.kind === 'move') {
      board.setHighlights([{ row: answer.row, col: answer.col }]);
    }
    status.textContent = solverText(answer.message);
    timed('hint', begun);
  });
}

async function showSolution(): Promise<void> {
  if (!allowed('showSolution')) return;
  if (!(await confirmYes(tr('Dialogs', '警告'), tr(MW, '解答を表示すると，このゲームの記録は残りません．表示しますか ? ')))) return;
  await guarded(async () => {
    const copy = lastGameText;
    const box = busy(tr(MW, '解を調べています…'), () => game.cancel());
    try {
      const answer = await game.game('showSolution', 60_000);
      await take(answer);
      status.textContent = answer.shown ? t('solutionShown') : solverText(answer.message);
    } catch (e) {
      if (e instanceof Cancelled) await restoreGame(copy);
      throw e;
    } finally {
      box.close();
    }
  });
}

// Cancel ended the game's worker: a fresh one takes the game up from its text, as a
// saved game is opened (Continue goes on with the clock).
async function restoreGame(text: string): Promise<void> {
  await game.ready();
  await game.game('choosePanel', 1);
  await game.game('setRecordsText', storage.load('records'));
  await game.game('load', text, puzzleName);
  await take(await game.game('markUnsaved'));
}

// The window makes puzzles from its editing panel; the page makes them to play, so
// it offers this whenever no game runs.
async function generate(wanted?: Recipe): Promise<void> {
  if (state?.clockRunning) return;
  const chosen = wanted ?? (await generateDialog());
  if (!chosen) return;
  if (!(await mayReplace())) return;
  await guarded(async () => {
    const client = taskClient();
    const box = busy(tr(MW, '問題を作っています…'), () => client.cancel(), 0);
    let made;
    try {
      made = await client.engine('generate', { ...chosen, timeoutMs: 60_000 });
    } finally {
      box.close();
    }
    const size = kSizes.find((s) => s.rows === chosen.rows && s.cols === chosen.cols);
    const name = `${size?.prefix ?? 'Tembarilox'}${seedText(chosen)}`;
    await openText(made.text, name, false);
    recipe = chosen;
  });
}

// --- Links.

async function copyLink(): Promise<void> {
  await guarded(async () => {
    const fragment = recipe ? await game.engine('encodeRecipe', recipe) : await game.engine('encodeLink', await game.game('puzzleText'));
    const url = `${location.origin}${location.pathname}#${fragment}`;
    let copied = false;
    try {
      await navigator.clipboard.writeText(url);
      copied = true;
    } catch {
      copied = false;
    }
    // The address is shown as well, for a browser that keeps the clipboard closed.
    const field = el('input', { type: 'text', readOnly: true, value: url, id: 'link-text' });
    field.setAttribute('aria-label', t('linkShown'));
    status.replaceChildren(copied ? t('linkCopied') : t('linkShown'), field);
    field.select();
  });
}

async function openLink(hash: string): Promise<void> {
  if (!hash || hash === '#') return;
  try {
    const content = await game.engine('decodeLink', hash);
    if (content.kind === 'recipe') {
      await generate(content.recipe);
    } else {
      // Named as the window names the same link, so its best time is the same one.
      await openText(content.text, content.name);
      status.textContent = t('linkOpened');
    }
  } catch (e) {
    if (e instanceof CallError) {
      status.textContent = t('linkBad', say(e.error));
      await inform(tr('Dialogs', '警告'), t('linkBad', say(e.error)));
    } else throw e;
  }
}

// --- Keys: the window's on the board, the commands' anywhere.

function onBoardKey(e: KeyboardEvent): void {
  if (!state || e.altKey || e.metaKey) return;
  const cursor = board.getCursor();
  const step = e.shiftKey ? 10 : 1;
  const arrows: Record<string, [number, number]> = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };
  const arrow = arrows[e.key];
  if (arrow) {
    e.preventDefault();
    if (cursor && !e.ctrlKey) board.setCursor({ row: cursor.row + arrow[0] * step, col: cursor.col + arrow[1] * step });
    else board.scrollBy(arrow[1] * step * board.zoom(), arrow[0] * step * board.zoom());
    return;
  }
  if (e.ctrlKey) return;
  if (e.key === 'Escape') {
    if (cursor) {
      e.preventDefault();
      board.setCursor(null);
    }
    return;
  }
  const byCode: Record<string, number> = { Numpad7: 1, Numpad9: 4, Numpad1: 3, Numpad3: 2, Numpad5: 5, NumpadDecimal: 0 };
  const byKey: Record<string, number> = { q: 1, e: 4, z: 3, c: 2, ' ': 5, '.': 5, Backspace: 0, Delete: 0 };
  const mark = e.code in byCode && e.code !== 'NumpadDecimal' ? byCode[e.code] : byKey[e.key.length === 1 ? e.key.toLowerCase() : e.key];
  if (e.key === 'Enter') {
    e.preventDefault();
    if (!cursor) board.setCursor(board.getCursor() ?? { row: 1, col: 1 });
    else if (state.mode === 'playing' && board.look(cursor.row, cursor.col)?.kind === 2) openPicker(cursor);
    return;
  }
  if (mark === undefined) return;
  e.preventDefault();
  if (!cursor) {
    board.setCursor({ row: 1, col: 1 });
    return;
  }
  if (state.mode !== 'playing' || board.look(cursor.row, cursor.col)?.kind !== 2) return;
  void place(cursor, mark);
}

function onPageKey(e: KeyboardEvent): void {
  if (!(e.ctrlKey || e.metaKey) || e.altKey) return;
  if (document.querySelector('dialog[open]')) return;
  const key = e.key.toLowerCase();
  let run: (() => void) | null = null;
  if (key === 'z' && !e.shiftKey) run = () => allowed('undo') && void simple('undo');
  else if (key === 'y' || (key === 'z' && e.shiftKey)) run = () => allowed('redo') && void simple('redo');
  else if (key === 'h') run = () => void hint();
  else if (key === 'g') run = () => void generate();
  if (run) {
    e.preventDefault();
    run();
  }
}

// --- Wiring.

function wire(): void {
  languageButton.addEventListener('click', () => {
    const next: Language = currentLanguage() === 'ja' ? 'en' : 'ja';
    storage.store('language', next);
    setLanguage(next);
    renderTexts();
  });
  paletteSelect.addEventListener('change', () => {
    palette = paletteOf(paletteSelect.value);
    storage.store('palette', palette.key);
    board.setPalette(palette);
  });
  zoom.addEventListener('input', () => board.zoomTo(Number(zoom.value)));
  board.onViewChange = () => {
    zoom.value = String(Math.round(board.zoom()));
  };
  fileInput.addEventListener('change', () => {
    const file = fileInput.files?.[0];
    fileInput.value = '';
    if (file) void guarded(() => openFile(file));
  });
  sampleSelect.addEventListener('change', () => {
    const name = sampleSelect.value;
    sampleSelect.value = '';
    if (!name) return;
    void guarded(async () => {
      const response = await fetch(`samples/${name}`);
      await openText(await response.text(), fileName(name));
    });
  });
  generateButton.addEventListener('click', () => void generate());
  startButton.addEventListener('click', () => void start());
  continueButton.addEventListener('click', () => void simple('resume').then(() => board.element.focus()));
  undoButton.addEventListener('click', () => void simple('undo'));
  redoButton.addEventListener('click', () => void simple('redo'));
  pauseButton.addEventListener('click', () => void simple('pause'));
  saveGameButton.addEventListener('click', () =>
    void guarded(async () => {
      download(await game.game('gameText'), `${puzzleName || 'Tembarilox'}_game.txt`);
      await take(await game.game('markSaved'));
    }),
  );
  savePuzzleButton.addEventListener('click', () => void guarded(async () => download(await game.game('puzzleText'), `${puzzleName || 'Tembarilox'}.txt`)));
  hintButton.addEventListener('click', () => void hint());
  solutionButton.addEventListener('click', () => void showSolution());
  linkButton.addEventListener('click', () => void copyLink());
  // The rules show while the button is held, by pointer or by key.
  const showRules = (on: boolean): void => {
    rulesPanel.hidden = !on;
  };
  rulesButton.addEventListener('pointerdown', () => showRules(true));
  rulesButton.addEventListener('pointerup', () => showRules(false));
  rulesButton.addEventListener('pointerleave', () => showRules(false));
  rulesButton.addEventListener('keydown', (e) => {
    if (e.key === ' ' || e.key === 'Enter') showRules(true);
  });
  rulesButton.addEventListener('keyup', () => showRules(false));
  rulesButton.addEventListener('blur', () => showRules(false));
  rulesButton.setAttribute('aria-controls', 'rules-text');
  exportRecordsButton.addEventListener('click', () => {
    const text = storage.load('records');
    if (!text) {
      status.textContent = t('noRecords');
      return;
    }
    download(text, 'RecTembarilox.txt');
  });
  importRecordsInput.addEventListener('change', () => {
    const file = importRecordsInput.files?.[0];
    importRecordsInput.value = '';
    if (!file) return;
    void guarded(async () => {
      const text = await file.text();
      // The engine reads it first: a file it refuses changes nothing.
      const update = await game.game('setRecordsText', text);
      if (update.state.recordsProblem) {
        await game.game('setRecordsText', storage.load('records'));
        throw new CallError(update.state.recordsProblem);
      }
      storage.store('records', text);
      const lines = text.split(/\r?\n/).filter((l) => l.trim()).length;
      status.textContent = t('recordsImported', lines);
      await take(await game.game('state').then((s) => ({ state: s, redraw: false, changed: [], events: [] })));
    });
  });
  board.element.addEventListener('keydown', onBoardKey);
  document.addEventListener('keydown', onPageKey);
  // Files dropped anywhere on the page open.
  let dropHint: HTMLElement | null = null;
  document.addEventListener('dragover', (e) => {
    if (!e.dataTransfer?.types.includes('Files')) return;
    e.preventDefault();
    if (!dropHint) {
      dropHint = el('div', { className: 'drop-hint', textContent: t('dropHere') });
      document.body.append(dropHint);
    }
  });
  const endDrag = (): void => {
    dropHint?.remove();
    dropHint = null;
  };
  document.addEventListener('dragleave', (e) => {
    if (!e.relatedTarget) endDrag();
  });
  document.addEventListener('drop', (e) => {
    endDrag();
    const file = e.dataTransfer?.files[0];
    if (!file) return;
    e.preventDefault();
    void guarded(() => openFile(file));
  });
  window.addEventListener('hashchange', () => void guarded(() => openLink(location.hash)));
  // A last copy when the tab goes away.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') keepRecovery().catch(() => {});
  });
}

// --- Start.

async function offerRecovery(): Promise<boolean> {
  const copy = storage.loadRecovery();
  if (!copy) {
    earlierCopy = false;
    return false;
  }
  const message = trn('tmb::RecoveryKeeper', '前回，保存しないまま終わったゲームがあります．\n\n%1　%n手　%2\n\n続きから始めますか ? ', copy.moves, copy.name || 'Tembarilox', clockText(copy.seconds).trim());
  const answer = await ask(tr('Dialogs', '警告'), message, [tr('tmb::RecoveryKeeper', '続ける'), tr('tmb::RecoveryKeeper', '捨てる'), tr('tmb::RecoveryKeeper', 'あとで')]);
  if (answer === 1) {
    earlierCopy = false;
    storage.storeRecovery(null);
    return false;
  }
  if (answer !== 0) return false;
  earlierCopy = false;
  await openText(copy.text, copy.name, false);
  await take(await game.game('markUnsaved'));
  return true;
}

async function startPage(): Promise<void> {
  setLanguage(preferredLanguage(storage.load('language')));
  wire();
  renderTexts();
  try {
    const ready = await game.ready();
    setCatalogue(ready.catalogue);
  } catch (e) {
    status.textContent = t('engineFailed', e instanceof Error ? e.message : String(e));
    return;
  }
  await guarded(async () => {
    await game.game('setRecordsText', storage.load('records'));
    // The page is the playing panel: chosen once, before anything is opened, so a
    // saved game opened later offers Continue as the window's playing panel does.
    await game.game('choosePanel', 1);
    const update = await game.game('loadSample');
    puzzleName = '';
    await take(update);
    board.flush();
    performance.mark('playable');
    app.dataset.ready = 'true';
  });
  renderTexts();
  const recovered = await offerRecovery().catch(() => false);
  if (!recovered && location.hash) await guarded(() => openLink(location.hash));
  app.dataset.started = 'true';
  // The worker for long work comes up while nothing happens, not when it is needed.
  setTimeout(() => taskClient(), 500);
}

if ('serviceWorker' in navigator && import.meta.env.PROD) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  });
}

void startPage();
