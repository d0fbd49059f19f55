// Offline play: every file of the game is kept at install. Requests go to the
// network first, so an update reaches players at once, and fall back on the
// kept copy when there is no network.
"use strict";
const CACHE = "emberquay";
const FILES = ["./", "index.html", "content.js", "content.data.gz", "game.js", "game.wasm.gz", "manifest.webmanifest",
               "icon.svg"];

self.addEventListener("install", event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", event => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then(response => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then(cache => cache.put(request, copy));
        }
        return response;
      })
      .catch(() => caches.match(request, { ignoreSearch: true }).then(kept => kept || Response.error())));
});
