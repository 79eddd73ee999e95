// The web engine against the command-line tool on one table of inputs: the same
// verdicts, solutions, hints, grades, generated puzzles, saved bytes and links.
// TEMBARILOX_CLI names the tool, TEMBARILOX_ENGINE the engine's folder
// (build-wasm/web-engine); `make test-web-engine` sets both.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";

const root = new URL("../../../", import.meta.url).pathname;
const cliPath = process.env.TEMBARILOX_CLI ?? join(root, "build/cli/tembarilox-cli");
const engineDir = process.env.TEMBARILOX_ENGINE ?? join(root, "build-wasm/web-engine");
const samples = join(root, "samples");
const scratch = mkdtempSync(join(tmpdir(), "tembarilox-engine-test-"));

// Texts cross as JavaScript strings; puzzle and game texts are ASCII.
const read = (path) => readFileSync(path, "latin1");

function cli(...args) {
  const run = spawnSync(cliPath, ["--lang", "en", ...args], { encoding: "latin1" });
  return { out: run.stdout, err: run.stderr, code: run.status };
}

function scratchFile(name, text) {
  const path = join(scratch, name);
  writeFileSync(path, text, "latin1");
  return path;
}

// A hint or a solver verdict in the words `tembarilox-cli hint` prints on stdout.
function hintLine(answer) {
  const { id, numbers, reason } = answer.message;
  if (id === "WrongMark") return `wrong ${numbers[0]} ${numbers[1]} (${reason})`;
  if (id === "Move") return `move ${numbers[0]} ${numbers[1]} ${numbers[2]} (${reason})`;
  if (id === "SeveralToPlay" || id === "Several") return "multiple";
  if (id === "Undecided") return "unknown";
  return "none";
}

function gradeLines(grade) {
  if (grade.trivial) return "grade trivial (no white cell)\n";
  if (grade.count !== "unique") return grade.count === "none" ? "none\n" : grade.count + "\n";
  const head = grade.search ? "grade search" : `grade ${grade.level} ${grade.difficulty}`;
  return [head, ...grade.deductions.map((d) => `${d.technique} ${d.count}`)].join("\n") + "\n";
}

let engine;
let EngineError;

before(async () => {
  const api = await import(pathToFileURL(join(engineDir, "engine.mjs")).href);
  EngineError = api.EngineError;
  engine = await api.createEngine({ wasmBinary: readFileSync(join(engineDir, "tembarilox-engine.wasm")) });
});

after(() => rmSync(scratch, { recursive: true, force: true }));

const sampleFiles = readdirSync(samples)
  .filter((name) => name.endsWith(".txt"))
  .sort();

describe("puzzles of every size from samples/", () => {
  for (const name of sampleFiles) {
    test(name, () => {
      const path = join(samples, name);
      const text = read(path);
      // Verdict of the count, and the solution the tool writes as a saved game.
      const solved = engine.solve(text);
      const answerPath = join(scratch, `${name}.answer`);
      const tool = cli("solve", path, "--out", answerPath);
      assert.equal(solved.count === "multiple" ? "multiple" : solved.count, tool.out.trim());
      if (solved.count === "unique") {
        // The tool's answer file, loaded by the engine, is judged solved and written
        // back byte for byte; its marks are the engine's solution.
        const answer = read(answerPath);
        const loaded = engine.game.load(answer, name);
        assert.deepEqual(loaded.notes, []);
        assert.equal(engine.game.check().verdict, "solved");
        assert.equal(engine.game.gameText(), answer);
        const board = engine.game.board();
        board.mark.forEach((mark, i) => {
          const expected = solved.solutions[0][i];
          assert.equal(mark, expected === 6 ? 6 : expected, `cell ${i}`);
        });
      }
      assert.equal(gradeLines(engine.grade(text)), cli("grade", path).out);
      engine.game.load(text, name);
      assert.equal(hintLine(engine.game.hint()), cli("hint", path).out.trim());
    });
  }
});

describe("saved games", () => {
  // Moves as a script of the tool: the engine plays them and must write the same game
  // and reach the same verdict and hint.
  const games = [
    { file: "Tembarilox101.txt", moves: [[1, 2, 1]] },
    { file: "Tembarilox101.txt", moves: [[1, 2, 2]] }, // a wrong triangle
    { file: "Tembarilox101.txt", moves: [[1, 2, 1], [1, 2, 0], [3, 3, 5]] }, // off again, a dot
    { file: "TembariloxG301.txt", moves: [[2, 2, 5], [4, 4, 3], [4, 4, 4]] },
  ];
  for (const { file, moves } of games) {
    test(`${file} with ${JSON.stringify(moves)}`, () => {
      const path = join(samples, file);
      const savePath = join(scratch, `${file}.${moves.length}.game`);
      const script = moves.map(([r, c, m]) => `move ${r} ${c} ${m}`).join("\n") + `\nsave ${savePath}\n`;
      cli("run", path, scratchFile("script.txt", script));
      const saved = read(savePath);

      engine.game.load(read(path), file);
      engine.game.choosePanel(1);
      engine.game.start(true);
      for (const [r, c, m] of moves) engine.game.place(r, c, m);
      assert.equal(engine.game.gameText(), saved);

      // The saved game read back: the same bytes, verdict and hint as the tool's.
      engine.game.load(saved, file);
      assert.equal(engine.game.gameText(), saved);
      const verdict = engine.game.check();
      const line = verdict.verdict === "wrong" ? `wrong ${verdict.row} ${verdict.col}` : verdict.verdict;
      assert.equal(line, cli("check", savePath).out.trim());
      assert.equal(hintLine(engine.game.hint()), cli("hint", savePath).out.trim());
    });
  }

  test("undo and redo walk the history as the tool's undo does", () => {
    const path = join(samples, "Tembarilox101.txt");
    const savePath = join(scratch, "undo.game");
    cli("run", path, scratchFile("undo.txt", `move 1 2 1\nmove 3 3 5\nundo\nsave ${savePath}\n`));
    engine.game.load(read(path), "Tembarilox101.txt");
    engine.game.choosePanel(1);
    engine.game.start(true);
    engine.game.place(1, 2, 1);
    engine.game.place(3, 3, 5);
    engine.game.undo();
    assert.equal(engine.game.gameText(), read(savePath));
    assert.equal(engine.game.state().canRedo, true);
    const redone = engine.game.redo();
    assert.deepEqual(redone.changed, [[3, 3]]);
    assert.equal(engine.game.cell(3, 3).mark, 5);
  });
});

describe("a game to the end", () => {
  test("solved by moves: the congratulation, a best time kept in the records' own format", () => {
    const path = join(samples, "Tembarilox101.txt");
    const text = read(path);
    const solution = engine.solve(text).solutions[0];
    engine.game.setRecordsText(null);
    assert.equal(engine.game.recordsText(), null);
    engine.game.load(text, "Tembarilox101.txt");
    engine.game.choosePanel(1);
    engine.game.start(true);
    let last;
    solution.forEach((mark, i) => {
      if (mark >= 1 && mark <= 4) last = engine.game.place(Math.floor(i / 10) + 1, (i % 10) + 1, mark);
    });
    assert.equal(last.verdict, "solved");
    assert.deepEqual(last.events.map((e) => e.message.id), ["Solved"]);
    assert.equal(last.state.phase, "solved");
    assert.equal(last.state.bestTime, 0);
    const records = engine.game.recordsText();
    assert.match(records, /^Tembarilox101 +0 /);
    // The records handed back in on the next visit give the same best time.
    engine.game.setRecordsText(records);
    assert.equal(engine.game.load(text, "Tembarilox101.txt").state.bestTime, 0);
    // A move the rules refuse says why and changes nothing.
    engine.game.start(true);
    const wrongPlace = engine.game.place(1, 1, 1);
    assert.equal(wrongPlace.made, false);
    assert.equal(wrongPlace.refusal.id, "NotWhiteCell");
  });
});

describe("hostile texts", () => {
  const texts = {
    empty: "",
    words: "hello\r\n",
    "size zero": "0 10\r\n",
    "size too large": "253 10\r\n",
    "short row": "2 3\r\n...\r\n.\r\n",
    "missing row": "2 3\r\n...\r\n",
    "UTF-16": "\xff\xfe1\x000\x00",
    "negative moves": "1 1\r\n.\r\n-1\r\n0\r\n",
    "moves beyond the limit": "1 1\r\n.\r\n9999999999\r\n0\r\n",
    "clock beyond the limit": "1 1\r\n.\r\n0\r\n99999999999\r\n",
    garbage: "\x00\x01\x02\xff\xfe\r\n\r\n",
  };
  for (const [what, text] of Object.entries(texts)) {
    test(what, () => {
      const path = scratchFile("hostile.txt", text);
      assert.equal(cli("check", path).code, 2);
      const before = engine.game.gameText();
      assert.throws(() => engine.game.load(text, "hostile.txt"), EngineError);
      assert.equal(engine.game.gameText(), before, "a refused text changes nothing");
      assert.throws(() => engine.solve(text), (e) => e instanceof EngineError && e.error.id !== "InternalError");
    });
  }
});

describe("generated puzzles for the same seeds", () => {
  const cases = [
    { rows: 10, cols: 10, seed: 1 },
    { rows: 10, cols: 10, seed: 4294967297 }, // a seed above 32 bits
    { rows: 17, cols: 17, seed: 1, difficulty: "hard" },
    { rows: 17, cols: 17, seed: 2, difficulty: "easy", symmetry: "rot4" },
    { rows: 31, cols: 45, seed: 3, difficulty: "medium", symmetry: "mirror" },
    { rows: 50, cols: 64, seed: 5 },
  ];
  for (const c of cases) {
    test(JSON.stringify(c), () => {
      const args = ["generate", "--size", `${c.rows}x${c.cols}`, "--seed", String(c.seed)];
      if (c.difficulty) args.push("--difficulty", c.difficulty);
      if (c.symmetry) args.push("--symmetry", c.symmetry);
      const seed = BigInt(c.seed);
      const made = engine.generate({
        rows: c.rows,
        cols: c.cols,
        seedHigh: Number(seed >> 32n),
        seedLow: Number(seed & 0xffffffffn),
        difficulty: c.difficulty,
        symmetry: c.symmetry,
      });
      assert.equal(made.finished, true);
      assert.equal(made.text, cli(...args).out);
      // The recipe link makes the same puzzle in the tool.
      const recipe = engine.encodeRecipe({ ...c, seedHigh: Number(seed >> 32n), seedLow: Number(seed & 0xffffffffn) });
      assert.deepEqual(engine.decodeLink(recipe).recipe.rows, c.rows);
      const linkPath = join(scratch, "from-recipe.txt");
      assert.equal(cli("solve", recipe, "--out", linkPath).out, "unique\n");
      assert.equal(engine.formatPuzzle(engine.parsePuzzle(read(linkPath), false).puzzle), made.text);
    });
  }
});

describe("share links", () => {
  test("the tool and the engine write the same link, and it reads back to the same bytes", () => {
    for (const name of sampleFiles) {
      const path = join(samples, name);
      const text = read(path);
      const link = engine.encodeLink(text);
      assert.equal(cli("link", path).out, link + "\n");
      const decoded = engine.decodeLink(`https://example.org/play/#${link}`);
      assert.equal(decoded.kind, "puzzle");
      assert.equal(decoded.text, text, name);
      // The tool opens the link wherever it takes a file.
      assert.equal(cli("check", link).out, cli("check", path).out);
      if (name.startsWith("TembariloxS")) assert.ok(link.length < 1200, `${name}: ${link.length}`);
    }
  });

  const hostile = {
    "not a link": ["hello", "LinkBad"],
    "later version": ["p9.AAAA", "LinkVersion"],
    "cut short": [null, "LinkDamaged"],
    "one letter changed": [null, "LinkDamaged"],
    "letters outside the alphabet": ["p1.AB$D", "LinkDamaged"],
    "recipe with a bad size": ["g1.0x10.easy.none.1", "LinkBad"],
    "recipe quarter turn of an oblong": ["g1.10x12.easy.rot4.1", "LinkBad"],
    "recipe seed beyond 64 bits": ["g1.10x10.easy.none.18446744073709551616", "LinkBad"],
    "very long": ["p1." + "A".repeat(100000), "LinkBad"],
  };
  for (const [what, [given, id]] of Object.entries(hostile)) {
    test(`hostile link: ${what}`, () => {
      const good = engine.encodeLink(read(join(samples, "Tembarilox101.txt")));
      let link = given;
      if (what === "cut short") link = good.slice(0, -3);
      if (what === "one letter changed") link = good.slice(0, 10) + (good[10] === "A" ? "B" : "A") + good.slice(11);
      assert.throws(
        () => engine.decodeLink(link),
        (e) => e instanceof EngineError && e.error.id === id,
      );
      const tool = cli("check", `#${link}`);
      assert.equal(tool.code, 2);
      assert.notEqual(tool.err, "");
    });
  }
});
