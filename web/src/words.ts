// The page's words for what the engine says: the core's messages from the engine's
// catalogue, the solver's answers, the clock and the cells in the window's own words.
import type { Catalogue, Message, SolverMessage } from '@engine';
import windowRules from '../generated/rules-lines.json';
import { currentLanguage, fill, tr } from './texts';

export const MW = 'tmb::MainWindow';
export const CC = 'tmb::CommandColumn';
export const ST = 'tmb::SolverTools';
export const KI = 'tmb::KeyboardInput';
export const GD = 'tmb::GenerateDialog';
export const RP = 'tmb::RulesPanel';

// Window texts of KI: the triangle names the window speaks for the cursor's cell, by mark.
export const kCellMarks: Record<number, string> = { 0: '空き', 1: '左上の縁', 2: '右下の縁', 3: '左下の縁', 4: '右上の縁', 5: '点' };
// Window texts of MW: the triangles a hint names.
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

// Window texts of 'core': the solver's techniques, easiest first.
const kTechniques = ['数字の数', '格子点', '二つ合わせ', '小さな範囲', '仮定の連鎖'];

function techniqueName(index: number): string {
  const name = kTechniques[index];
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
      return tr(MW, '赤いマス（%1 行 %2 列）の印は，正解と合いません．次の手を打つまで赤く示します．', n[0] ?? 0, n[1] ?? 0);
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

// The rules text is the window's, line by line (read from its rules panel at build
// time), but for what the page has no place for yet: the author's controls and the
// window's zoom bar and scroll bars.
// Window texts of RP: the lines left out.
const kRulesLeftOut = new Set([
  '    問題作成の操作',
  '(1) 変更したいマスをクリックして，条件の数を選択肢から選ぶ．',
  '(1) 左端にあるトラックバーの爪を移動すると，拡大縮小する。',
  '(2) 右端にあるスクロールバーの爪を移動すると，盤が上下に移動する。',
  '(3) 下端にあるスクロールバーの爪を移動すると，盤が左右に移動する。',
  '(4) 爪を端まで移動すると，盤の端が中央にくる。',
]);

export function rulesText(): string {
  const lines: string[] = [];
  for (const [spaces, source] of windowRules as [number, string][]) {
    if (kRulesLeftOut.has(source)) continue;
    // A section left out whole leaves one blank line, not two.
    if (!source && lines.length > 0 && lines[lines.length - 1] === '') continue;
    lines.push(source ? ' '.repeat(spaces) + tr(RP, source) : '');
  }
  return lines.join('\n');
}
