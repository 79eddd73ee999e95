// The engine's API over Emscripten's glue (engine.d.ts declares it, README.md tells
// each call). Every call of the module answers one JSON text, {"ok": value} or
// {"error": message}; here it becomes the value, or an EngineError carrying the message.
import createTembariloxEngine from "./tembarilox-engine.mjs";

export class EngineError extends Error {
  constructor(error) {
    super(error.id);
    this.name = "EngineError";
    this.error = error;
  }
}

export function formatMessage(catalogue, message, language) {
  const entry = catalogue[message.id];
  if (!entry) return message.id;
  const words = language === "en" ? entry.en : entry.ja;
  const args = message.args.map((arg) =>
    typeof arg === "string" ? arg : formatMessage(catalogue, arg, language),
  );
  // Every placeholder at once, so an argument holding "%1" stays as it is.
  return words.replace(/%(\d)/g, (whole, digit) => {
    const i = Number(digit) - 1;
    return i >= 0 && i < args.length ? args[i] : whole;
  });
}

function answer(text) {
  const reply = JSON.parse(text);
  if ("error" in reply) throw new EngineError(reply.error);
  return reply.ok;
}

// The page's Puzzle as the module takes it: one letter per cell.
function cellLetters(puzzle) {
  return puzzle.cells.map((c) => (c === 255 ? "." : String(c))).join("");
}

export async function createEngine(options = {}) {
  const settings = {};
  if (options.wasmBinary) settings.wasmBinary = options.wasmBinary;
  if (options.locateFile) settings.locateFile = options.locateFile;
  const m = await createTembariloxEngine(settings);
  const game = {
    load: (text, name = "") => answer(m.gameLoad(text, name)),
    loadSample: () => answer(m.gameLoadSample()),
    start: (confirmed) => answer(m.gameStart(Boolean(confirmed))),
    pause: () => answer(m.gamePause()),
    resume: () => answer(m.gameResume()),
    tick: () => answer(m.gameTick()),
    place: (row, col, mark) => answer(m.gamePlace(row, col, mark)),
    undo: () => answer(m.gameUndo()),
    redo: () => answer(m.gameRedo()),
    check: () => answer(m.gameCheck()),
    hint: (timeoutMs = 5000) => answer(m.gameHint(timeoutMs)),
    showSolution: (timeoutMs = 10000) => answer(m.gameShowSolution(timeoutMs)),
    choosePanel: (index) => answer(m.gameChoosePanel(index)),
    setClue: (row, col, value) => answer(m.gameSetClue(row, col, value)),
    newBoard: (rows, cols) => answer(m.gameNewBoard(rows, cols)),
    state: () => answer(m.gameState()),
    board: () => answer(m.gameBoard()),
    cell: (row, col) => answer(m.gameCell(row, col)),
    puzzleText: () => answer(m.gamePuzzleText()),
    gameText: () => answer(m.gameGameText()),
    markSaved: () => answer(m.gameMarkSaved()),
    markUnsaved: () => answer(m.gameMarkUnsaved()),
    setRecordsText: (text) => answer(m.gameSetRecordsText(text ?? "", text !== null && text !== undefined)),
    recordsText: () => answer(m.gameRecordsText()),
  };
  return {
    version: answer(m.version()),
    messageCatalogue: () => answer(m.messageCatalogue()),
    techniques: () => answer(m.techniques()),
    parsePuzzle: (text, withMoves) => answer(m.parsePuzzle(text, Boolean(withMoves))),
    formatPuzzle: (puzzle) => answer(m.formatPuzzle(puzzle.rows, puzzle.cols, cellLetters(puzzle))),
    solve: (text, { limit = 2, timeoutMs = 10000 } = {}) => answer(m.solve(text, limit, timeoutMs)),
    grade: (text, timeoutMs = 10000) => answer(m.grade(text, timeoutMs)),
    generate: (r) =>
      answer(
        m.generate(
          r.rows,
          r.cols,
          r.seedHigh >>> 0,
          r.seedLow >>> 0,
          r.difficulty ?? "",
          r.symmetry ?? "none",
          r.timeoutMs ?? 0,
        ),
      ),
    authorStatus: (text, timeoutMs = 2000) => answer(m.authorStatus(text, timeoutMs)),
    suggest: (text, timeoutMs = 2000) => answer(m.suggest(text, timeoutMs)),
    encodeLink: (text) => answer(m.encodeLink(text)),
    encodeRecipe: (r) =>
      answer(
        m.encodeRecipe(r.rows, r.cols, r.difficulty ?? "", r.symmetry ?? "none", r.seedHigh >>> 0, r.seedLow >>> 0),
      ),
    decodeLink: (link) => answer(m.decodeLink(link)),
    layout: (rows, cols) => answer(m.layout(rows, cols)),
    game,
  };
}
