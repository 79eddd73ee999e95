// The board on a canvas: it draws a layout of cells, each in the look it is given, and
// reports the cell the player chose. It knows nothing of the rules or the engine.
// The view zooms and scrolls (wheel, Ctrl+wheel about the pointer, pinch and drag on a
// touch screen, a drag with Ctrl or the middle button); the picture is drawn in device
// pixels, so it stays sharp at any device pixel ratio.
import type { Palette } from './palette';

// What a cell shows. kind: 1 black, 2 white (0: nothing). clue 0..4 or 5 without a
// number; remaining: how many triangles the clue still waits for (0: met). mark: 0
// none, 1 left-top, 2 right-bottom, 3 left-bottom, 4 right-top, 5 dot.
export interface CellLook {
  kind: number;
  clue: number;
  remaining: number;
  mark: number;
  settled: boolean;
}

export interface CellPos {
  row: number;
  col: number;
}

export type Choice = 'pick' | 'dot';

export interface BoardEvents {
  // A click or tap ('pick') or a right click or long press ('dot') on a cell; the
  // point is where, in client pixels, for placing a picker beside it.
  choose(cell: CellPos, how: Choice, at: { x: number; y: number }): void;
}

// Where the board's lines lie and the triangles' corners, in board units: the layout
// the screen and paper share (cell side cellSide; lineX[j] the vertical line left of
// column j + 1, lineY[i] the horizontal line above row i + 1; per mark 1..4 the
// triangle's corners from its cell's left-top corner, the named corner first, then the
// long side's ends).
export interface BoardLayout {
  rows: number;
  cols: number;
  cellSide: number;
  frame: { left: number; top: number };
  lineX: number[];
  lineY: number[];
  triangles: Record<number, { x: number; y: number }[]>;
}

// A layout of equal square cells, until the engine's is given.
export function plainLayout(rows: number, cols: number): BoardLayout {
  const corners = (list: [number, number][]): { x: number; y: number }[] => list.map(([x, y]) => ({ x: 2 * x, y: 2 * y }));
  return {
    rows,
    cols,
    cellSide: 2,
    frame: { left: -cols, top: -rows },
    lineX: Array.from({ length: cols + 1 }, (_, j) => 2 * j - cols),
    lineY: Array.from({ length: rows + 1 }, (_, i) => 2 * i - rows),
    triangles: {
      1: corners([[0, 0], [1, 0], [0, 1]]),
      2: corners([[1, 1], [1, 0], [0, 1]]),
      3: corners([[0, 1], [0, 0], [1, 1]]),
      4: corners([[1, 0], [0, 0], [1, 1]]),
    },
  };
}

export const kMinCell = 6;
export const kMaxCell = 120;
const kLongPressMs = 500;
const kTapSlop = 8;

export class BoardCanvas {
  readonly element: HTMLDivElement;
  private readonly canvas: HTMLCanvasElement;
  private readonly ctx: CanvasRenderingContext2D;
  private readonly gridRows: HTMLDivElement;
  private rows = 0;
  private cols = 0;
  private looks: CellLook[] = [];
  // The layout in cells: line positions from the board's left and top edges, and the
  // triangles' corners as fractions of a cell.
  private colEdge: number[] = [0];
  private rowEdge: number[] = [0];
  private triangles: Record<number, [number, number][]> = {};
  private palette: Palette;
  private flagged: CellPos | null = null;
  private highlights = new Set<number>();
  private cursor: CellPos | null = null;
  // The cell the accessible grid is built around: the cursor's, or the last one.
  private focusCell: CellPos = { row: 1, col: 1 };
  private describe: (cell: CellPos) => string = () => '';
  // The view: CSS pixels per cell and the board point (CSS pixels from its left-top
  // corner) at the canvas's left-top corner.
  private cell = 20;
  private originX = 0;
  private originY = 0;
  private width = 0;
  private height = 0;
  private ratio = 1;
  private pending = false;
  // What the next frame draws: everything, or the cells listed.
  private whole = true;
  private dirty = new Set<number>();
  onViewChange: () => void = () => {};

  constructor(
    private readonly events: BoardEvents,
    palette: Palette,
    label: string,
  ) {
    this.palette = palette;
    this.element = document.createElement('div');
    this.element.className = 'board';
    this.element.setAttribute('role', 'grid');
    this.element.tabIndex = 0;
    this.element.setAttribute('aria-label', label);
    this.canvas = document.createElement('canvas');
    this.canvas.setAttribute('aria-hidden', 'true');
    this.element.append(this.canvas);
    this.gridRows = document.createElement('div');
    this.gridRows.className = 'board-cells';
    this.element.append(this.gridRows);
    const ctx = this.canvas.getContext('2d', { alpha: false });
    if (!ctx) throw new Error('no 2d canvas');
    this.ctx = ctx;
    new ResizeObserver(() => this.resize()).observe(this.element);
    this.listen();
  }

  // --- What is drawn.

  // A new board, or new looks for the same one: only the cells whose look changed are
  // drawn again, as the window draws single cells after a move.
  setBoard(rows: number, cols: number, looks: CellLook[], layout: BoardLayout = plainLayout(rows, cols)): void {
    const sameSize = rows === this.rows && cols === this.cols && this.looks.length === looks.length;
    const before = this.looks;
    this.rows = rows;
    this.cols = cols;
    this.looks = looks;
    const side = layout.cellSide || 2;
    this.colEdge = layout.lineX.map((x) => (x - layout.frame.left) / side);
    this.rowEdge = layout.lineY.map((y) => (y - layout.frame.top) / side);
    this.triangles = {};
    for (const [mark, corners] of Object.entries(layout.triangles)) {
      this.triangles[Number(mark)] = corners.map((p) => [p.x / side, p.y / side] as [number, number]);
    }
    this.setFlagged(null);
    this.setHighlights([]);
    if (!sameSize) {
      this.cursor = null;
      this.focusCell = { row: 1, col: 1 };
      this.element.setAttribute('aria-rowcount', String(rows));
      this.element.setAttribute('aria-colcount', String(cols));
      this.fit();
      this.draw();
    } else {
      for (let i = 0; i < looks.length; ++i) {
        const a = before[i];
        const b = looks[i];
        if (!a || !b || a.kind !== b.kind || a.clue !== b.clue || a.remaining !== b.remaining || a.mark !== b.mark || a.settled !== b.settled) {
          this.drawCell(i);
        }
      }
    }
    this.updateGrid();
  }

  look(row: number, col: number): CellLook | undefined {
    if (row < 1 || col < 1 || row > this.rows || col > this.cols) return undefined;
    return this.looks[(row - 1) * this.cols + (col - 1)];
  }

  size(): { rows: number; cols: number } {
    return { rows: this.rows, cols: this.cols };
  }

  setPalette(palette: Palette): void {
    this.palette = palette;
    this.draw();
  }

  setFlagged(cell: CellPos | null): void {
    if (this.flagged) this.drawCell(this.indexOf(this.flagged));
    this.flagged = cell;
    if (cell) this.drawCell(this.indexOf(cell));
  }

  setHighlights(cells: CellPos[]): void {
    for (const i of this.highlights) this.drawCell(i);
    this.highlights = new Set(cells.map((p) => this.indexOf(p)));
    for (const i of this.highlights) this.drawCell(i);
  }

  private edgeX(i: number): number {
    return this.colEdge[i] ?? i;
  }

  private edgeY(i: number): number {
    return this.rowEdge[i] ?? i;
  }

  // The cell whose span holds the position (in cells from the board's edge): -1 before
  // the first, the count after the last.
  private indexAt(edges: number[], at: number): number {
    if (at < (edges[0] ?? 0)) return -1;
    let lo = 0;
    let hi = edges.length - 1;
    if (at >= (edges[hi] ?? 0)) return hi;
    while (hi - lo > 1) {
      const mid = (lo + hi) >> 1;
      if ((edges[mid] ?? 0) <= at) lo = mid;
      else hi = mid;
    }
    return lo;
  }

  private indexOf(cell: CellPos): number {
    return (cell.row - 1) * this.cols + (cell.col - 1);
  }

  // The words for a cell, for the accessible grid.
  setDescriber(describe: (cell: CellPos) => string): void {
    this.describe = describe;
    this.updateGrid();
  }

  setLabel(label: string): void {
    this.element.setAttribute('aria-label', label);
  }

  // --- The cell cursor.

  getCursor(): CellPos | null {
    return this.cursor;
  }

  setCursor(cell: CellPos | null): void {
    const x = this.originX;
    const y = this.originY;
    if (cell) {
      cell = {
        row: Math.min(Math.max(cell.row, 1), this.rows),
        col: Math.min(Math.max(cell.col, 1), this.cols),
      };
      this.focusCell = cell;
      this.reveal(cell);
    }
    if (this.cursor) this.drawCell(this.indexOf(this.cursor));
    this.cursor = cell;
    if (cell) this.drawCell(this.indexOf(cell));
    // The view moved to show the cursor: everything again.
    if (x !== this.originX || y !== this.originY) this.draw();
    this.updateGrid();
  }

  // Where a cell is on the screen, in client pixels.
  cellRect(cell: CellPos): DOMRect {
    const box = this.canvas.getBoundingClientRect();
    return new DOMRect(
      box.left + this.edgeX(cell.col - 1) * this.cell - this.originX,
      box.top + this.edgeY(cell.row - 1) * this.cell - this.originY,
      (this.edgeX(cell.col) - this.edgeX(cell.col - 1)) * this.cell,
      (this.edgeY(cell.row) - this.edgeY(cell.row - 1)) * this.cell,
    );
  }

  // --- The view.

  zoom(): number {
    return this.cell;
  }

  // A new cell size, keeping the board point under (x, y) (canvas CSS pixels) where it is.
  zoomTo(size: number, x = this.width / 2, y = this.height / 2): void {
    const next = Math.min(Math.max(size, kMinCell), kMaxCell);
    const k = next / this.cell;
    this.originX = (this.originX + x) * k - x;
    this.originY = (this.originY + y) * k - y;
    this.cell = next;
    this.clampOrigin();
    this.draw();
    this.onViewChange();
  }

  scrollBy(dx: number, dy: number): void {
    this.originX += dx;
    this.originY += dy;
    this.clampOrigin();
    this.draw();
  }

  // The whole board in view, as large as the room allows.
  fit(): void {
    if (!this.rows || !this.cols || !this.width || !this.height) return;
    const size = Math.floor(Math.min(this.width / (this.cols + 1), this.height / (this.rows + 1)));
    this.cell = Math.min(Math.max(size, kMinCell), 60);
    this.originX = (this.edgeX(this.cols) * this.cell - this.width) / 2;
    this.originY = (this.edgeY(this.rows) * this.cell - this.height) / 2;
    this.draw();
    this.onViewChange();
  }

  // The view moves so that the cell is in it, with a cell's room around it.
  private reveal(cell: CellPos): void {
    const left = this.edgeX(cell.col - 1) * this.cell - this.originX;
    const top = this.edgeY(cell.row - 1) * this.cell - this.originY;
    const margin = Math.min(this.cell, this.width / 4);
    if (left < margin) this.originX += left - margin;
    else if (left + this.cell > this.width - margin) this.originX += left + this.cell - this.width + margin;
    if (top < margin) this.originY += top - margin;
    else if (top + this.cell > this.height - margin) this.originY += top + this.cell - this.height + margin;
    this.clampOrigin();
  }

  // The board may be moved until its edge reaches the middle of the view.
  private clampOrigin(): void {
    const w = this.edgeX(this.cols) * this.cell;
    const h = this.edgeY(this.rows) * this.cell;
    this.originX = Math.min(Math.max(this.originX, -this.width / 2), w - this.width / 2);
    this.originY = Math.min(Math.max(this.originY, -this.height / 2), h - this.height / 2);
  }

  private resize(): void {
    const box = this.element.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const first = this.width === 0;
    const w = Math.max(1, Math.floor(box.width));
    const h = Math.max(1, Math.floor(box.height));
    if (w === this.width && h === this.height && ratio === this.ratio) return;
    // Keep the middle of the view where it was.
    this.originX += (this.width - w) / 2;
    this.originY += (this.height - h) / 2;
    this.width = w;
    this.height = h;
    this.ratio = ratio;
    this.canvas.style.width = `${w}px`;
    this.canvas.style.height = `${h}px`;
    this.canvas.width = Math.round(w * ratio);
    this.canvas.height = Math.round(h * ratio);
    if (first) this.fit();
    else this.clampOrigin();
    this.drawNow();
  }

  // --- Drawing.

  // Changes that come together are drawn once, in the next frame; draw() from a
  // handler costs nothing until then.
  draw(): void {
    this.whole = true;
    this.schedule();
  }

  // One cell (by index) drawn again in the next frame.
  private drawCell(index: number): void {
    if (index < 0 || index >= this.looks.length) return;
    this.dirty.add(index);
    this.schedule();
  }

  private schedule(): void {
    if (this.pending) return;
    this.pending = true;
    requestAnimationFrame(() => this.flush());
  }

  // Draws now what waits for the next frame.
  flush(): void {
    if (!this.pending) return;
    if (this.whole) this.drawNow();
    else this.drawDirty();
  }

  drawNow(): void {
    this.pending = false;
    this.whole = false;
    this.dirty.clear();
    const ctx = this.ctx;
    const p = this.palette;
    const ratio = this.ratio;
    const W = this.canvas.width;
    const H = this.canvas.height;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = p.background;
    ctx.fillRect(0, 0, W, H);
    // Where the board lies, for tools that drive the page as a person would.
    this.canvas.dataset.view = `${this.cell} ${this.originX} ${this.originY}`;
    if (!this.rows || !this.cols) return;
    // Cell edges in device pixels, rounded so that every line falls on a pixel.
    const xAt = (c: number): number => Math.round((this.edgeX(c) * this.cell - this.originX) * ratio);
    const yAt = (r: number): number => Math.round((this.edgeY(r) * this.cell - this.originY) * ratio);
    const c0 = Math.max(0, this.indexAt(this.colEdge, this.originX / this.cell));
    const c1 = Math.min(this.cols, this.indexAt(this.colEdge, (this.originX + this.width) / this.cell) + 1);
    const r0 = Math.max(0, this.indexAt(this.rowEdge, this.originY / this.cell));
    const r1 = Math.min(this.rows, this.indexAt(this.rowEdge, (this.originY + this.height) / this.cell) + 1);
    const line = Math.max(1, Math.round(ratio));
    this.setFont();
    for (let r = r0; r < r1; ++r) {
      const top = yAt(r);
      const bottom = yAt(r + 1);
      for (let c = c0; c < c1; ++c) {
        const index = r * this.cols + c;
        const look = this.looks[index];
        if (!look) continue;
        const left = xAt(c);
        const right = xAt(c + 1);
        this.paintCell(look, r + 1, c + 1, left, top, right - left, bottom - top);
      }
    }
    // The grid and the frame over the cells, one device-pixel line each (more on a
    // dense screen), as the window's pen draws them.
    ctx.fillStyle = p.line;
    const x0 = xAt(0);
    const x1 = xAt(this.cols);
    const y0 = yAt(0);
    const y1 = yAt(this.rows);
    const half = Math.floor(line / 2);
    for (let r = r0; r <= r1; ++r) ctx.fillRect(x0 - half, yAt(r) - half, x1 - x0 + line, line);
    for (let c = c0; c <= c1; ++c) ctx.fillRect(xAt(c) - half, y0 - half, line, y1 - y0 + line);
    // Frames go over the lines, inside each cell.
    const framed = [...this.highlights];
    if (this.cursor) framed.push(this.indexOf(this.cursor));
    for (const index of framed) {
      const r = Math.floor(index / this.cols);
      const c = index % this.cols;
      this.paintFrames(index, r, c, xAt(c), yAt(r), xAt(c + 1) - xAt(c), yAt(r + 1) - yAt(r));
    }
  }

  // The cells whose look or frame changed, each with the lines round it and its frames.
  private drawDirty(): void {
    this.pending = false;
    const cells = [...this.dirty];
    this.dirty.clear();
    if (!this.rows || !this.cols) return;
    const ctx = this.ctx;
    const ratio = this.ratio;
    const xAt = (c: number): number => Math.round((this.edgeX(c) * this.cell - this.originX) * ratio);
    const yAt = (r: number): number => Math.round((this.edgeY(r) * this.cell - this.originY) * ratio);
    const line = Math.max(1, Math.round(ratio));
    const half = Math.floor(line / 2);
    this.setFont();
    for (const index of cells) {
      const r = Math.floor(index / this.cols);
      const c = index % this.cols;
      const left = xAt(c);
      const right = xAt(c + 1);
      const top = yAt(r);
      const bottom = yAt(r + 1);
      if (right < 0 || bottom < 0 || left > this.canvas.width || top > this.canvas.height) continue;
      const look = this.looks[index];
      if (!look) continue;
      this.paintCell(look, r + 1, c + 1, left, top, right - left, bottom - top);
      ctx.fillStyle = this.palette.line;
      ctx.fillRect(left - half, top - half, right - left + line, line);
      ctx.fillRect(left - half, bottom - half, right - left + line, line);
      ctx.fillRect(left - half, top - half, line, bottom - top + line);
      ctx.fillRect(right - half, top - half, line, bottom - top + line);
      this.paintFrames(index, r, c, left, top, right - left, bottom - top);
    }
  }

  private setFont(): void {
    const fontPx = Math.max(6, Math.round(this.cell * 0.62 * this.ratio));
    this.ctx.font = `bold ${fontPx}px "Noto Sans CJK JP", "IPAGothic", "Hiragino Sans", "Yu Gothic", "Meiryo", sans-serif`;
    this.ctx.textAlign = 'center';
    this.ctx.textBaseline = 'middle';
  }

  private paintFrames(index: number, r: number, c: number, left: number, top: number, w: number, h: number): void {
    if (this.highlights.has(index)) this.frame(left, top, w, h, Math.max(1, Math.floor(w / 6)), this.palette.highlight);
    if (this.cursor && this.cursor.row === r + 1 && this.cursor.col === c + 1) this.frame(left, top, w, h, Math.max(2, Math.floor(w / 4)), this.palette.cursor);
  }

  private paintCell(look: CellLook, row: number, col: number, x: number, y: number, w: number, h: number): void {
    const ctx = this.ctx;
    const p = this.palette;
    if (look.kind === 1) {
      ctx.fillStyle = p.line;
      ctx.fillRect(x, y, w, h);
      if (look.clue > 4) return;
      const remaining = Math.min(Math.max(look.remaining, 0), 5);
      ctx.fillStyle = p.clue[remaining]!;
      if (remaining === 0 && p.markMetClues) {
        const barH = Math.max(1, Math.floor(h / 10));
        const inset = Math.max(1, Math.floor(w / 5));
        const bottom = y + h - Math.max(1, Math.floor(h / 12));
        ctx.fillRect(x + inset, bottom - barH, w - 2 * inset, barH);
      }
      ctx.fillText(String(look.clue), x + w / 2, y + h / 2 + h * 0.04);
      return;
    }
    if (look.kind !== 2) return;
    const flagged = this.flagged !== null && this.flagged.row === row && this.flagged.col === col;
    if (look.mark === 5) {
      ctx.fillStyle = flagged ? p.flagged : p.dot;
      ctx.fillRect(x, y, w, h);
      ctx.fillStyle = p.dotText;
      ctx.fillText('・', x + w / 2, y + h / 2);
      return;
    }
    ctx.fillStyle = flagged ? p.flagged : look.settled ? p.settled : p.empty;
    ctx.fillRect(x, y, w, h);
    const corners = this.triangles[look.mark];
    if (!corners) return;
    ctx.fillStyle = p.triangle;
    ctx.beginPath();
    corners.forEach(([fx, fy], i) => {
      const px = x + fx * w;
      const py = y + fy * h;
      if (i === 0) ctx.moveTo(px, py);
      else ctx.lineTo(px, py);
    });
    ctx.closePath();
    ctx.fill();
    // The diagonal, the triangle's long side, in the line colour.
    const [, a, b] = corners as [[number, number], [number, number], [number, number]];
    ctx.strokeStyle = p.line;
    ctx.lineWidth = Math.max(1, Math.round(this.ratio));
    ctx.beginPath();
    ctx.moveTo(x + a[0] * w, y + a[1] * h);
    ctx.lineTo(x + b[0] * w, y + b[1] * h);
    ctx.stroke();
  }

  private frame(x: number, y: number, w: number, h: number, width: number, colour: string): void {
    const ctx = this.ctx;
    const l = x + 1;
    const t = y + 1;
    const iw = w - 2;
    const ih = h - 2;
    width = Math.min(width, Math.floor(iw / 2));
    ctx.fillStyle = colour;
    ctx.fillRect(l, t, iw, width);
    ctx.fillRect(l, t + ih - width, iw, width);
    ctx.fillRect(l, t, width, ih);
    ctx.fillRect(l + iw - width, t, width, ih);
  }

  // --- The accessible grid: rows and cells exist only around the focus cell, so a
  // large board costs a handful of elements; the cursor cell is the active one.
  private updateGrid(): void {
    const focus = this.focusCell;
    const rows: HTMLElement[] = [];
    if (this.rows && this.cols) {
      for (let r = Math.max(1, focus.row - 1); r <= Math.min(this.rows, focus.row + 1); ++r) {
        const row = document.createElement('div');
        row.setAttribute('role', 'row');
        row.setAttribute('aria-rowindex', String(r));
        for (let c = Math.max(1, focus.col - 1); c <= Math.min(this.cols, focus.col + 1); ++c) {
          const cell = document.createElement('div');
          cell.setAttribute('role', 'gridcell');
          cell.setAttribute('aria-colindex', String(c));
          cell.id = `cell-${r}-${c}`;
          cell.textContent = this.describe({ row: r, col: c });
          if (r === focus.row && c === focus.col) cell.setAttribute('aria-selected', 'true');
          row.append(cell);
        }
        rows.push(row);
      }
    }
    this.gridRows.replaceChildren(...rows);
    if (this.cursor) this.element.setAttribute('aria-activedescendant', `cell-${this.cursor.row}-${this.cursor.col}`);
    else this.element.removeAttribute('aria-activedescendant');
  }

  // --- Input.

  private cellAt(clientX: number, clientY: number): CellPos | null {
    const box = this.canvas.getBoundingClientRect();
    const col = this.indexAt(this.colEdge, (clientX - box.left + this.originX) / this.cell) + 1;
    const row = this.indexAt(this.rowEdge, (clientY - box.top + this.originY) / this.cell) + 1;
    if (row < 1 || col < 1 || row > this.rows || col > this.cols) return null;
    return { row, col };
  }

  private listen(): void {
    const el = this.canvas;
    el.addEventListener('contextmenu', (e) => e.preventDefault());
    el.addEventListener(
      'wheel',
      (e) => {
        e.preventDefault();
        const unit = e.deltaMode === 1 ? 16 : e.deltaMode === 2 ? this.height : 1;
        if (e.ctrlKey) {
          const box = el.getBoundingClientRect();
          this.zoomTo(this.cell * Math.exp(-e.deltaY * unit * 0.002), e.clientX - box.left, e.clientY - box.top);
        } else if (e.shiftKey && !e.deltaX) {
          this.scrollBy(e.deltaY * unit, 0);
        } else {
          this.scrollBy(e.deltaX * unit, e.deltaY * unit);
        }
      },
      { passive: false },
    );

    // Pointers down now, for pinch and drag; a gesture that moved is no tap.
    const down = new Map<number, { x: number; y: number }>();
    let gesture: 'none' | 'tap' | 'pan' | 'pinch' = 'none';
    let start = { x: 0, y: 0 };
    let pinchDistance = 0;
    let pinchCell = 0;
    let longPress: number | undefined;
    const cancelLongPress = (): void => {
      if (longPress !== undefined) clearTimeout(longPress);
      longPress = undefined;
    };
    el.addEventListener('pointerdown', (e) => {
      // The board takes the focus itself; the browser's own mouse events after a touch
      // would otherwise take it from a picker that the touch opens.
      e.preventDefault();
      this.element.focus({ preventScroll: true });
      el.setPointerCapture(e.pointerId);
      down.set(e.pointerId, { x: e.clientX, y: e.clientY });
      if (down.size === 2) {
        cancelLongPress();
        const [a, b] = [...down.values()] as [{ x: number; y: number }, { x: number; y: number }];
        gesture = 'pinch';
        pinchDistance = Math.hypot(a.x - b.x, a.y - b.y) || 1;
        pinchCell = this.cell;
        return;
      }
      if (down.size > 2) return;
      start = { x: e.clientX, y: e.clientY };
      if (e.pointerType === 'mouse') {
        if (e.button === 2) {
          gesture = 'none';
          const cell = this.cellAt(e.clientX, e.clientY);
          if (cell) this.events.choose(cell, 'dot', start);
          return;
        }
        gesture = e.button === 1 || e.ctrlKey ? 'pan' : e.button === 0 ? 'tap' : 'none';
        return;
      }
      gesture = 'tap';
      longPress = window.setTimeout(() => {
        longPress = undefined;
        if (gesture !== 'tap') return;
        gesture = 'none';
        const cell = this.cellAt(start.x, start.y);
        if (cell) this.events.choose(cell, 'dot', start);
      }, kLongPressMs);
    });
    el.addEventListener('pointermove', (e) => {
      const last = down.get(e.pointerId);
      if (!last) return;
      const now = { x: e.clientX, y: e.clientY };
      down.set(e.pointerId, now);
      if (gesture === 'pinch' && down.size >= 2) {
        const [a, b] = [...down.values()] as [{ x: number; y: number }, { x: number; y: number }];
        const box = el.getBoundingClientRect();
        const distance = Math.hypot(a.x - b.x, a.y - b.y) || 1;
        const mx = (a.x + b.x) / 2 - box.left;
        const my = (a.y + b.y) / 2 - box.top;
        // Follow the fingers' middle as it moves, and their spread.
        this.scrollBy(-(now.x - last.x) / 2, -(now.y - last.y) / 2);
        this.zoomTo(pinchCell * (distance / pinchDistance), mx, my);
        return;
      }
      if (gesture === 'tap' && Math.hypot(now.x - start.x, now.y - start.y) > kTapSlop) {
        cancelLongPress();
        gesture = 'pan';
        this.scrollBy(-(now.x - start.x), -(now.y - start.y));
        return;
      }
      if (gesture === 'pan') this.scrollBy(-(now.x - last.x), -(now.y - last.y));
    });
    const up = (e: PointerEvent, cancelled: boolean): void => {
      if (!down.delete(e.pointerId)) return;
      cancelLongPress();
      if (down.size > 0) {
        // One finger of a pinch lifted: the other goes on dragging.
        if (gesture === 'pinch') gesture = 'pan';
        return;
      }
      const wasTap = gesture === 'tap';
      gesture = 'none';
      if (cancelled || !wasTap) return;
      const cell = this.cellAt(e.clientX, e.clientY);
      if (cell) this.events.choose(cell, 'pick', { x: e.clientX, y: e.clientY });
    };
    el.addEventListener('pointerup', (e) => up(e, false));
    el.addEventListener('pointercancel', (e) => up(e, true));
  }
}
