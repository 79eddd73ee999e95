// The board's palettes, the window's own: the default look of the board, one safe for
// the common kinds of colour blindness and one of high contrast. The latter two also
// underline a met clue, so it is told by its shape and not by colour alone.
import windowPalettes from '../generated/palettes.json';

export interface Palette {
  key: 'default' | 'colourblind' | 'contrast';
  background: string;
  line: string;
  empty: string;
  settled: string;
  triangle: string;
  dot: string;
  dotText: string;
  flagged: string;
  highlight: string;
  cursor: string;
  // A clue's digit by the count still to meet (0: met .. 4); 5 is a black cell
  // without a number.
  clue: readonly string[];
  markMetClues: boolean;
}

// The window's own table (view/Palette.h), read at build time.
export const palettes: readonly Palette[] = windowPalettes as Palette[];

export function paletteOf(key: string | null): Palette {
  return palettes.find((p) => p.key === key) ?? palettes[0]!;
}
