// The triangle picker: beside the chosen cell, the four triangles, the dot, no mark
// and Cancel, as the window's picker has them. Arrows and Tab move between the
// choices, Enter or Space chooses, Escape cancels; the focus goes back to the board.
const kSvg = 'http://www.w3.org/2000/svg';

// The black half of each triangle's button face.
const kHalves: Record<number, string> = {
  1: '0,0 40,0 0,40',
  4: '0,0 40,0 40,40',
  3: '0,0 40,40 0,40',
  2: '40,0 40,40 0,40',
};

function face(mark: number): SVGSVGElement {
  const svg = document.createElementNS(kSvg, 'svg');
  svg.setAttribute('viewBox', '0 0 40 40');
  svg.setAttribute('aria-hidden', 'true');
  const half = kHalves[mark];
  if (half) {
    const poly = document.createElementNS(kSvg, 'polygon');
    poly.setAttribute('points', half);
    svg.append(poly);
  } else if (mark === 5) {
    const dot = document.createElementNS(kSvg, 'circle');
    dot.setAttribute('cx', '20');
    dot.setAttribute('cy', '20');
    dot.setAttribute('r', '5');
    svg.append(dot);
  }
  return svg;
}

export interface PickerTexts {
  label: string;
  names: Record<number, string>; // by mark; 0 no mark
  cancel: string;
}

export class TrianglePicker {
  private element: HTMLDivElement | null = null;

  constructor(private readonly returnFocus: HTMLElement) {}

  isOpen(): boolean {
    return this.element !== null;
  }

  close(): void {
    const el = this.element;
    this.element = null;
    el?.remove();
    this.returnFocus.focus({ preventScroll: true });
  }

  open(near: DOMRect, texts: PickerTexts, chosen: (mark: number) => void): void {
    this.element?.remove();
    const el = document.createElement('div');
    el.className = 'picker';
    el.setAttribute('role', 'dialog');
    el.setAttribute('aria-label', texts.label);
    const buttons: HTMLButtonElement[] = [];
    for (const mark of [1, 4, 5, 3, 2, 0]) {
      const b = document.createElement('button');
      b.type = 'button';
      b.append(face(mark));
      b.setAttribute('aria-label', texts.names[mark] ?? '');
      b.title = texts.names[mark] ?? '';
      b.dataset.mark = String(mark);
      b.addEventListener('click', () => {
        this.close();
        chosen(mark);
      });
      buttons.push(b);
    }
    const cancel = document.createElement('button');
    cancel.type = 'button';
    cancel.className = 'cancel';
    cancel.textContent = texts.cancel;
    cancel.addEventListener('click', () => this.close());
    buttons.push(cancel);
    el.append(...buttons);
    el.addEventListener('keydown', (e) => {
      const at = buttons.indexOf(document.activeElement as HTMLButtonElement);
      let next = -1;
      if (e.key === 'Escape') {
        e.preventDefault();
        this.close();
        return;
      }
      if (e.key === 'ArrowRight') next = (at + 1) % buttons.length;
      else if (e.key === 'ArrowLeft') next = (at + buttons.length - 1) % buttons.length;
      else if (e.key === 'ArrowDown') next = at >= 6 ? 0 : Math.min(at + 3, 6);
      else if (e.key === 'ArrowUp') next = at === 6 ? 4 : at < 3 ? 6 : at - 3;
      else if (e.key === 'Tab') next = (at + (e.shiftKey ? buttons.length - 1 : 1)) % buttons.length;
      if (next >= 0) {
        e.preventDefault();
        buttons[next]?.focus();
      }
      e.stopPropagation();
    });
    el.addEventListener('focusout', (e) => {
      // A click elsewhere closes the picker without a choice.
      if (this.element === el && !el.contains(e.relatedTarget as Node | null)) {
        this.element = null;
        el.remove();
      }
    });
    document.body.append(el);
    this.element = el;
    // Beside the cell, inside the window.
    const box = el.getBoundingClientRect();
    let x = near.right + 4;
    if (x + box.width > window.innerWidth) x = near.left - box.width - 4;
    x = Math.max(0, Math.min(x, window.innerWidth - box.width));
    const y = Math.max(0, Math.min(near.top, window.innerHeight - box.height));
    el.style.left = `${x}px`;
    el.style.top = `${y}px`;
    buttons[0]?.focus();
  }
}
