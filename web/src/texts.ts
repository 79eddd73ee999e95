// The page's words. Where the page shows a control the window has, it takes the
// window's own texts: the Japanese source and the English translation from the window's
// translation file, turned into data at build time. The page's own controls (links,
// samples, storage) have their words in own-texts.json, in both languages. The core's
// messages come from the engine's catalogue, by identifier.
import windowTexts from '../generated/window-texts.json';
import ownTexts from './own-texts.json';

export type Language = 'ja' | 'en';

// A window text's English, or its plural forms (one, other) where it counts something.
const english: Record<string, Record<string, string | string[]>> = windowTexts;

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

function englishOf(context: string, source: string, count: number): string {
  const text = english[context]?.[source] ?? source;
  if (!Array.isArray(text)) return text;
  return (count === 1 ? text[0] : text[text.length - 1]) ?? source;
}

// A window text by its Qt context and Japanese source.
export function tr(context: string, source: string, ...args: (string | number)[]): string {
  return fill(language === 'ja' ? source : englishOf(context, source, 0), ...args);
}

// A window text that counts something (%n), in the form its count asks for, as Qt's
// tr(source, nullptr, n) gives it.
export function trn(context: string, source: string, count: number, ...args: (string | number)[]): string {
  const text = language === 'ja' ? source : englishOf(context, source, count);
  return fill(text.replace(/%n/g, String(count)), ...args);
}

// The page's own texts, in both languages (checked at build time, with every window
// text the page asks for).
const own: Record<OwnText, { ja: string; en: string }> = ownTexts;

export type OwnText = keyof typeof ownTexts;

export function t(key: OwnText, ...args: (string | number)[]): string {
  return fill(own[key][language], ...args);
}
