// What the page takes from the window's own sources at build time, so that there is one
// copy of each: its translation file (the English of every window text, keyed by context
// and Japanese source), its board palettes (view/Palette.h with drawing/Colour.h) and its
// rules text (window/RulesPanel.cpp). Each reader throws, naming the file, when the
// source no longer reads as expected, so a change there stops the build rather than
// leaving the page with stale or missing words and colours.
//
// checkTexts() looks the other way: every window text the page asks for by a literal
// key must be in the translation file with a finished English translation, and the
// page's own table must hold both languages.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';

const xmlUnescape = (s) =>
  s.replace(/&#x([0-9a-fA-F]+);/g, (_, h) => String.fromCodePoint(parseInt(h, 16)))
    .replace(/&#([0-9]+);/g, (_, d) => String.fromCodePoint(Number(d)))
    .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'")
    .replace(/&amp;/g, '&');

const kEscapes = { n: '\n', t: '\t', '\\': '\\', "'": "'", '"': '"' };
const literalText = (s) => s.replace(/\\(.)/g, (_, c) => kEscapes[c] ?? c);

// Kana, CJK ideographs and full-width forms: text a reader of English can't read.
export const japanese = /[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]/;

// The translation file: context -> Japanese source -> { english, finished }.
export function readTranslations(root) {
  const file = join(root, 'window/translations/tembarilox_en.ts');
  const ts = readFileSync(file, 'utf8');
  const texts = {};
  for (const context of ts.matchAll(/<context>\s*<name>([^<]*)<\/name>([\s\S]*?)<\/context>/g)) {
    const table = (texts[xmlUnescape(context[1])] ??= {});
    for (const m of context[2].matchAll(/<message[^>]*>[\s\S]*?<source>([\s\S]*?)<\/source>[\s\S]*?<translation([^>]*?)(?:\/>|>([\s\S]*?)<\/translation>)/g)) {
      // A text with plural forms (Qt's numerus) keeps its forms, one and other.
      const forms = m[3] === undefined ? [] : [...m[3].matchAll(/<numerusform>([\s\S]*?)<\/numerusform>/g)].map((f) => xmlUnescape(f[1]));
      const english = forms.length > 0 ? forms : m[3] === undefined ? '' : xmlUnescape(m[3]);
      const filled = Array.isArray(english) ? english.every((f) => f !== '') : english !== '';
      table[xmlUnescape(m[1])] = { english, finished: filled && !/\btype=/.test(m[2]) };
    }
  }
  if (Object.keys(texts).length === 0) throw new Error(`${file}: no translations read`);
  return texts;
}

// The English the page shows: finished translations only, so an unfinished one shows
// the Japanese source as the window does (and checkTexts() reports it).
export function windowEnglish(translations) {
  const out = {};
  for (const [context, table] of Object.entries(translations)) {
    out[context] = {};
    for (const [source, { english, finished }] of Object.entries(table)) if (finished) out[context][source] = english;
  }
  return out;
}

// The window's palettes in the order it offers them, each colour as CSS's rgb().
export function readPalettes(root) {
  const colourFile = join(root, 'drawing/Colour.h');
  const paletteFile = join(root, 'view/Palette.h');
  const fail = (why) => {
    throw new Error(`${paletteFile}: ${why}; the page's palettes are read from it`);
  };
  const named = {};
  for (const m of readFileSync(colourFile, 'utf8').matchAll(/constexpr Colour (cl\w+) = Rgb\((\d+), (\d+), (\d+)\);/g)) {
    named[m[1]] = [Number(m[2]), Number(m[3]), Number(m[4])];
  }
  if (!named.clBlack) throw new Error(`${colourFile}: no named colours read`);
  const header = readFileSync(paletteFile, 'utf8').replace(/\/\/[^\n]*/g, '');
  const struct = header.match(/struct Palette \{([\s\S]*?)\};/);
  if (!struct) fail('no struct Palette');
  // The fields in order, with how many colours each takes.
  const fields = [...struct[1].matchAll(/(std::string_view|Colour|std::array<Colour, (\d+)>|bool)\s+(\w+);/g)].map((m) => ({
    type: m[1].startsWith('std::array') ? 'colours' : m[1],
    count: m[2] ? Number(m[2]) : 1,
    name: m[3],
  }));
  const table = header.match(/kPalettes\{\{([\s\S]*?)\}\};/);
  if (!table) fail('no kPalettes table');
  const css = ([r, g, b]) => `rgb(${r},${g},${b})`;
  const palettes = [];
  for (const entry of table[1].matchAll(/\{\s*"(\w+)",([\s\S]*?)\b(true|false)\s*\}/g)) {
    const colours = [...entry[2].matchAll(/Rgb\(\s*(\d+),\s*(\d+),\s*(\d+)\s*\)|\b(cl\w+)\b/g)].map((m) => {
      if (m[4] === undefined) return [Number(m[1]), Number(m[2]), Number(m[3])];
      if (!named[m[4]]) fail(`unknown colour ${m[4]}`);
      return named[m[4]];
    });
    const palette = {};
    let next = 0;
    for (const field of fields) {
      if (field.type === 'std::string_view') palette[field.name] = entry[1];
      else if (field.type === 'bool') palette[field.name] = entry[3] === 'true';
      else if (field.type === 'Colour') palette[field.name] = css(colours[next++] ?? fail(`palette ${entry[1]} is short of colours`));
      else {
        palette[field.name] = colours.slice(next, next + field.count).map(css);
        next += field.count;
      }
    }
    if (next !== colours.length) fail(`palette ${entry[1]} has ${colours.length} colours where ${next} were expected`);
    palettes.push(palette);
  }
  if (palettes.length === 0) fail('no palettes read');
  return palettes;
}

// The rules text's lines in order: [spaces before, Japanese source]; a blank line has
// no source.
export function readRulesLines(root) {
  const file = join(root, 'window/RulesPanel.cpp');
  const code = readFileSync(file, 'utf8');
  const body = code.match(/QStringList RulesPanel::RulesText\(\) \{([\s\S]*?)return lines;/);
  if (!body) throw new Error(`${file}: no RulesText() read`);
  const indent = body[1].match(/const QString (\w+) = QStringLiteral\("( *)"\);/);
  if (!indent) throw new Error(`${file}: no indent of the rules' lines read`);
  // The lines are the one statement that starts "lines <<"; what follows pads the
  // window's panel.
  const statement = body[1].match(/\blines\s*<<([^;]*);/);
  if (!statement) throw new Error(`${file}: no rules' lines read`);
  const lines = [];
  const part = new RegExp(`QString\\(\\)|(${indent[1]}\\s*\\+\\s*)?tr\\(\\s*"((?:[^"\\\\]|\\\\.)*)"\\s*\\)`, 'g');
  for (const m of statement[1].matchAll(part)) {
    if (m[0] === 'QString()') lines.push([0, '']);
    else lines.push([m[1] ? indent[2].length : 0, literalText(m[2])]);
  }
  if (!lines.some(([, source]) => source !== '')) throw new Error(`${file}: no rules' lines read`);
  return lines;
}

// Every problem with the page's words, each naming its key; empty when all is well.
//  - a literal tr(context, '…') in the page's sources whose key the translation file
//    lacks or hasn't finished;
//  - the same for the Japanese strings of a table marked "// Window texts of CONTEXT"
//    (keys the page passes to tr() through a variable);
//  - the same for the rules' lines the page shows;
//  - an own text missing a language, or English with Japanese in it.
export function checkTexts({ translations, sources, own, rulesLines = [], rulesContext = 'tmb::RulesPanel', bilingual = [] }) {
  const problems = [];
  const constants = {};
  for (const code of Object.values(sources)) {
    for (const m of code.matchAll(/\bconst\s+(\w+)\s*=\s*'([^'\\]*)'/g)) constants[m[1]] = m[2];
  }
  const contextOf = (token) => (token.startsWith("'") ? literalText(token.slice(1, -1)) : constants[token]);
  const want = (where, context, source, counting = undefined) => {
    const entry = translations[context]?.[source];
    if (!translations[context]) problems.push(`${where}: no context ${context} in the window's translations (key '${source}')`);
    else if (!entry) problems.push(`${where}: no window text ${context} '${source}'`);
    else if (!entry.finished) problems.push(`${where}: the English of ${context} '${source}' is not finished`);
    else if (counting !== undefined && counting !== Array.isArray(entry.english)) {
      problems.push(`${where}: ${context} '${source}' ${counting ? 'has no plural forms: use tr()' : 'has plural forms: use trn()'}`);
    }
  };
  const literal = `'(?:[^'\\\\\\n]|\\\\.)*'`;
  for (const [name, code] of Object.entries(sources)) {
    const lineOf = (index) => `${name}:${code.slice(0, index).split('\n').length}`;
    for (const m of code.matchAll(new RegExp(`\\btr(n?)\\(\\s*(${literal}|\\w+)\\s*,\\s*(${literal})`, 'g'))) {
      const context = contextOf(m[2]);
      if (context === undefined) problems.push(`${lineOf(m.index)}: the context ${m[2]} of '${m[3].slice(1, -1)}' is not a known constant`);
      else want(lineOf(m.index), context, literalText(m[3].slice(1, -1)), m[1] === 'n');
    }
    // A marked table: its Japanese literals up to the end of the statement.
    for (const m of code.matchAll(/\/\/ Window texts of (\w+|'[^'\n]*')[^\n]*\n([\s\S]*?;)\s*\n/g)) {
      const context = contextOf(m[1]);
      if (context === undefined) {
        problems.push(`${lineOf(m.index)}: the context ${m[1]} is not a known constant`);
        continue;
      }
      const keys = [...m[2].matchAll(new RegExp(literal, 'g'))].map((k) => literalText(k[0].slice(1, -1))).filter((k) => japanese.test(k));
      if (keys.length === 0) problems.push(`${lineOf(m.index)}: a table marked as window texts holds none`);
      for (const key of keys) want(lineOf(m.index), context, key);
    }
  }
  for (const [, source] of rulesLines) if (source) want('rules', rulesContext, source);
  for (const [key, pair] of Object.entries(own)) {
    if (typeof pair?.ja !== 'string' || pair.ja === '') problems.push(`own text ${key}: no Japanese`);
    if (typeof pair?.en !== 'string' || pair.en === '') problems.push(`own text ${key}: no English`);
    else if (japanese.test(pair.en) && !bilingual.includes(key)) problems.push(`own text ${key}: Japanese in its English '${pair.en}'`);
  }
  return problems;
}

// The page's sources, by file name.
export function readSources(dir) {
  const sources = {};
  for (const f of readdirSync(dir).filter((f) => f.endsWith('.ts')).sort()) sources[f] = readFileSync(join(dir, f), 'utf8');
  return sources;
}

// The page's own texts whose English names the Japanese too: the language switch, so
// that a reader of either finds it.
export const ownBilingual = ['language'];
