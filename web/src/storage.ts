// What the page keeps in the browser: the language and palette chosen, the best-time
// records (the records file's own text) and the recovery copy of a game in progress.
// Storage that is full or forbidden (a private window) loses the copy, not the game.
const kPrefix = 'tembarilox.';

export function load(key: string): string | null {
  try {
    return localStorage.getItem(kPrefix + key);
  } catch {
    return null;
  }
}

export function store(key: string, value: string | null): void {
  try {
    if (value === null) localStorage.removeItem(kPrefix + key);
    else localStorage.setItem(kPrefix + key, value);
  } catch {
    // Nothing kept; the page goes on without it.
  }
}

export interface RecoveryCopy {
  text: string; // the saved game's text, as the window saves it
  name: string; // the puzzle's name, for its best time
  moves: number;
  seconds: number;
  editing?: boolean;
}

export function loadRecovery(): RecoveryCopy | null {
  const raw = load('recovery');
  if (!raw) return null;
  try {
    const copy = JSON.parse(raw) as Partial<RecoveryCopy>;
    if (typeof copy.text !== 'string' || typeof copy.name !== 'string') return null;
    return { text: copy.text, name: copy.name, moves: Number(copy.moves) || 0, seconds: Number(copy.seconds) || 0 };
  } catch {
    return null;
  }
}

export function storeRecovery(copy: RecoveryCopy | null): void {
  store('recovery', copy ? JSON.stringify(copy) : null);
}
