'use strict';
// Keeps this build of the game for play without a network. Each build has a cache of its
// own; a new build's worker, found at the next visit, fills its cache, takes over and
// removes the old one. The page and its small files are asked of the network first, so that
// a new build is the one that plays as soon as the network has it; the build's own files
// carry the build in their address and come from the cache first.
const BUILD = '@BUILD@';
const CACHE = 'snoutabout-' + BUILD;
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(
        names.filter((name) => name.startsWith('snoutabout-') && name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

const keep = (request, response) => {
  if (response.ok) {
    const copy = response.clone();
    caches.open(CACHE).then((cache) => cache.put(request, copy));
  }
  return response;
};

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  if (url.searchParams.has('v')) {
    event.respondWith(caches.match(request).then((cached) => cached || fetch(request).then((response) => keep(request, response))));
  } else {
    event.respondWith(fetch(request).then((response) => keep(request, response)).catch(() =>
      caches.match(request, {ignoreSearch: true}).then((cached) => cached || Response.error())));
  }
});
