// The generator's dialog, as the window's: size, number, difficulty and symmetry.
import type { Difficulty, Recipe, Symmetry } from '@engine';
import { el } from './dom';
import { GD, say } from './words';
import { tr } from './texts';

// Window texts of 'BoardSizes': the window's four sizes, with the start of the names of
// their puzzles.
export const kSizes = [
  { rows: 10, cols: 10, caption: '小　　10×10', prefix: 'Tembarilox' },
  { rows: 17, cols: 17, caption: '中　　17×17', prefix: 'TembariloxG' },
  { rows: 31, cols: 45, caption: '大　　31×45', prefix: 'TembariloxH' },
  { rows: 50, cols: 64, caption: '特大　50×64', prefix: 'TembariloxS' },
] as const;

// A 64-bit seed typed as a decimal number, in two 32-bit halves.
export function seedHalves(text: string): { seedHigh: number; seedLow: number } | null {
  if (!/^\d{1,20}$/.test(text.trim())) return null;
  const seed = BigInt(text.trim());
  if (seed >= 1n << 64n) return null;
  return { seedHigh: Number(seed >> 32n), seedLow: Number(seed & 0xffffffffn) };
}

export function seedText(r: { seedHigh: number; seedLow: number }): string {
  return ((BigInt(r.seedHigh) << 32n) | BigInt(r.seedLow)).toString();
}

export function generateDialog(): Promise<Recipe | null> {
  const d = el('dialog', { id: 'generate-dialog' });
  d.setAttribute('aria-labelledby', 'generate-title');
  const form = el('form', { method: 'dialog' });
  const sizes = el('fieldset', {}, el('legend', { textContent: tr(GD, 'サイズ') }));
  kSizes.forEach((s, i) => {
    const input = el('input', { type: 'radio', name: 'size', value: String(i), checked: i === 0 });
    sizes.append(el('label', {}, input, ` ${tr('BoardSizes', s.caption)}`));
  });
  const seed = el('input', { type: 'text', id: 'seed', inputMode: 'numeric', value: String(Math.floor(Math.random() * 1e9)), title: tr(GD, '同じサイズと番号からは同じ問題ができます') });
  const difficulty = el('select', { id: 'difficulty', title: tr(GD, 'やさしい・ふつう・むずかしいは，推理だけで解けて，その難しさの技が要る問題です') });
  difficulty.append(
    el('option', { value: '', textContent: tr(GD, '指定なし') }),
    el('option', { value: 'easy', textContent: tr('core', 'やさしい') }),
    el('option', { value: 'medium', textContent: tr('core', 'ふつう') }),
    el('option', { value: 'hard', textContent: tr('core', 'むずかしい') }),
  );
  const symmetry = el('select', { id: 'symmetry', title: tr(GD, '黒マスの並びの対称です．90度回転は正方形の盤だけで選べます') });
  symmetry.append(
    el('option', { value: 'none', textContent: tr(GD, 'なし') }),
    el('option', { value: 'rot2', textContent: tr(GD, '点対称（半回転）') }),
    el('option', { value: 'rot4', textContent: tr(GD, '90度回転') }),
    el('option', { value: 'mirror', textContent: tr(GD, '左右対称') }),
  );
  // A quarter turn only for square boards, as the window offers it.
  const squareOnly = (): void => {
    const size = kSizes[Number((form.elements.namedItem('size') as RadioNodeList).value)] ?? kSizes[0];
    const rot4 = symmetry.querySelector<HTMLOptionElement>('option[value="rot4"]')!;
    rot4.disabled = size.rows !== size.cols;
    if (rot4.disabled && symmetry.value === 'rot4') symmetry.value = 'none';
  };
  sizes.addEventListener('change', squareOnly);
  const ok = el('button', { type: 'submit', value: 'ok', textContent: tr(GD, '作成'), id: 'generate-ok' });
  const cancel = el('button', { type: 'submit', value: 'cancel', textContent: tr(GD, 'キャンセル') });
  form.append(
    el('h2', { id: 'generate-title', textContent: tr(GD, '自動作成') }),
    sizes,
    el('label', {}, `${tr(GD, '番号')} `, seed),
    el('label', {}, `${tr(GD, '難しさ')} `, difficulty),
    el('label', {}, `${tr(GD, '対称')} `, symmetry),
    el('div', { className: 'buttons' }, ok, cancel),
  );
  d.append(form);
  document.body.append(d);
  return new Promise((resolve) => {
    form.addEventListener('submit', (e) => {
      const submitter = (e as SubmitEvent).submitter as HTMLButtonElement | null;
      if (submitter?.value !== 'ok') return;
      const halves = seedHalves(seed.value);
      if (!halves) {
        e.preventDefault();
        seed.setCustomValidity(say({ id: 'NotAnInteger', args: [seed.value] }));
        seed.reportValidity();
      }
    });
    seed.addEventListener('input', () => seed.setCustomValidity(''));
    d.addEventListener('close', () => {
      d.remove();
      if (d.returnValue !== 'ok') {
        resolve(null);
        return;
      }
      const size = kSizes[Number((form.elements.namedItem('size') as RadioNodeList).value)] ?? kSizes[0];
      const halves = seedHalves(seed.value)!;
      resolve({
        rows: size.rows,
        cols: size.cols,
        difficulty: (difficulty.value || null) as Difficulty | null,
        symmetry: symmetry.value as Symmetry,
        ...halves,
      });
    });
    d.showModal();
    seed.focus();
  });
}

