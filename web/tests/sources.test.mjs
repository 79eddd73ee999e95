// What the page reads from the window's sources at build time, and the check of its
// words: the real sources pass, and each kind of drift is caught and named.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import {
  checkTexts, ownBilingual, readPalettes, readRulesLines, readSources, readTranslations,
} from '../scripts/window-sources.mjs';

const web = resolve(fileURLToPath(new URL('.', import.meta.url)), '..');
const root = resolve(web, '..');

// A project root holding only the given files.
function fixtureRoot(files) {
  const dir = mkdtempSync(join(tmpdir(), 'tembarilox-sources-'));
  for (const [path, text] of Object.entries(files)) {
    mkdirSync(join(dir, path, '..'), { recursive: true });
    writeFileSync(join(dir, path), text);
  }
  return dir;
}

test("every window text the page asks for has the window's finished English", () => {
  const problems = checkTexts({
    translations: readTranslations(root),
    sources: readSources(join(web, 'src')),
    own: JSON.parse(readFileSync(join(web, 'src/own-texts.json'), 'utf8')),
    rulesLines: readRulesLines(root),
    bilingual: ownBilingual,
  });
  assert.deepEqual(problems, []);
});

test('the check names each key that would show Japanese on the English page', () => {
  const translations = {
    'tmb::MainWindow': {
      '解がありません．': { english: 'No solution.', finished: true },
      '一手戻る': { english: 'Undo', finished: false },
      '%n手': { english: ['%n move', '%n moves'], finished: true },
    },
    core: { 'やさしい': { english: 'Easy', finished: true } },
  };
  const cases = [
    { why: 'all present', code: "const MW = 'tmb::MainWindow';\ntr(MW, '解がありません．');", problems: [] },
    { why: 'mistyped', code: "const MW = 'tmb::MainWindow';\ntr(MW, '解がありません');", problems: ["a.ts:2: no window text tmb::MainWindow '解がありません'"] },
    { why: 'unfinished', code: "tr('tmb::MainWindow', '一手戻る');", problems: ["a.ts:1: the English of tmb::MainWindow '一手戻る' is not finished"] },
    { why: 'unknown context', code: "tr('tmb::Main', '解がありません．');", problems: ["a.ts:1: no context tmb::Main in the window's translations (key '解がありません．')"] },
    { why: 'context not a constant', code: "tr(XX, '解がありません．');", problems: ["a.ts:1: the context XX of '解がありません．' is not a known constant"] },
    { why: 'plural forms', code: "trn('tmb::MainWindow', '%n手', 2);", problems: [] },
    { why: 'plural forms by tr', code: "tr('tmb::MainWindow', '%n手', 2);", problems: ["a.ts:1: tmb::MainWindow '%n手' has plural forms: use trn()"] },
    { why: 'no plural forms by trn', code: "trn('tmb::MainWindow', '解がありません．', 2);", problems: ["a.ts:1: tmb::MainWindow '解がありません．' has no plural forms: use tr()"] },
    {
      why: 'marked table',
      code: "// Window texts of 'core': names.\nconst k = ['やさしい', 'ふつう', 'plain'];\n",
      problems: ["a.ts:1: no window text core 'ふつう'"],
    },
  ];
  for (const c of cases) {
    assert.deepEqual(checkTexts({ translations, sources: { 'a.ts': c.code }, own: {} }), c.problems, c.why);
  }
  assert.deepEqual(
    checkTexts({ translations, sources: {}, own: {}, rulesLines: [[0, ''], [6, '一手戻る']], rulesContext: 'tmb::MainWindow' }),
    ["rules: the English of tmb::MainWindow '一手戻る' is not finished"],
  );
  assert.deepEqual(
    checkTexts({
      translations, sources: {}, bilingual: ['both'],
      own: { fine: { ja: '見本', en: 'Samples' }, both: { ja: '言語', en: 'Language / 言語' }, half: { ja: '見本' }, mixed: { ja: '見本', en: 'Samples 見本' } },
    }),
    ['own text half: no English', "own text mixed: Japanese in its English 'Samples 見本'"],
  );
});

test("the palettes are read from the window's header, named colours and Rgb() alike", () => {
  const dir = fixtureRoot({
    'drawing/Colour.h': 'constexpr Colour clBlack = Rgb(0, 0, 0);\nconstexpr Colour clRed = Rgb(255, 0, 0);\n',
    'view/Palette.h': `struct Palette {
  std::string_view key;  // how it is remembered
  Colour background;
  Colour line;
  std::array<Colour, 2> clue;
  bool markMetClues;
};
inline constexpr std::array<Palette, 2> kPalettes{{
    {"one", clRed, Rgb(1, 2, 3), {clBlack, Rgb(4, 5, 6)}, false},
    // the second
    {"two", Rgb(7, 8, 9), clBlack, {clRed, clRed}, true},
}};`,
  });
  try {
    assert.deepEqual(readPalettes(dir), [
      { key: 'one', background: 'rgb(255,0,0)', line: 'rgb(1,2,3)', clue: ['rgb(0,0,0)', 'rgb(4,5,6)'], markMetClues: false },
      { key: 'two', background: 'rgb(7,8,9)', line: 'rgb(0,0,0)', clue: ['rgb(255,0,0)', 'rgb(255,0,0)'], markMetClues: true },
    ]);
    // A colour too few or one of a name it doesn't know stops the build, naming the file.
    for (const entry of ['{"one", clRed, {clBlack, Rgb(4, 5, 6)}, false}', '{"one", clRed, clGrey, {clBlack, clBlack}, false}']) {
      const header = readFileSync(join(dir, 'view/Palette.h'), 'utf8').replace(/\{"one".*false\}/, entry);
      writeFileSync(join(dir, 'view/Palette.h'), header);
      assert.throws(() => readPalettes(dir), /view\/Palette\.h: /);
    }
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  const real = readPalettes(root);
  assert.deepEqual(real.map((p) => p.key), ['default', 'colourblind', 'contrast']);
  for (const p of real) assert.equal(p.clue.length, 6);
});

test("the rules' lines come from the window's rules panel with their indents and blanks", () => {
  const dir = fixtureRoot({
    'window/RulesPanel.cpp': `QStringList RulesPanel::RulesText() {
  const QString six = QStringLiteral("      ");
  QStringList lines;
  lines << QString() << tr("    見出し")
        << six +
               tr("(1) 一行目．\\"引用\\"")
        << QString() << tr("          （字下げ）");
  for (int i = 27; i <= 30; ++i) lines << QString();
  return lines;
}`,
  });
  try {
    assert.deepEqual(readRulesLines(dir), [[0, ''], [0, '    見出し'], [6, '(1) 一行目．"引用"'], [0, ''], [0, '          （字下げ）']]);
    writeFileSync(join(dir, 'window/RulesPanel.cpp'), 'QStringList RulesPanel::Lines() {}');
    assert.throws(() => readRulesLines(dir), /RulesPanel\.cpp: no RulesText/);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
