// Keeps one build of the site for playing offline. web/seal-site puts the
// build's files and their SHA-256 digests in place of the list below, so
// every build has a worker of its own and a cache of its own:
// - installing fetches the files all pages share, and the files of each
//   edition the build before held; an edition's page asks for its own files
//   once it runs. Every file's digest is checked: a server caught in the
//   middle of an update (some files new, some old) fails the install, and
//   the build before stays;
// - the new build waits until no page of the site runs the old one, then
//   takes over and drops the old cache: a page is always served by one
//   build, never a mix of two;
// - files come from the cache first, the network only for what the build
//   does not hold.
'use strict';

const files = ['@FILES@'];  // [name, digest], ...
const cachePrefix = 'site build ' + registration.scope + ' ';
const cacheName = cachePrefix + '@BUILD@';

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

async function fetchChecked(cache, [name, digest]) {
  const response = await fetch(name, { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  const seen = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  if (seen !== digest) throw new Error(`${name} is not the file of this build`);
  await cache.put(name, response);
}

const editionOf = (name) => (/^game-([a-z]+)\./.exec(name) || [])[1];
const filesOf = (edition) => files.filter(([name]) => editionOf(name) === edition);

// The editions an earlier build's cache holds.
async function editionsHeld() {
  const held = new Set();
  for (const name of await caches.keys()) {
    if (!name.startsWith(cachePrefix) || name === cacheName) continue;
    for (const request of await (await caches.open(name)).keys()) {
      const edition = editionOf(new URL(request.url).pathname.split('/').pop());
      if (edition) held.add(edition);
    }
  }
  return [...held];
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    await caches.delete(cacheName);  // what a failed install may have left
    const cache = await caches.open(cacheName);
    const wanted = filesOf(undefined).concat(...(await editionsHeld()).map(filesOf));
    await Promise.all(wanted.map((file) => fetchChecked(cache, file)));
  })());
});

// An edition's page asks for its files; the answer says whether the cache
// now holds them all.
self.addEventListener('message', (event) => {
  const edition = event.data && event.data.keep;
  const wanted = filesOf(edition);
  if (!edition || !wanted.length) return;
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    let whole = true;
    for (const file of wanted) {
      if (await cache.match(file[0])) continue;
      await fetchChecked(cache, file).catch(() => { whole = false; });
    }
    event.source.postMessage({ kept: edition, whole });
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(cachePrefix) && name !== cacheName) await caches.delete(name);
    }
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    const path = url.pathname.endsWith('/') ? new URL('index.html', url) : url;
    return (await cache.match(path.href, { ignoreSearch: true })) || fetch(request);
  })());
});
