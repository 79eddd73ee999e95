// The board's palettes, the same as the window's: the default look of the board, one
// safe for the common kinds of colour blindness and one of high contrast. The latter
// two also underline a met clue, so it is told by its shape and not by colour alone.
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
  clue: readonly [string, string, string, string, string, string];
  markMetClues: boolean;
}

const rgb = (r: number, g: number, b: number): string => `rgb(${r},${g},${b})`;
const white = rgb(255, 255, 255);
const black = rgb(0, 0, 0);

export const palettes: readonly Palette[] = [
  {
    key: 'default',
    background: rgb(128, 0, 0),
    line: black,
    empty: white,
    settled: rgb(0, 255, 255),
    triangle: rgb(0, 0, 255),
    dot: rgb(255, 255, 128),
    dotText: black,
    flagged: rgb(255, 0, 0),
    highlight: rgb(255, 128, 0),
    cursor: rgb(0, 128, 255),
    clue: [white, rgb(0, 255, 0), rgb(255, 0, 255), rgb(0, 255, 255), rgb(255, 255, 0), black],
    markMetClues: false,
  },
  {
    key: 'colourblind',
    background: rgb(60, 60, 60),
    line: black,
    empty: white,
    settled: rgb(153, 204, 238),
    triangle: rgb(0, 90, 160),
    dot: rgb(255, 240, 170),
    dotText: black,
    flagged: rgb(204, 121, 167),
    highlight: rgb(0, 158, 115),
    cursor: rgb(255, 0, 255),
    clue: [white, rgb(240, 228, 66), rgb(86, 180, 233), rgb(230, 97, 0), rgb(0, 114, 178), black],
    markMetClues: true,
  },
  {
    key: 'contrast',
    background: rgb(96, 96, 96),
    line: black,
    empty: white,
    settled: rgb(255, 255, 0),
    triangle: rgb(0, 0, 170),
    dot: rgb(200, 200, 200),
    dotText: black,
    flagged: rgb(255, 0, 0),
    highlight: rgb(255, 0, 255),
    cursor: rgb(0, 128, 255),
    clue: [white, rgb(255, 255, 0), rgb(0, 255, 255), rgb(0, 255, 0), rgb(255, 64, 64), black],
    markMetClues: true,
  },
];

export function paletteOf(key: string | null): Palette {
  return palettes.find((p) => p.key === key) ?? palettes[0]!;
}
