// Everything the page takes from the rest of the project, made before the bundler runs:
// the window's English texts (from its Qt translation file, keyed by context and the
// Japanese source), its palettes and rules text, the list of sample puzzles, and the
// static files (samples, icons). The page's words are checked against the window's
// translations first: a key it lacks stops the build, named.
// Written to web/generated/ (texts for the bundle) and web/generated/public/ (copied
// as they are into the site).
import { spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync, mkdirSync, readdirSync, copyFileSync, rmSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { checkTexts, ownBilingual, readPalettes, readRulesLines, readSources, readTranslations, windowEnglish } from './window-sources.mjs';

const web = join(dirname(fileURLToPath(import.meta.url)), '..');
const root = join(web, '..');
const out = join(web, 'generated');
const pub = join(out, 'public');
rmSync(out, { recursive: true, force: true });
mkdirSync(join(pub, 'samples'), { recursive: true });
mkdirSync(join(pub, 'icons'), { recursive: true });

// The window's texts, palettes and rules, read from its own sources.
const translations = readTranslations(root);
const texts = windowEnglish(translations);
writeFileSync(join(out, 'window-texts.json'), JSON.stringify(texts));
const palettes = readPalettes(root);
writeFileSync(join(out, 'palettes.json'), JSON.stringify(palettes));
const rulesLines = readRulesLines(root);
writeFileSync(join(out, 'rules-lines.json'), JSON.stringify(rulesLines));

// Every window text the page asks for, and its own table, before anything is built.
const problems = checkTexts({
  translations,
  sources: readSources(join(web, 'src')),
  own: JSON.parse(readFileSync(join(web, 'src/own-texts.json'), 'utf8')),
  rulesLines,
  bilingual: ownBilingual,
});
if (problems.length > 0) {
  console.error(`The page's words:\n  ${problems.join('\n  ')}`);
  process.exit(1);
}

// The samples, in the order a person reads their names.
const samples = readdirSync(join(root, 'samples')).filter((f) => f.endsWith('.txt')).sort();
for (const f of samples) copyFileSync(join(root, 'samples', f), join(pub, 'samples', f));
writeFileSync(join(out, 'samples.json'), JSON.stringify(samples));

const icons = join(root, 'packaging/icons/hicolor');
copyFileSync(join(icons, 'scalable/apps/io.github.tembarilox.Tembarilox.svg'), join(pub, 'icons/icon.svg'));
for (const size of [48, 128, 256]) {
  copyFileSync(join(icons, `${size}x${size}/apps/io.github.tembarilox.Tembarilox.png`), join(pub, `icons/icon-${size}.png`));
}
// The larger icons an installed app asks for, drawn from the scalable one when
// rsvg-convert is at hand.
for (const size of [192, 512]) {
  const made = spawnSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o', join(pub, `icons/icon-${size}.png`), join(pub, 'icons/icon.svg')]);
  if (made.status !== 0) console.warn(`no ${size}px icon (rsvg-convert missing)`);
}
console.log(`prepared ${Object.keys(texts).length} text contexts, ${palettes.length} palettes, ${rulesLines.length} rules lines, ${samples.length} samples`);
