// The module's JSON against tarvo-cli --json of the same tree, byte for byte, on random
// sections with and without a design check, without a result among them. TARVO_CLI names the
// program and TARVO_SITE the built site.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { createRequire } from "node:module";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import test from "node:test";
import { promisify } from "node:util";

const run = promisify(execFile);
const site = process.env.TARVO_SITE;
const cli = process.env.TARVO_CLI;

// The module, its WebAssembly handed over as bytes: emscripten 3.1.6's loader cannot fetch a
// file in Node 18 and later.
export async function loadCore() {
    const require = createRequire(import.meta.url);
    const TarvoCore = require(join(site, "tarvo-core.js"));
    return TarvoCore({ wasmBinary: readFileSync(join(site, "tarvo-core.wasm")) });
}

// A random generator of its own, so that a failure can be run again from its seed.
function generator(seed) {
    let s = seed >>> 0;
    return () => {
        s = (s + 0x6d2b79f5) >>> 0;
        let t = s;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

const kCodes = [null, "sni2847-2019", "aci318-19", "sni2847-2002"];
const kNames = ["b", "h", "dp", "Asp", "d", "As", "fy", "fc"];

// A section: mostly a plausible one, now and then a value that gives no result or a warning.
function randomSection(random) {
    const pick = (low, high) => low + random() * (high - low);
    const values = [pick(150, 900), pick(200, 1200), pick(20, 120), pick(0, 2000), 0, pick(100, 6000),
                    pick(240, 550), pick(15, 70)];
    values[4] = values[1] * pick(0.5, 1.05);
    const odd = random();
    if (odd < 0.04)
        values[4] = 0; // no result: d is 0
    else if (odd < 0.08)
        values[5] = -pick(1, 500); // no balance
    else if (odd < 0.12)
        values[0] = 0; // no result: b is 0
    else if (odd < 0.16)
        values[2] = values[1] * 1.2; // A's below the section
    for (let i = 0; i < values.length; ++i) {
        if (random() < 0.3)
            values[i] = Math.round(values[i]);
    }
    const code = kCodes[Math.floor(random() * kCodes.length)];
    const request = { tipe: random() < 0.5 ? 1 : 2 };
    kNames.forEach((name, i) => { request[name] = values[i]; });
    const args = ["--json", "--tipe", String(request.tipe)];
    if (code) {
        request.code = code;
        args.push("--code", code);
        if (random() < 0.7) {
            request.mu = Math.round(pick(0, 400) * 100) / 100;
            args.push("--mu", String(request.mu));
        }
        if (random() < 0.3) {
            request.cover = Math.round(pick(20, 60));
            request.stirrup = 8;
            request.aggregate = 25;
            args.push("--cover", String(request.cover), "--stirrup", "8", "--aggregate", "25");
        }
    }
    args.push("--", ...values.map(String));
    return { request, args };
}

test("the module's JSON is tarvo-cli's, byte for byte, on 1000 random sections", async () => {
    assert.ok(site && cli, "TARVO_SITE and TARVO_CLI name the site and tarvo-cli");
    const core = await loadCore();
    const random = generator(29);
    const cases = Array.from({ length: 1000 }, () => randomSection(random));
    let withoutResult = 0;
    let withCode = 0;
    const compare = async ({ request, args }) => {
        const expected = await run(cli, args, { encoding: "utf8" }).then((r) => r.stdout, (e) => e.stdout);
        const json = core.sectionJson(request);
        assert.equal(json, expected, `tarvo-cli ${args.join(" ")}`);
        const parsed = JSON.parse(json);
        withoutResult += parsed.hasResult ? 0 : 1;
        withCode += parsed.design ? 1 : 0;
    };
    // A few programs at a time.
    for (let i = 0; i < cases.length; i += 8)
        await Promise.all(cases.slice(i, i + 8).map(compare));
    assert.ok(withoutResult >= 50, `${withoutResult} sections without a result`);
    assert.ok(withCode >= 500, `${withCode} sections with a design check`);
});
