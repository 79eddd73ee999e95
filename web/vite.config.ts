// The site is built into one folder of static files (build-web/site at the project's
// root). The engine comes from the Emscripten build (build-wasm/web-engine).
import { defineConfig } from 'vite';
import { fileURLToPath } from 'node:url';

const here = (p: string): string => fileURLToPath(new URL(p, import.meta.url));
const engineDir = process.env.TEMBARILOX_ENGINE_DIR ?? here('../build-wasm/web-engine');

export default defineConfig({
  base: './',
  publicDir: here('generated/public'),
  resolve: {
    alias: [
      { find: /^@engine$/, replacement: `${engineDir}/engine.mjs` },
      { find: /^@engine-wasm/, replacement: `${engineDir}/tembarilox-engine.wasm` },
    ],
  },
  worker: { format: 'es' },
  build: {
    outDir: process.env.TEMBARILOX_SITE_DIR ?? here('../build-web/site'),
    emptyOutDir: true,
    target: 'es2022',
    assetsInlineLimit: 0,
    reportCompressedSize: false,
  },
  server: { fs: { allow: [here('..')] } },
});
