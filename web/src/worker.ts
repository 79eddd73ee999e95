// An engine in a worker of its own: every call the page makes runs here, off the
// page's thread, one after the other. A call that fails answers with the engine's
// message; the page words it.
import { createEngine, EngineError } from '@engine';
import wasmUrl from '@engine-wasm?url';
import type { Engine } from '@engine';
import type { Reply, Request } from './protocol';

const post = (reply: Reply): void => postMessage(reply);

let engine: Engine | null = null;
const queue: Request[] = [];

function run(request: Request): void {
  if (!engine) return;
  try {
    const owner = (request.target === 'game' ? engine.game : engine) as unknown as Record<string, (...a: unknown[]) => unknown>;
    const method = owner[request.method];
    if (typeof method !== 'function') throw new Error(`no call ${request.method}`);
    const value = method.apply(owner, request.args);
    post({ kind: 'result', id: request.id, value });
  } catch (e) {
    const error =
      e instanceof EngineError ? e.error : { id: 'InternalError', args: [e instanceof Error ? e.message : String(e)] };
    post({ kind: 'error', id: request.id, error });
  }
}

onmessage = (event: MessageEvent<Request>) => {
  if (engine) run(event.data);
  else queue.push(event.data);
};

createEngine({ locateFile: () => wasmUrl })
  .then((made) => {
    engine = made;
    post({ kind: 'ready', version: made.version, catalogue: made.messageCatalogue() });
    for (const request of queue.splice(0)) run(request);
  })
  .catch((e: unknown) => post({ kind: 'failed', reason: e instanceof Error ? e.message : String(e) }));
