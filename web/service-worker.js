// Keeps one build of the game for playing offline. A build's files are named by their content
// (scripts/assemble-site writes the build id and the list below), so a page only ever asks for the
// module and the data pack of its own build. A new build is stored whole before it takes over; the
// page then in use keeps running on what it has loaded, and the next visit opens the new build.
'use strict';

const BUILD = '@build@';
const CACHE = 'velmora-' + BUILD;
const FILES = "@files@";

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES.map(function (name) { return new Request(name, { cache: 'reload' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('velmora-') === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// A page of the game comes from this build's index.html; the build's files from its cache. What
// the build does not hold goes to the network.
self.addEventListener('fetch', function (event) {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope).pathname;
  const page = request.mode === 'navigate' && (url.pathname === scope || url.pathname === scope + 'index.html');
  const kept = page
    ? caches.open(CACHE).then(function (cache) { return cache.match('./'); })
    : caches.open(CACHE).then(function (cache) { return cache.match(request, { ignoreSearch: true }); });
  event.respondWith(kept.then(function (response) { return response || fetch(request); }));
});

// The page asks which build this worker keeps.
self.addEventListener('message', function (event) {
  if (event.data === 'velmora-build' && event.source) event.source.postMessage({ velmoraBuild: BUILD });
});
