// The page's words for what the engine says: the core's messages from the engine's
// catalogue, the solver's answers, the clock and the cells in the window's own words.
import type { Catalogue, Message, SolverMessage } from '@engine';
import { currentLanguage, fill, tr } from './texts';

export const MW = 'tmb::MainWindow';
export const CC = 'tmb::CommandColumn';
export const ST = 'tmb::SolverTools';
export const KI = 'tmb::KeyboardInput';
export const GD = 'tmb::GenerateDialog';

// The triangle names the window speaks for the cursor's cell, by mark.
export const kCellMarks: Record<number, string> = { 0: '空き', 1: '左上の縁', 2: '右下の縁', 3: '左下の縁', 4: '右上の縁', 5: '点' };
export const kHintMarks: Record<number, string> = { 1: '左上の縁', 2: '右下の縁', 3: '左下の縁', 4: '右上の縁' };

let catalogue: Catalogue = {};

export function setCatalogue(words: Catalogue): void {
  catalogue = words;
}

export function say(message: Message): string {
  const entry = catalogue[message.id];
  const lang = currentLanguage();
  const args = message.args.map((a) => (typeof a === 'string' ? a : say(a)));
  if (!entry) return [message.id, ...args].join(' ');
  return fill(entry[lang], ...args);
}

export function clockText(seconds: number): string {
  const m = String(Math.floor(seconds / 60)).padStart(4, ' ');
  const s = String(seconds % 60).padStart(2, ' ');
  return say({ id: 'Clock', args: [m, s] });
}

function techniqueName(index: number): string {
  const names = ['数字の数', '格子点', '二つ合わせ', '小さな範囲', '仮定の連鎖'];
  const name = names[index];
  return name ? tr('core', name) : '';
}

// The window's words for a solver's answer.
export function solverText(message: SolverMessage): string {
  const n = message.numbers;
  switch (message.id) {
    case 'Unique':
      return tr(MW, '解はひとつだけです．');
    case 'Several':
      return tr(MW, '解が複数あります．枠で囲んだマスで解が分かれます．');
    case 'NoSolution':
      return tr(MW, '解がありません．');
    case 'NoSolutionClues':
      return tr(MW, '解がありません．枠で囲んだ数字だけで，もう解がなくなります．');
    case 'NoSolutionLayout':
      return tr(MW, '解がありません．数字がなくても，黒マスの並びだけで解がなくなります．');
    case 'SeveralToPlay':
      return tr(MW, 'この問題は解が複数あるので，ヒントを出せません．');
    case 'NoSolutionToPlay':
      return tr(MW, 'この問題には解がありません．');
    case 'WrongMark':
      return tr('tmb::RecoveryKeeper', '赤いマス（%1 行 %2 列）の印は，正解と合いません．次の手を打つまで赤く示します．', n[0] ?? 0, n[1] ?? 0);
    case 'Move': {
      const technique = n[3] ?? -1;
      const hardest = n[4] ?? -1;
      let note = '';
      if (technique >= 0) {
        note =
          hardest > technique
            ? tr(MW, '（技：%1，その前に%2）', techniqueName(technique), techniqueName(hardest))
            : tr(MW, '（技：%1）', techniqueName(technique));
      }
      return tr(MW, '枠のマス（%1 行 %2 列）には，%3が入ります．%4', n[0] ?? 0, n[1] ?? 0, tr(MW, kHintMarks[n[2] ?? 0] ?? ''), note);
    }
    case 'NothingToHint':
      return tr(MW, 'ヒントはありません．縁はもう全部そろっています．');
    default:
      return tr(MW, '時間内に調べ終わりませんでした．');
  }
}

const kRulesLines: [number, string][] = [
  [0, ''],
  [4, 'Vantoroパズル　Tembarilox'],
  [6, '(1) いくつかの白マスに三角の縁（マスの半分の三角形）を置く．'],
  [6, '(2) 縁はマスの左上，左下，右上，右下の三角の４種類がある．'],
  [6, '(3) 黒マスに書いてある数は，まわりの４マスのうち縁が置かれるマスの個数である．'],
  [6, '(4) 数が書いてない黒マスのまわりにはいくつあるかわからない．'],
  [6, '(5) 縁の斜辺で囲まれた内部が（斜めの）長方形になるようにする．'],
  [6, '(6) また， 外部に残った白マスのかたまりも（直立の）長方形になるようにする．'],
  [10, '（たとえば凸のような形になってはいけない）'],
  [6, '(7) 縁を置けず，直立の長方形の一部になるマスには・を書くと考えやすい．'],
  [6, '(8) 正方形も長方形に含まれる．'],
  [0, ''],
  [4, 'パズル実行時の操作'],
  [6, '(1) 変更したいマスを左クリックして，４種類の縁を選択する．'],
  [6, '(2) 右クリックすると・になる．'],
  [0, ''],
  [4, '画面の操作'],
  [6, '(5) CTRLキーを押しながらドラッグしても移動で切る．'],
  [6, '(6) 矢印キーでも移動できる．'],
];

export function rulesText(): string {
  return kRulesLines
    .map(([spaces, line]) => {
      if (!line) return '';
      const source = ' '.repeat(spaces) + line;
      return tr('tmb::RulesPanel', source) !== source ? tr('tmb::RulesPanel', source) : ' '.repeat(spaces) + tr('tmb::RulesPanel', line);
    })
    .join('\n');
}

