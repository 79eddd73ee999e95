// Everything the page takes from the rest of the project, made before the bundler runs:
// the window's English texts (from its Qt translation file, keyed by context and the
// Japanese source), the list of sample puzzles, and the static files (samples, icons).
// Written to web/generated/ (texts for the bundle) and web/generated/public/ (copied
// as they are into the site).
import { spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync, mkdirSync, readdirSync, copyFileSync, rmSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const web = join(dirname(fileURLToPath(import.meta.url)), '..');
const root = join(web, '..');
const out = join(web, 'generated');
const pub = join(out, 'public');
rmSync(out, { recursive: true, force: true });
mkdirSync(join(pub, 'samples'), { recursive: true });
mkdirSync(join(pub, 'icons'), { recursive: true });

const unescape = (s) =>
  s.replace(/&#x([0-9a-fA-F]+);/g, (_, h) => String.fromCodePoint(parseInt(h, 16)))
    .replace(/&#([0-9]+);/g, (_, d) => String.fromCodePoint(Number(d)))
    .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'")
    .replace(/&amp;/g, '&');

// The window's translation file: context -> Japanese source -> English.
const ts = readFileSync(join(root, 'window/translations/tembarilox_en.ts'), 'utf8');
const texts = {};
for (const context of ts.matchAll(/<context>\s*<name>([^<]*)<\/name>([\s\S]*?)<\/context>/g)) {
  const table = (texts[unescape(context[1])] ??= {});
  for (const m of context[2].matchAll(/<message[^>]*>[\s\S]*?<source>([\s\S]*?)<\/source>[\s\S]*?<translation[^>]*?(?:\/>|>([\s\S]*?)<\/translation>)/g)) {
    if (m[2] !== undefined && m[2] !== '') table[unescape(m[1])] = unescape(m[2]);
  }
}
writeFileSync(join(out, 'window-texts.json'), JSON.stringify(texts));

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
console.log(`prepared ${Object.keys(texts).length} text contexts, ${samples.length} samples`);
