// Timings of the web engine under Node, for the figures the page depends on: a hard
// 17 x 17 and a 252 x 252 puzzle generated, a hint and the final judgement of a
// 50 x 64 game, and the module's size compressed. Medians over a few runs; the wall
// clock of this machine, so run it on a quiet one.
// Usage: node web/engine/bench.mjs [ENGINE_FOLDER] (default build-wasm/web-engine).
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";

const root = new URL("../../", import.meta.url).pathname;
const folder = process.argv[2] ?? join(root, "build-wasm/web-engine");
const { createEngine } = await import(pathToFileURL(join(folder, "engine.mjs")).href);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function time(runs, call) {
  const ms = [];
  for (let i = 0; i < runs; ++i) {
    const start = performance.now();
    call(i);
    ms.push(performance.now() - start);
  }
  return median(ms);
}

const wasm = readFileSync(join(folder, "tembarilox-engine.wasm"));
let start = performance.now();
const engine = await createEngine({ wasmBinary: wasm });
const report = { startMs: performance.now() - start };

report.generate17x17HardMs = time(5, (i) =>
  engine.generate({ rows: 17, cols: 17, seedHigh: 0, seedLow: i + 1, difficulty: "hard" }),
);
report.generate252x252Ms = time(3, (i) => engine.generate({ rows: 252, cols: 252, seedHigh: 0, seedLow: i + 1 }));

const big = readFileSync(join(root, "samples/TembariloxS301.txt"), "latin1");
engine.game.load(big, "TembariloxS301.txt");
engine.game.choosePanel(1);
engine.game.start(true);
// Half the solution on the board, so the hint and the judgement have work to do.
const solution = engine.solve(big).solutions[0];
const cols = 64;
let placed = 0;
solution.forEach((mark, i) => {
  if (mark >= 1 && mark <= 4 && placed++ % 2 === 0) engine.game.place(Math.floor(i / cols) + 1, (i % cols) + 1, mark);
});
report.hint50x64Ms = time(5, () => engine.game.hint());
report.check50x64Ms = time(5, () => engine.game.check());
report.move50x64Ms = time(9, (i) => engine.game.place(1 + (i % 5), 1, i % 2 ? 0 : 5));
report.board50x64Ms = time(5, () => engine.game.board());

const glue = readFileSync(join(folder, "tembarilox-engine.mjs"));
const wrapper = readFileSync(join(folder, "engine.mjs"));
const catalogue = readFileSync(join(folder, "catalogue.json"));
report.gzipBytes = {
  wasm: gzipSync(wasm, { level: 9 }).length,
  glue: gzipSync(glue, { level: 9 }).length,
  wrapper: gzipSync(wrapper, { level: 9 }).length,
  catalogue: gzipSync(catalogue, { level: 9 }).length,
};
report.rawBytes = { wasm: wasm.length, glue: glue.length };
for (const [key, value] of Object.entries(report)) {
  console.log(key.padEnd(22), typeof value === "number" ? value.toFixed(1) : JSON.stringify(value));
}
