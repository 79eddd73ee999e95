// Message boxes, questions and the busy box, as modal dialogs the keyboard can answer.
import { t } from './texts';

function dialog(label: string): HTMLDialogElement {
  const d = document.createElement('dialog');
  d.setAttribute('aria-label', label);
  document.body.append(d);
  d.addEventListener('close', () => d.remove());
  return d;
}

function text(message: string): HTMLParagraphElement {
  const p = document.createElement('p');
  p.textContent = message;
  return p;
}

// The choices as buttons; the answer is the index chosen, or -1 when the box was
// closed otherwise (Escape), which is its last choice's answer in the window.
export function ask(title: string, message: string, choices: string[], role: 'dialog' | 'alertdialog' = 'alertdialog'): Promise<number> {
  const d = dialog(title);
  d.setAttribute('role', role);
  d.className = 'message';
  const p = text(message);
  p.id = `msg-${Math.random().toString(36).slice(2)}`;
  d.setAttribute('aria-describedby', p.id);
  const row = document.createElement('div');
  row.className = 'buttons';
  return new Promise((resolve) => {
    let answer = -1;
    choices.forEach((choice, i) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = choice;
      b.addEventListener('click', () => {
        answer = i;
        d.close();
      });
      row.append(b);
    });
    d.append(p, row);
    d.addEventListener('close', () => resolve(answer));
    d.showModal();
    (row.firstElementChild as HTMLButtonElement | null)?.focus();
  });
}

export async function inform(title: string, message: string): Promise<void> {
  await ask(title, message, [t('ok')]);
}

export async function confirmYes(title: string, message: string): Promise<boolean> {
  return (await ask(title, message, [t('yes'), t('cancel')])) === 0;
}

// A box that says what runs, with Cancel; it shows only when the work takes longer
// than a moment, so quick work doesn't flash it.
export function busy(message: string, onCancel: () => void, delayMs = 150): { close(): void } {
  let d: HTMLDialogElement | null = null;
  const timer = window.setTimeout(() => {
    d = dialog(message);
    d.className = 'busy';
    d.setAttribute('aria-busy', 'true');
    const row = document.createElement('div');
    row.className = 'buttons';
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = t('cancel');
    b.addEventListener('click', () => {
      d?.close();
      onCancel();
    });
    row.append(b);
    d.append(text(message), row);
    d.addEventListener('cancel', (e) => {
      e.preventDefault();
      d?.close();
      onCancel();
    });
    d.showModal();
    b.focus();
  }, delayMs);
  return {
    close(): void {
      clearTimeout(timer);
      if (d?.open) d.close();
    },
  };
}
