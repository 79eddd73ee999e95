// The page's words. Where the page shows a control the window has, it takes the
// window's own texts: the Japanese source and the English translation from the window's
// translation file, turned into data at build time. The page's own controls (links,
// samples, storage) have their words in the table below, in both languages. The core's
// messages come from the engine's catalogue, by identifier.
import windowTexts from '../generated/window-texts.json';

export type Language = 'ja' | 'en';

const english: Record<string, Record<string, string>> = windowTexts;

let language: Language = 'ja';

export function currentLanguage(): Language {
  return language;
}

export function setLanguage(next: Language): void {
  language = next;
  document.documentElement.lang = next;
}

// The browser's language chooses unless the player chose: Japanese for ja, English
// for any other.
export function preferredLanguage(stored: string | null): Language {
  if (stored === 'ja' || stored === 'en') return stored;
  const wanted = navigator.languages?.length ? navigator.languages[0] : navigator.language;
  return (wanted ?? '').toLowerCase().startsWith('ja') ? 'ja' : 'en';
}

// Replaces %1, %2, ... as Qt's arg() does.
export function fill(text: string, ...args: (string | number)[]): string {
  return text.replace(/%(\d)/g, (whole, n: string) => {
    const value = args[Number(n) - 1];
    return value === undefined ? whole : String(value);
  });
}

// A window text by its Qt context and Japanese source.
export function tr(context: string, source: string, ...args: (string | number)[]): string {
  const text = language === 'ja' ? source : (english[context]?.[source] ?? source);
  return fill(text, ...args);
}

// The page's own texts: [Japanese, English].
const own = {
  appTitle: ['Tembarilox', 'Tembarilox'],
  samples: ['見本', 'Samples'],
  openFile: ['ファイルを開く', 'Open a file'],
  dropHere: ['ここに問題か保存したゲームのファイルを落とすと開きます', 'Drop a puzzle or saved game file here to open it'],
  savePuzzle: ['問題を保存', 'Save puzzle'],
  copyLink: ['リンクをコピー', 'Copy link'],
  linkCopied: ['この問題へのリンクをコピーしました．', 'A link to this puzzle was copied.'],
  linkShown: ['この問題へのリンク：', 'A link to this puzzle:'],
  linkBad: ['リンクを読めませんでした．いまの問題はそのままです：%1', 'The link could not be read; the puzzle on the board stays: %1'],
  linkOpened: ['リンクの問題を開きました．', 'The puzzle of the link is open.'],
  language: ['言語 / Language', 'Language / 言語'],
  palette: ['配色', 'Colours'],
  paletteDefault: ['標準', 'Default'],
  paletteColourblind: ['色覚に配慮', 'Colour-blind safe'],
  paletteContrast: ['高コントラスト', 'High contrast'],
  zoom: ['拡大・縮小', 'Zoom'],
  records: ['最高記録', 'Best times'],
  exportRecords: ['記録を書き出す', 'Export best times'],
  importRecords: ['記録を読み込む', 'Import best times'],
  recordsImported: ['最高記録を読み込みました（%1 問）．', 'Best times imported (%1 puzzles).'],
  noRecords: ['まだ記録はありません．', 'No best times yet.'],
  bestTime: ['最高記録 %1', 'Best time %1'],
  cancel: ['キャンセル', 'Cancel'],
  working: ['作業中…', 'Working…'],
  cancelled: ['取りやめました．', 'Cancelled.'],
  engineFailed: ['エンジンを読み込めませんでした：%1', 'The engine could not be loaded: %1'],
  loading: ['読み込み中…', 'Loading…'],
  seed: ['番号', 'Number'],
  yes: ['はい', 'Yes'],
  ok: ['OK', 'OK'],
  offlineReady: ['オフラインでも使えます．', 'Ready to work offline.'],
  board: ['盤面', 'Board'],
  trianglePicker: ['縁を選ぶ', 'Choose a triangle'],
  commands: ['コマンド', 'Commands'],
  status: ['状況', 'Status'],
  moreCommands: ['そのほか', 'More'],
  keysHelp: ['Enter: カーソル，矢印: 移動，Q E Z C: 縁，Space: 点，Backspace: 消す，Ctrl+Z: 一手戻る，Ctrl+Y: やり直す，Ctrl+H: ヒント',
    'Enter: cursor, arrows: move, Q E Z C: triangles, Space: dot, Backspace: clear, Ctrl+Z: undo, Ctrl+Y: redo, Ctrl+H: hint'],
  solutionShown: ['解答を表示しました．', 'The solution is on the board.'],
  saved: ['%1 をダウンロードしました．', '%1 was downloaded.'],
  difficultyEasy: ['やさしい', 'Easy'],
  difficultyMedium: ['ふつう', 'Medium'],
  difficultyHard: ['むずかしい', 'Hard'],
} as const satisfies Record<string, readonly [string, string]>;

export type OwnText = keyof typeof own;

export function t(key: OwnText, ...args: (string | number)[]): string {
  const pair = own[key];
  return fill(language === 'ja' ? pair[0] : pair[1], ...args);
}
