// The messages between the page and an engine worker. Each request names a call of
// the engine (or of its game) and its arguments; the answer carries the call's result
// or the engine's error message. The types come from the engine's own declaration, so
// a call the engine lacks or an argument of the wrong type does not compile.
import type { Engine, Game, Message, Catalogue } from '@engine';

type Fn = (...args: never[]) => unknown;
export type GameMethod = { [K in keyof Game]: Game[K] extends Fn ? K : never }[keyof Game];
export type EngineMethod = { [K in keyof Engine]: Engine[K] extends Fn ? K : never }[keyof Engine];

export type Request =
  | { id: number; target: 'game'; method: GameMethod; args: unknown[] }
  | { id: number; target: 'engine'; method: EngineMethod; args: unknown[] };

export type Reply =
  | { kind: 'ready'; version: string; catalogue: Catalogue }
  | { kind: 'failed'; reason: string }
  | { kind: 'result'; id: number; value: unknown }
  | { kind: 'error'; id: number; error: Message };
