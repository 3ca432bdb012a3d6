// The built site as a phone installs it: the manifest's images are there at the sizes it names,
// 192 and 512 among them, and every file the service worker keeps is in the site.
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import test from "node:test";

const site = process.env.TARVO_SITE;

// The width and height of a PNG image, from its header.
function pngSize(bytes) {
    assert.equal(bytes.subarray(1, 4).toString("latin1"), "PNG");
    return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

test("the manifest's images are there at the sizes it names, the home screen's among them", () => {
    const manifest = JSON.parse(readFileSync(join(site, "manifest.webmanifest"), "utf8"));
    const sizes = [];
    for (const icon of manifest.icons.filter((i) => i.type === "image/png")) {
        assert.equal(pngSize(readFileSync(join(site, icon.src))), icon.sizes, icon.src);
        sizes.push(icon.sizes);
    }
    assert.ok(sizes.includes("192x192") && sizes.includes("512x512"), sizes.join(", "));
    assert.ok(existsSync(join(site, manifest.icons.find((i) => i.type === "image/svg+xml").src)));
});

test("every file the service worker keeps is in the site", () => {
    const worker = readFileSync(join(site, "sw.js"), "utf8");
    const kept = JSON.parse(/const kFiles = (\[.*\]);/.exec(worker)[1]);
    assert.ok(kept.includes("tarvo-core.wasm") && kept.includes("catalogue-id.json"));
    for (const name of kept.filter((n) => n !== "./"))
        assert.ok(existsSync(join(site, name)), name);
    assert.doesNotMatch(worker, /@VERSION@/);
});
