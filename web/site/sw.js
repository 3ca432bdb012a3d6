// The page's service worker: keeps the site's few files, so that the page opens and
// calculates with no connection once it has been visited. The build fills in the list of files
// and a version made from their contents; a new version replaces the files kept before.
const kVersion = "@VERSION@";
const kFiles = [/* @FILES@ */];

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(kVersion).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== kVersion).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The files kept answer at once, the folder's for index.html; anything else goes to the network.
self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET")
        return;
    const asked = new URL(event.request.url).pathname.endsWith("/index.html") ? "./" : event.request;
    event.respondWith(caches.open(kVersion).then((cache) => cache.match(asked, { ignoreSearch: true })
        .then((kept) => kept || fetch(event.request))));
});
