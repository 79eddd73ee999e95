// Writes the message catalogue the module holds (platform/MessageCatalogue) as
// catalogue.json beside it, for the page to word the engine's messages with.
// Usage: node write-catalogue.mjs FOLDER (the folder of the built module).
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const folder = process.argv[2];
const { createEngine } = await import(pathToFileURL(join(folder, "engine.mjs")).href);
const engine = await createEngine({ wasmBinary: readFileSync(join(folder, "tembarilox-engine.wasm")) });
writeFileSync(join(folder, "catalogue.json"), JSON.stringify(engine.messageCatalogue(), null, 1) + "\n");
