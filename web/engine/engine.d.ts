// The engine of Tembarilox compiled to WebAssembly, as the page and its worker see it.
// Every call is synchronous and runs on the caller's thread: call it from a Web
// Worker. Data crosses as plain objects (structured-clone safe, so they post between
// worker and page unchanged). See README.md beside this file for each call.

/** One argument of a message: a text shown as it is, or a message of its own. */
export type MessageArg = string | Message;

/** Everything the engine tells the user: an identifier of the catalogue and its
 *  arguments, in the order of the placeholders %1, %2, ... */
export interface Message {
  id: string;
  args: MessageArg[];
}

/** The catalogue: per identifier its words in Japanese and English, %1... unfilled. */
export type Catalogue = Record<string, { ja: string; en: string }>;
export type Language = "ja" | "en";

/** Every failure of a call: the engine's message, to be worded from the catalogue. */
export declare class EngineError extends Error {
  readonly error: Message;
  constructor(error: Message);
}

/** The message put together in the language, as the window does it. */
export declare function formatMessage(
  catalogue: Catalogue,
  message: Message,
  language: Language,
): string;

export interface EngineOptions {
  /** The .wasm file's bytes (required under Node 18+, optional in a browser). */
  wasmBinary?: ArrayBuffer | Uint8Array;
  /** Where the glue finds tembarilox-engine.wasm (browser); default beside the glue. */
  locateFile?: (path: string, prefix: string) => string;
}

export declare function createEngine(options?: EngineOptions): Promise<Engine>;

// ---------------------------------------------------------------------------
// Values

/** Marks of a white cell: 0 none, 1 left-top, 2 right-bottom, 3 left-bottom,
 *  4 right-top triangle, 5 dot. 6 (wall) is what black cells hold in a solution. */
export type MarkCode = 0 | 1 | 2 | 3 | 4 | 5 | 6;
export type Difficulty = "easy" | "medium" | "hard";
export type Symmetry = "none" | "rot2" | "rot4" | "mirror";
export type TechniqueName = "clue count" | "grid point" | "pair" | "small area" | "what-if";

/** A puzzle: per cell row by row, 255 white, 0..4 a clue, 5 black without number. */
export interface Puzzle {
  rows: number;
  cols: number;
  cells: number[];
}

export interface SavedMove {
  line: number;
  row: number;
  col: number;
  mark: number;
}

export interface ParsedText {
  puzzle: Puzzle;
  hasMoves: boolean;
  seconds: number;
  helped: boolean;
  moves: SavedMove[];
  warnings: Message[];
}

/** The solver's answers, as the tool and the window say them. numbers as listed in
 *  README.md per id; reason: English words for WrongMark and Move. */
export interface SolverMessage {
  id:
    | "Unique"
    | "Several"
    | "NoSolution"
    | "NoSolutionClues"
    | "NoSolutionLayout"
    | "Undecided"
    | "SeveralToPlay"
    | "NoSolutionToPlay"
    | "WrongMark"
    | "Move"
    | "NothingToHint";
  numbers: number[];
  reason: string;
}

export type SolutionCount = "none" | "unique" | "multiple" | "unknown";

export interface SolveAnswer {
  count: SolutionCount;
  /** Per interior cell row by row: 0 or a triangle in white cells, 6 in black ones. */
  solutions: number[][];
  message: SolverMessage;
}

export interface Grade {
  /** No white cell: nothing to grade ("grade trivial" of the tool). */
  trivial: boolean;
  count: SolutionCount;
  /** Hardest technique's level (1..4), or 0 when the techniques alone don't finish. */
  level: number;
  search: boolean;
  difficulty: Difficulty | null;
  /** Deductions per technique, in the order of TechniqueName above. */
  deductions: { technique: TechniqueName; count: number }[];
  /** The solver's verdict (Check), for a puzzle that is not unique. */
  message: SolverMessage;
}

export interface GenerateRequest {
  rows: number;
  cols: number;
  /** The 64-bit seed as two 32-bit halves (unsigned). */
  seedHigh: number;
  seedLow: number;
  difficulty?: Difficulty | null;
  symmetry?: Symmetry;
  timeoutMs?: number;
}

export interface Generated {
  finished: boolean;
  exhausted: boolean;
  /** The puzzle's text as the window saves it (CR LF lines). */
  text: string;
  puzzle: Puzzle;
  solution: number[];
}

export interface AuthorStatus {
  uniqueness: "none" | "unique" | "several" | "undecided";
  differences: [number, number][];
  clueSet: [number, number][];
  clueSetFound: boolean;
  level: number;
  difficulty: Difficulty | null;
  hardest: TechniqueName | null;
  hardestRow: number;
  hardestCol: number;
  message: SolverMessage;
}

export interface Suggestion {
  kind: "unique" | "none" | "undecided" | "clue" | "newBlack";
  row: number;
  col: number;
  clue: number;
  other: number;
  reason: string;
}

export interface Recipe {
  rows: number;
  cols: number;
  difficulty: Difficulty | null;
  symmetry: Symmetry;
  seedHigh: number;
  seedLow: number;
}

export type LinkContent =
  /** name: the name its best time is kept under (the window's for the same link). */
  | { kind: "puzzle"; text: string; puzzle: Puzzle; name: string }
  | { kind: "recipe"; recipe: Recipe };

export interface Box {
  left: number;
  top: number;
  right: number;
  bottom: number;
}
export interface Point {
  x: number;
  y: number;
}

/** The board's geometry in board units (cell side 2, centred on the origin, y down):
 *  the same numbers the screen and paper draw from. */
export interface BoardGeometry {
  rows: number;
  cols: number;
  cellSide: number;
  frame: Box;
  /** x of the vertical line left of column j + 1 (0..cols). */
  lineX: number[];
  /** y of the horizontal line above row i + 1 (0..rows). */
  lineY: number[];
  /** For marks 1..4: the triangle's three corners as offsets from its cell box's
   *  left-top corner (the corner the mark names first, then the long side's ends). */
  triangles: Record<1 | 2 | 3 | 4, [Point, Point, Point]>;
}

// ---------------------------------------------------------------------------
// The game

export type Phase = "startUp" | "gameLoaded" | "editing" | "playPanel" | "running" | "paused" | "solved";
export type Mode = "idle" | "editing" | "playing";
export type CommandName =
  | "openPuzzle" | "newPuzzle" | "savePuzzle" | "start" | "undo" | "pause" | "continue"
  | "saveGame" | "openGame" | "checkPuzzle" | "generate" | "redo" | "hint" | "showSolution"
  | "print" | "export" | "placeMark" | "setClue" | "takeSuggestion" | "removeSpareClues";

export interface GameState {
  rows: number;
  cols: number;
  phase: Phase;
  mode: Mode;
  moves: number;
  canUndo: boolean;
  canRedo: boolean;
  seconds: number;
  clockRunning: boolean;
  helped: boolean;
  modified: boolean;
  /** The puzzle's short name, under which its best time is kept. */
  name: string;
  /** Best time in seconds, or null when none is kept. */
  bestTime: number | null;
  recordsProblem: Message | null;
  /** Per command: null when it may run now, else why not. */
  refusals: Record<CommandName, Message | null>;
}

/** What the session asked of its host during a call, in order. */
export type HostEvent =
  | { kind: "message"; message: Message }
  | { kind: "wrongCell"; row: number; col: number; message: Message }
  | { kind: "confirm"; message: Message; answer: boolean };

export interface Update {
  state: GameState;
  /** Redraw every cell (a load, Start). */
  redraw: boolean;
  /** Cells to redraw otherwise, as [row, col] pairs, each once. */
  changed: [number, number][];
  events: HostEvent[];
}

export interface MoveUpdate extends Update {
  made: boolean;
  /** Why the move was not made (null when it was, or when the mark was already there). */
  refusal: Message | null;
  verdict: "incomplete" | "wrong" | "solved";
}

export interface CellView {
  /** 0 border, 1 black, 2 white. */
  kind: number;
  mark: number;
  /** 0..4, or 5 without number. */
  clue: number;
  /** A triangle of a closed chain or inside one; a black cell whose clue is met. */
  settled: boolean;
}

export interface BoardView {
  rows: number;
  cols: number;
  /** Per interior cell, row by row; each array rows * cols long. */
  kind: number[];
  mark: number[];
  clue: number[];
  settled: number[];
}

export interface HintAnswer extends Update {
  kind: "wrong" | "move" | "none" | "noSolution" | "unknown";
  row: number;
  col: number;
  mark: number;
  technique: TechniqueName | null;
  hardest: TechniqueName | null;
  reason: string;
  several: boolean;
  message: SolverMessage;
}

export interface Game {
  /** A puzzle or saved game (moves replayed); name: the file's name, for records. */
  load(text: string, name?: string): Update & { notes: Message[] };
  loadSample(): Update;
  /** Start a new game; when moves would be lost and confirmed is false, nothing
   *  happens and events holds the question (answer false). */
  start(confirmed: boolean): Update;
  pause(): Update;
  resume(): Update;
  tick(): Update;
  place(row: number, col: number, mark: number): MoveUpdate;
  undo(): Update;
  redo(): Update;
  check(): Update & { verdict: "incomplete" | "wrong" | "solved"; row: number; col: number };
  hint(timeoutMs?: number): HintAnswer;
  showSolution(timeoutMs?: number): Update & { message: SolverMessage; shown: boolean };
  choosePanel(index: 0 | 1): Update;
  setClue(row: number, col: number, value: number): Update;
  newBoard(rows: number, cols: number): Update;
  state(): GameState;
  board(): BoardView;
  cell(row: number, col: number): CellView;
  /** The texts the window saves: the puzzle alone, or the game with its moves. */
  puzzleText(): string;
  gameText(): string;
  /** The page saved the game: no unsaved work any more. */
  markSaved(): Update;
  markUnsaved(): Update;
  /** The records file's text the page keeps (null: none yet), read before a load. */
  setRecordsText(text: string | null): Update;
  recordsText(): string | null;
}

export interface Engine {
  version: string;
  messageCatalogue(): Catalogue;
  techniques(): { name: TechniqueName; level: number; japanese: string; sentence: string }[];
  parsePuzzle(text: string, withMoves: boolean): ParsedText;
  formatPuzzle(puzzle: Puzzle): string;
  solve(text: string, options?: { limit?: number; timeoutMs?: number }): SolveAnswer;
  grade(text: string, timeoutMs?: number): Grade;
  generate(request: GenerateRequest): Generated;
  authorStatus(text: string, timeoutMs?: number): AuthorStatus;
  suggest(text: string, timeoutMs?: number): Suggestion;
  encodeLink(text: string): string;
  encodeRecipe(recipe: Recipe): string;
  decodeLink(link: string): LinkContent;
  layout(rows: number, cols: number): BoardGeometry;
  game: Game;
}
