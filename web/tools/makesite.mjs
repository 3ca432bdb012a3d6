// Lays out the static site: node makesite.mjs PAGE_DIR CORE_DIR ICON_DIR TS_FILE SITE_DIR ESBUILD.
// The page's files (its scripts and style minified by esbuild), the module (tarvo-core.js and
// .wasm), the icons, the Indonesian catalogue from the .ts file, the service worker with the list
// of every file and a version made from their contents, and beside each file its gzip copy for a
// server that serves those.
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { catalogueFile } from "./catalogue.mjs";

const [pageDir, coreDir, iconDir, tsFile, siteDir, esbuild] = process.argv.slice(2);
rmSync(siteDir, { recursive: true, force: true });
mkdirSync(join(siteDir, "icons"), { recursive: true });

const files = [];
const copy = (from, to) => {
    copyFileSync(from, join(siteDir, to));
    files.push(to);
};
// A script or the style as few bytes as it takes, its names at the top level kept (texts.js's
// are the page's).
const minified = (name) => {
    execFileSync(esbuild, [join(pageDir, name), "--minify", "--log-level=warning", `--outfile=${join(siteDir, name)}`]);
    files.push(name);
};
for (const name of readdirSync(pageDir).sort()) {
    if (name === "sw.js")
        continue;
    if (/\.(mjs|js|css)$/.test(name))
        minified(name);
    else
        copy(join(pageDir, name), name);
}
for (const name of ["tarvo-core.js", "tarvo-core.wasm"])
    copy(join(coreDir, name), name);
for (const name of ["tarvo.svg", "512.png", "192.png", "48.png"]) {
    const from = join(iconDir, name);
    if (!existsSync(from)) {
        console.error(`makesite: no ${from}: the icons are painted by tools/painticon`);
        process.exit(1);
    }
    copy(from, join("icons", name));
}
writeFileSync(join(siteDir, "catalogue-id.json"), JSON.stringify(catalogueFile(tsFile)));
files.push("catalogue-id.json");

// The service worker keeps every file the page needs, and the folder itself, which serves
// index.html; the images of the manifest a browser fetches when it installs the page, no sooner.
const hash = createHash("sha256");
for (const name of files)
    hash.update(name).update(readFileSync(join(siteDir, name)));
const kept = ["./", ...files.filter((name) => !name.endsWith(".png"))];
const worker = readFileSync(join(pageDir, "sw.js"), "utf8")
    .replace("@VERSION@", `tarvo-${hash.digest("hex").slice(0, 16)}`)
    .replace("[/* @FILES@ */]", JSON.stringify(kept));
writeFileSync(join(siteDir, "sw.js"), worker);
files.push("sw.js");

for (const name of files)
    writeFileSync(join(siteDir, `${name}.gz`), gzipSync(readFileSync(join(siteDir, name)), { level: 9 }));
