// After the bundler: the web app manifest and the service worker, which caches every
// file of the site so the page works offline after one visit. The worker's cache is
// named by a hash of the files, so a new build replaces the old cache whole.
import { createHash } from 'node:crypto';
import { existsSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';

const site = process.argv[2];
if (!site) throw new Error('usage: finish-site.mjs SITE_DIR');

const manifest = {
  name: 'Tembarilox',
  short_name: 'Tembarilox',
  description: 'The Tembarilox pencil puzzle: play, generate and share puzzles, offline.',
  start_url: './',
  scope: './',
  display: 'standalone',
  background_color: '#800000',
  theme_color: '#800000',
  icons: [
    { src: 'icons/icon-48.png', sizes: '48x48', type: 'image/png' },
    { src: 'icons/icon-128.png', sizes: '128x128', type: 'image/png' },
    { src: 'icons/icon-256.png', sizes: '256x256', type: 'image/png' },
    ...[192, 512]
      .filter((size) => existsSync(join(site, `icons/icon-${size}.png`)))
      .map((size) => ({ src: `icons/icon-${size}.png`, sizes: `${size}x${size}`, type: 'image/png' })),
    { src: 'icons/icon.svg', sizes: 'any', type: 'image/svg+xml' },
  ],
};
writeFileSync(join(site, 'manifest.webmanifest'), JSON.stringify(manifest, null, 2));

const files = [];
const walk = (dir) => {
  for (const name of readdirSync(dir).sort()) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) walk(path);
    else if (name !== 'sw.js') files.push(relative(site, path).split('\\').join('/'));
  }
};
walk(site);
const hash = createHash('sha256');
for (const f of files) hash.update(f).update(readFileSync(join(site, f)));
const version = hash.digest('hex').slice(0, 16);

const worker = `// Made by the build: every file of the site, cached on install.
const CACHE = 'tembarilox-${version}';
const FILES = ${JSON.stringify(['./', ...files])};
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});
self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('tembarilox-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()),
  );
});
// The cache first, the network for anything else; the page's address with a fragment
// or a query is the page itself.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then(async (cache) => {
      const hit = (await cache.match(request, { ignoreSearch: true })) ||
        (request.mode === 'navigate' ? await cache.match('./') : undefined);
      return hit || fetch(request);
    }),
  );
});
`;
writeFileSync(join(site, 'sw.js'), worker);
console.log(`site: ${files.length} files, cache ${version}`);
