// The page's side of an engine worker: a promise per call. Cancel ends the worker
// (the engine's long calls can't be interrupted from outside) and starts a fresh one;
// every call still waiting then fails with Cancelled.
import type { Catalogue, Engine, Game, Message } from '@engine';
import type { EngineMethod, GameMethod, Reply, Request } from './protocol';

export class CallError extends Error {
  constructor(readonly error: Message) {
    super(error.id);
  }
}

export class Cancelled extends Error {
  constructor() {
    super('cancelled');
  }
}

type Waiting = { resolve: (value: unknown) => void; reject: (reason: unknown) => void };

export class EngineClient {
  private worker!: Worker;
  private next = 1;
  private waiting = new Map<number, Waiting>();
  private readyPromise!: Promise<{ version: string; catalogue: Catalogue }>;

  constructor() {
    this.startWorker();
  }

  ready(): Promise<{ version: string; catalogue: Catalogue }> {
    return this.readyPromise;
  }

  busy(): boolean {
    return this.waiting.size > 0;
  }

  game<K extends GameMethod>(method: K, ...args: Parameters<Game[K]>): Promise<ReturnType<Game[K]>> {
    return this.call({ id: this.next++, target: 'game', method, args }) as Promise<ReturnType<Game[K]>>;
  }

  engine<K extends EngineMethod>(method: K, ...args: Parameters<Engine[K]>): Promise<ReturnType<Engine[K]>> {
    return this.call({ id: this.next++, target: 'engine', method, args }) as Promise<ReturnType<Engine[K]>>;
  }

  // Ends whatever runs: the worker goes, a new one comes up with a fresh engine.
  cancel(): void {
    this.worker.terminate();
    const waiting = [...this.waiting.values()];
    this.waiting.clear();
    for (const w of waiting) w.reject(new Cancelled());
    this.startWorker();
  }

  private call(request: Request): Promise<unknown> {
    return new Promise((resolve, reject) => {
      this.waiting.set(request.id, { resolve, reject });
      this.worker.postMessage(request);
    });
  }

  private startWorker(): void {
    const worker = new Worker(new URL('./worker.ts', import.meta.url), { type: 'module' });
    this.worker = worker;
    this.readyPromise = new Promise((resolve, reject) => {
      worker.onmessage = (event: MessageEvent<Reply>) => {
        const reply = event.data;
        if (reply.kind === 'ready') {
          resolve({ version: reply.version, catalogue: reply.catalogue });
          return;
        }
        if (reply.kind === 'failed') {
          reject(new Error(reply.reason));
          return;
        }
        const w = this.waiting.get(reply.id);
        if (!w) return;
        this.waiting.delete(reply.id);
        if (reply.kind === 'result') w.resolve(reply.value);
        else w.reject(new CallError(reply.error));
      };
      worker.onerror = (event) => {
        event.preventDefault();
        const reason = new Error(event.message || 'worker failed');
        reject(reason);
        const waiting = [...this.waiting.values()];
        this.waiting.clear();
        for (const w of waiting) w.reject(reason);
      };
    });
    // A worker that failed to start is reported by whoever waits for it.
    this.readyPromise.catch(() => {});
  }
}
