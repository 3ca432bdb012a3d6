// Lays out the static site: node makesite.mjs PAGE_DIR CORE_DIR ICON_DIR TS_FILE SITE_DIR ESBUILD
// ZOPFLI.
// The page's files (its scripts and style minified by esbuild), the module (tarvo-core.wasm, and
// its loader tarvo-core.js minified too), the icons, the Indonesian catalogue of the texts the page
// can show from the .ts file, the service worker with the list of every file and a version made
// from their contents, and beside each file its gzip copy for a server that serves those, made by
// zopfli, whose gzip any browser reads and which is a few per cent smaller than gzip's own best.
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { catalogueFile, pageTexts } from "./catalogue.mjs";

const [pageDir, coreDir, iconDir, tsFile, siteDir, esbuild, zopfli] = process.argv.slice(2);
rmSync(siteDir, { recursive: true, force: true });
mkdirSync(join(siteDir, "icons"), { recursive: true });

const files = [];
const copy = (from, to) => {
    copyFileSync(from, join(siteDir, to));
    files.push(to);
};
// A script or the style as few bytes as it takes, its names at the top level kept (texts.js's
// are the page's, the loader's TarvoCore too).
const minified = (from, name) => {
    execFileSync(esbuild, [join(from, name), "--minify", "--log-level=warning", `--outfile=${join(siteDir, name)}`]);
    files.push(name);
};
for (const name of readdirSync(pageDir).sort()) {
    if (name === "sw.js")
        continue;
    if (/\.(mjs|js|css)$/.test(name))
        minified(pageDir, name);
    else
        copy(join(pageDir, name), name);
}
minified(coreDir, "tarvo-core.js");
copy(join(coreDir, "tarvo-core.wasm"), "tarvo-core.wasm");
for (const name of ["tarvo.svg", "512.png", "192.png", "48.png"]) {
    const from = join(iconDir, name);
    if (!existsSync(from)) {
        console.error(`makesite: no ${from}: the icons are painted by tools/painticon`);
        process.exit(1);
    }
    copy(from, join("icons", name));
}
writeFileSync(join(siteDir, "catalogue-id.json"), JSON.stringify(catalogueFile(tsFile, pageTexts(pageDir))));
files.push("catalogue-id.json");

// The service worker keeps every file the page needs, index.html as the folder, which the browser
// has just opened and so only asks whether it is still the same; the images of the manifest a
// browser fetches when it installs the page, no sooner.
const hash = createHash("sha256");
for (const name of files)
    hash.update(name).update(readFileSync(join(siteDir, name)));
const kept = ["./", ...files.filter((name) => name !== "index.html" && !name.endsWith(".png"))];
const worker = readFileSync(join(pageDir, "sw.js"), "utf8")
    .replace("@VERSION@", `tarvo-${hash.digest("hex").slice(0, 16)}`)
    .replace("[/* @FILES@ */]", JSON.stringify(kept));
writeFileSync(join(siteDir, "sw.js"), worker);
files.push("sw.js");

for (const name of files)
    writeFileSync(join(siteDir, `${name}.gz`), execFileSync(zopfli, ["-c", join(siteDir, name)], { maxBuffer: 1 << 26 }));
