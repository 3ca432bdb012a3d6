// The page in Debian's chromium and firefox-esr: what one types gives tarvo-cli's moment and
// verdict, a bad box is refused and named, the tabs, the design check, Indonesian, the link,
// default.txt in and out, the title block's fields, and in chromium also offline and the printed
// sheet; screenshots at 360×640 and 1366×768 are left in TARVO_SHOTS to look at.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { after, afterEach, before, beforeEach, describe, test } from "node:test";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { catalogueFile } from "../tools/catalogue.mjs";
import { serve } from "../tools/serve.mjs";
import { launchChromium, launchFirefox } from "./browsers.mjs";

const run = promisify(execFile);
const site = process.env.TARVO_SITE;
const cli = process.env.TARVO_CLI;
const shots = process.env.TARVO_SHOTS || tmpdir();
const kWorked = ["400", "600", "60", "226", "520", "942", "400", "25"];
const kBoxes = ["b", "h", "dp", "Asp", "d", "As", "fy", "fc"];
// Every finished translation of translations/tarvo_id.ts, whatever the page's catalogue keeps.
const kIndonesian = catalogueFile(join(dirname(fileURLToPath(import.meta.url)), "../../translations/tarvo_id.ts"), null);

async function cliLines(args) {
    const output = await run(cli, args).then((r) => r.stdout, (e) => e.stdout);
    return output.trim().split("\n");
}

// A page in a context of the test's own, so that what one test keeps in the browser's storage
// is not another's start; its service worker running, which the page starts once ready, so
// that no test closes a page while its worker starts (puppeteer then takes chromium's answer to
// its detaching the worker for the answer to its next command).
async function opened(context, url, viewport = { width: 360, height: 640 }) {
    const page = await context.newPage();
    await page.setViewport(viewport);
    await page.goto(url);
    await page.waitForSelector("body[data-ready=true]");
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    return page;
}

async function typeInto(page, id, text) {
    await page.click(`#${id}`, { count: 3 });
    await page.evaluate((i) => { document.getElementById(i).value = ""; }, id);
    await page.type(`#${id}`, text);
}

const text = (page, selector) => page.$eval(selector, (node) => node.textContent.trim());

// A number of tarvo-cli's text (the period) as Indonesian writes it, with the decimal comma.
const withComma = (line) => line.replace(/(\d)\.(\d)/g, "$1,$2");

// The sheet printed on A4 (given in mm, which puppeteer hands firefox as it should): its text
// page by page, as pdftotext reads it.
async function printedPages(page, file) {
    await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
    const pdf = join(shots, file);
    writeFileSync(pdf, await page.pdf({ width: "210mm", height: "297mm", printBackground: true }));
    const count = Number(/Pages:\s+(\d+)/.exec((await run("pdfinfo", [pdf])).stdout)[1]);
    const pages = [];
    for (let i = 1; i <= count; ++i)
        pages.push((await run("pdftotext", ["-f", String(i), "-l", String(i), pdf, "-"])).stdout.replace(/\s+/g, " "));
    return pages;
}

// Every "Mn = … kN·m" of a text (not φMn's), its number.
const moments = (text) => [...text.matchAll(/(?<!φ)Mn = ([\d.,]+) kN·m/g)].map((m) => m[1]);

// tarvo-cli's units as a person reads them on the page and its sheet, as the desktop's views write
// them.
const written = (t) => t.replace(/\bmm2\b/g, "mm²").replace(/\bkN-m\b/g, "kN·m");

let server;
let base;
before(async () => {
    assert.ok(site && cli, "TARVO_SITE and TARVO_CLI name the site and tarvo-cli");
    server = await serve(site);
    base = `http://127.0.0.1:${server.address().port}/`;
});
after(() => server.close());

for (const [name, launch] of [["chromium", launchChromium], ["firefox-esr", launchFirefox]]) {
    describe(name, () => {
        let browser;
        let context;
        before(async () => { browser = await launch(); });
        after(async () => { await browser?.close(); });
        beforeEach(async () => { context = await browser.createBrowserContext(); });
        afterEach(async () => { await context?.close(); });

        test("the values typed give tarvo-cli's moment and verdict, in either orientation", async () => {
            const page = await opened(context, `${base}#lang=en`);
            await typeInto(page, "in-As", "1200,5");
            const [moment, verdict] = await cliLines(["400", "600", "60", "226", "520", "1200.5", "400", "25"]);
            assert.equal(`Mn = ${await text(page, "#moment")} kN-m`, moment);
            assert.equal(await text(page, "#status"), verdict);
            await page.click("#tipe2");
            const [moment2, verdict2] = await cliLines(["--tipe", "2", "400", "600", "60", "226", "520", "1200.5", "400", "25"]);
            assert.equal(`Mn = ${await text(page, "#moment")} kN-m`, moment2);
            assert.equal(await text(page, "#status"), verdict2);
            assert.equal(await page.$eval("#tipe2", (t) => t.getAttribute("aria-selected")), "true");
            // The Search page says the search in one line above its passes, as the desktop's.
            const summary = await text(page, "#page-search .summary");
            const passes = await page.$$eval("#page-search tbody tr", (rows) => rows.length);
            assert.match(summary, new RegExp(`^${passes} passes of bisection on c between 0 and d, until \\|ΔF\\| < 0\\.0001 N; the last gives c = \\d+\\.\\d{6} mm\\.$`));
            await page.close();
        });

        test("a box that is not one plain number is refused with its reason, never read", async () => {
            const page = await opened(context, `${base}#lang=en`);
            for (const bad of ["1,200.5", "25 MPa", "1.2.3", ""]) {
                await typeInto(page, "in-fc", bad);
                assert.equal(await page.$eval("#in-fc", (i) => i.getAttribute("aria-invalid")), "true", bad);
                assert.notEqual(await text(page, "#in-fc-error"), "", bad);
                assert.equal(await text(page, "#moment"), "—", bad);
            }
            await typeInto(page, "in-fc", "25");
            assert.equal(await page.$eval("#in-fc", (i) => i.getAttribute("aria-invalid")), "false");
            await page.close();
        });

        test("the design check gives tarvo-cli's φMn and verdict to the code", async () => {
            const page = await opened(context, `${base}#lang=en`);
            await page.click("#tab-design");
            await page.select("#code", "aci318-19");
            await typeInto(page, "mu", "100");
            const lines = await cliLines(["--code", "aci318-19", "--mu", "100", ...kWorked]);
            const phiMn = lines.find((l) => l.startsWith("phiMn = ")).split(" = ")[1];
            const ok = lines.find((l) => l.startsWith("ok = ")).split(" = ")[1];
            const rows = await page.$$eval("#design-body table.rows tr", (trs) => trs.map((tr) => tr.textContent));
            assert.ok(rows.some((row) => row.includes(phiMn.split(" ")[0])), `φMn ${phiMn}`);
            assert.equal(await text(page, "#design-body .verdict"), ok + (await page.$$eval("#design-body .verdict .reason", (r) => r.map((n) => n.textContent).join(""))));
            await page.close();
        });

        test("a code's cautions on the strengths are said beside the failures, and 1.2·Mcr is in the chart", async () => {
            const inputs = ["400", "600", "60", "226", "520", "942", "600", "15"];
            const page = await opened(context, `${base}#${kBoxes.map((b, i) => `${b}=${inputs[i]}`).join("&")}&code=aci318-19&mu=30&lang=en`);
            const args = ["--code", "aci318-19", "--mu", "30", ...inputs];
            const json = JSON.parse((await run(cli, ["--json", ...args])).stdout);
            assert.equal(json.warnings.length, 2, "fc below and fy above the code's range");
            const listed = await page.$$eval("#warnings li", (items) => items.map((i) => i.textContent));
            assert.deepEqual(listed.slice(0, 2), json.warnings.map(written), "the cautions before the failures");
            assert.ok(listed.length > 2, "then the failures");
            await page.click("#tab-design");
            const notes = await page.$$eval("#design-body .notes li", (items) => items.map((i) => i.textContent));
            assert.deepEqual(notes.slice(0, 2), json.warnings.map((w) => `\u26a0 ${written(w)}.`));
            const McrFactored = (await cliLines(args)).find((l) => l.startsWith("Mcr_1_2 = ")).split(" = ")[1];
            assert.ok((await text(page, "#design-body svg:last-of-type")).includes(written(`1.2·Mcr = ${McrFactored}`)), "the chart's 1.2·Mcr");
            await page.close();
        });

        test("Indonesian, chosen and remembered, and the link that carries the inputs", async () => {
            const page = await opened(context, `${base}#b=300&h=500&dp=50&Asp=0&d=450&As=800&fy=420&fc=30&tipe=2&code=sni2847-2002&mu=50&lang=id`);
            assert.equal(await page.$eval("#in-b", (i) => i.value), "300");
            assert.equal(await page.$eval("#tipe2", (t) => t.getAttribute("aria-selected")), "true");
            const [moment] = await cliLines(["--tipe", "2", "300", "500", "50", "0", "450", "800", "420", "30"]);
            assert.equal(`Mn = ${await text(page, "#moment")} kN-m`, withComma(moment), "the moment with the decimal comma");
            assert.equal(await page.$eval("html", (h) => h.lang), "id");
            assert.equal(await text(page, "#tab-values"), "Nilai");
            assert.equal(await page.$eval("#code", (s) => s.value), "sni2847-2002");
            await page.close();
            const again = await opened(context, base);
            assert.equal(await again.$eval("html", (h) => h.lang), "id", "the language is remembered");
            assert.equal(await again.$eval("#in-b", (i) => i.value), "300", "the values are remembered");
            await again.close();
        });

        test("in Indonesian no text of the page, its pages or its sheet is left in English where the catalogue has it", async () => {
            const page = await opened(context, `${base}#code=sni2847-2019&mu=100&lang=id`);
            for (const tab of ["values", "section", "search", "design"])
                await page.click(`#tab-${tab}`);
            await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
            // Every text node, of the pages hidden too, and every label read aloud.
            const shown = await page.evaluate(() => {
                const texts = [];
                const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
                while (walker.nextNode())
                    texts.push(walker.currentNode.nodeValue.trim());
                for (const node of document.querySelectorAll("[aria-label]"))
                    texts.push(node.getAttribute("aria-label"));
                return texts.concat(document.title);
            });
            const english = new Map();
            for (const messages of Object.values(kIndonesian)) {
                for (const [source, translation] of Object.entries(messages)) {
                    if (translation !== source)
                        english.set(source, translation);
                }
            }
            // The stored verdicts the result box keeps in every language, as tarvo-cli does.
            const stored = ["Under-reinforced Section", "Over-reinforded Section"];
            const left = shown.filter((t) => english.has(t) && !stored.includes(t)
                                      && !Object.values(kIndonesian).some((m) => m[t] === t));
            assert.deepEqual(left, [], "texts left in English");
            assert.ok(shown.includes(kIndonesian.WorkingWindow.Values), "the pages' words are Indonesian");
            // The sheet: the code's verdict, the limits and the check's notes in Indonesian, the
            // numbers with the decimal comma.
            const sheet = await text(page, "#sheet");
            assert.ok(sheet.includes(`${kIndonesian.Calculation.transition}, εt = 0,003540`), "the code's verdict");
            assert.ok(sheet.includes(kIndonesian.Calculation["As,req = %1 mm2"].replace("%1", "646").replace("mm2", "mm²")),
                      "the limits in one line");
            const phi = "φ = %1 where tension-controlled, εt ≥ %2; %3 where compression-controlled, εt ≤ εty; in a line between";
            assert.ok(sheet.includes(kIndonesian.Calculation[phi].split("%2")[0].replace("%1", "0,9")), "the rule of φ, its number with the decimal comma");
            assert.match(await text(page, "#page-search .summary"), /^\d+ iterasi /, "the search's summary");
            // The numbers a person reads with the decimal comma: the working, the search, the
            // check's rows, the sheet's one moment; the boxes keep the period they are given in.
            const cells = await page.$$eval(".working td.num", (tds) => tds.map((td) => td.textContent));
            assert.ok(cells.some((t) => /^\d+,\d+/.test(t)), "numbers with the comma");
            assert.deepEqual(cells.filter((t) => /\d\.\d/.test(t)), [], "no number with the period");
            const check = await cliLines(["--code", "sni2847-2019", "--mu", "100", ...kWorked]);
            const codeMn = check.slice(check.findIndex((l) => l.startsWith("code = "))).find((l) => l.startsWith("Mn = ")).split(" = ")[1];
            assert.deepEqual([...new Set(moments(sheet))], [withComma(codeMn.split(" ")[0])], "one Mn, the code's, with the comma");
            await page.close();
        });

        test("default.txt saved is the desktop's form, and opened gives the values back", async () => {
            const page = await opened(context, `${base}#${kBoxes.map((b, i) => `${b}=${b === "As" ? "942.5" : kWorked[i]}`).join("&")}&lang=en`);
            await page.evaluate(() => {
                window.savedText = null;
                const create = URL.createObjectURL;
                URL.createObjectURL = (blob) => { blob.text().then((t) => { window.savedText = t; }); return create(blob); };
            });
            await page.click("#save");
            await page.waitForFunction(() => window.savedText !== null);
            const saved = await page.evaluate(() => window.savedText);
            assert.equal(saved, "400,600,60,226,520,942.5\r\n400,25\r\n");
            const folder = mkdtempSync(join(tmpdir(), "tarvo-open-"));
            const file = join(folder, "default.txt");
            writeFileSync(file, "\ufeff300,500,50\n0,450,800\r\n\r\n420,30,99\r\n");
            const input = await page.$("#file");
            await input.uploadFile(file);
            await page.waitForFunction(() => document.getElementById("in-b").value === "300");
            assert.deepEqual(await page.$$eval("#boxes input", (inputs) => inputs.map((i) => i.value)),
                             ["300", "500", "50", "0", "450", "800", "420", "30"]);
            writeFileSync(file, "400,600,60,226,520\r\n");
            await input.uploadFile(file);
            await page.waitForFunction(() => document.getElementById("message").textContent.includes("5"));
            await page.close();
        });

        test("a field of the title block takes 200 characters, an emoji one, cut where it came in", async () => {
            const page = await opened(context, `${base}#lang=en`);
            const pasted = (value, at) => page.evaluate((v, a) => {
                const input = document.getElementById("detail-project");
                input.value = v;
                input.setSelectionRange(a, a);
                input.dispatchEvent(new Event("input", { bubbles: true }));
                return [...input.value];
            }, value, at);
            const emoji = "\u{1F3D7}";
            assert.equal((await pasted(emoji.repeat(200), 400)).length, 200, "200 emoji stay");
            const middle = await pasted(`A${emoji.repeat(201)}B`, 1 + 2 * 201);
            assert.equal(middle.length, 200, "201 emoji pasted between A and B");
            assert.equal(middle[0], "A");
            assert.equal(middle.at(-1), "B", "the text after the cursor is kept");
            await page.close();
        });

        test("the title block's nine fields, remembered, on every printed page with its number, as the desktop's sheet", async () => {
            // Kept by the page before it had nine fields: the five read back by their keys.
            const page = await opened(context, `${base}#lang=id&code=sni2847-2019&mu=100`);
            await page.evaluate(() => localStorage.setItem("tarvo.details", JSON.stringify({ project: "Gedung A", revision: "R2" })));
            await page.reload();
            await page.waitForSelector("body[data-ready=true]");
            assert.equal(await page.$eval("#detail-project", (i) => i.value), "Gedung A", "a value kept by its old key");
            await page.click("#sheet-details summary");
            const boxes = await page.$$eval("#details-form input", (inputs) => inputs.map((i) => i.id.replace("detail-", "")));
            assert.deepEqual(boxes, ["firm", "project", "beam", "document", "revision", "date", "designer", "checker", "approver"],
                             "in the order the desktop's dialog has them");
            // Each field long enough to wrap, every word of it on the sheet; the date left empty.
            const values = Object.fromEntries(boxes.filter((b) => b !== "date").map((b) => [b, `${b} ${"Gedung Kantor Pusat Nusantara ".repeat(6).trim()}`]));
            for (const [key, value] of Object.entries(values))
                await typeInto(page, `detail-${key}`, value);
            await page.reload();
            await page.waitForSelector("body[data-ready=true]");
            await page.click("#sheet-details summary");
            assert.equal(await page.$eval("#detail-approver", (i) => i.value), values.approver, "remembered");
            const pages = await printedPages(page, `web-sheet-${name}-title-block.pdf`);
            assert.ok(pages.length >= 2, `${pages.length} pages`);
            // The desktop's sheet of the same section and fields: its labels and its date of today.
            const desktop = join(shots, `desktop-sheet-${name}-title-block.pdf`);
            await run(cli, ["--sheet", desktop, "--lang", "id", "--code", "sni2847-2019", "--mu", "100",
                            ...Object.entries(values).flatMap(([key, value]) => [`--${key}`, value]), ...kWorked]);
            const desktopText = (await run("pdftotext", ["-f", "1", "-l", "1", desktop, "-"])).stdout.replace(/\s+/g, " ");
            const date = / (\d{1,2} \p{L}+ \d{4}) /u.exec(desktopText.slice(desktopText.indexOf(kIndonesian.Calculation["Date:"])))[1];
            pages.forEach((sheet, i) => {
                for (const [key, value] of Object.entries(values))
                    assert.ok(sheet.includes(value), `page ${i + 1}: ${key} whole`);
                for (const label of ["Firm:", "Project:", "Beam mark:", "Document no.:", "Revision:", "Designed by:", "Checked by:", "Approved by:"])
                    assert.ok(desktopText.includes(kIndonesian.Calculation[label]) && sheet.includes(kIndonesian.Calculation[label]), `page ${i + 1}: ${label}`);
                assert.ok(sheet.includes(`${kIndonesian.Calculation["Date:"]} ${date}`), `page ${i + 1}: the date of the day, as the desktop's`);
                assert.ok(sheet.includes(kIndonesian.Sheet["Sheet %1 of %2"].replace("%1", i + 1).replace("%2", pages.length)), `page ${i + 1}: its number`);
                assert.equal(sheet.split(kIndonesian.Sheet["signature / initials"]).length - 1, 3, `page ${i + 1}: three boxes to sign`);
            });
            const all = pages.join(" ");
            assert.equal(new Set(moments(all)).size, 1, `one Mn: ${moments(all)}`);
            assert.match(moments(all)[0], /^\d+,\d+$/, "with the decimal comma");
            await page.close();
        });

        test("screenshots at 360×640 and 1366×768, the result above the fold", async () => {
            for (const [width, height] of [[360, 640], [1366, 768]]) {
                const page = await opened(context, `${base}#lang=en&code=sni2847-2019&mu=100`, { width, height });
                const box = await page.$eval(".result", (r) => r.getBoundingClientRect().bottom);
                assert.ok(box <= height, `the result ends at ${box} px`);
                const wide = await page.evaluate(() => document.documentElement.scrollWidth);
                assert.ok(wide <= width, `the page is ${wide} px wide`);
                await page.screenshot({ path: join(shots, `web-${name}-${width}x${height}.png`), fullPage: true });
                if (width === 1366) {
                    for (const tab of ["section", "search", "design"]) {
                        await page.click(`#tab-${tab}`);
                        await page.screenshot({ path: join(shots, `web-${name}-${width}x${height}-${tab}.png`) });
                    }
                }
                await page.close();
            }
        });

        if (name === "chromium") {
            test("offline after the first visit, and the printed sheet", async () => {
                const page = await opened(context, `${base}#lang=en`);
                await page.evaluate(() => navigator.serviceWorker.ready);
                await page.reload();
                await page.waitForSelector("body[data-ready=true]");
                await page.setOfflineMode(true);
                await page.reload();
                await page.waitForSelector("body[data-ready=true]");
                assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null),
                          "the service worker answers");
                const [moment, verdict] = await cliLines(kWorked);
                assert.equal(`Mn = ${await text(page, "#moment")} kN-m`, moment);
                // Indonesian offline too, its catalogue kept, and the page by its file's name.
                await page.goto(`${base}index.html#lang=id`);
                await page.waitForSelector("body[data-ready=true]");
                assert.equal(await text(page, "#tab-values"), kIndonesian.WorkingWindow.Values);
                assert.equal(await text(page, "#orientation"), kIndonesian.Calculation["the apex is the compression fibre"]);
                await page.select("#language", "en");
                await page.setOfflineMode(false);
                // Without a code the sheet is one page, as the desktop's; with one, the check
                // to the code follows, its strength and verdict tarvo-cli's.
                const printed = async (name) => {
                    await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
                    const pdf = join(shots, name);
                    writeFileSync(pdf, await page.pdf({ format: "A4", printBackground: true }));
                    const pages = Number(/Pages:\s+(\d+)/.exec((await run("pdfinfo", [pdf])).stdout)[1]);
                    return { text: (await run("pdftotext", ["-layout", pdf, "-"])).stdout, pages };
                };
                // Fields with bidirectional controls left open reorder none of the labels.
                await page.evaluate(() => {
                    for (const [key, value] of [["project", "Gedung \u202eA1"], ["designer", "X \u2067Y \u202b"]])
                        document.getElementById(`detail-${key}`).value = value;
                });
                const sheet = await printed("web-sheet.pdf");
                for (const label of ["Project:", "Beam mark:", "Designed by:", "Checked by:", "Revision:"])
                    assert.ok(sheet.text.includes(label), `${label} reads in order`);
                assert.ok(sheet.text.includes(written(moment)), "the moment on the sheet");
                assert.ok(sheet.text.includes(verdict), "the verdict on the sheet");
                assert.equal(sheet.pages, 1, "the sheet without a code is one page");
                await page.click("#tab-design");
                await page.select("#code", "aci318-19");
                await typeInto(page, "mu", "100");
                const lines = await cliLines(["--code", "aci318-19", "--mu", "100", ...kWorked]);
                const toCode = await printed("web-sheet-aci318-19.pdf");
                // The check's own lines, after the window's result.
                const check = lines.slice(lines.findIndex((l) => l.startsWith("code = ")));
                const value = (key) => check.find((l) => l.startsWith(`${key} = `)).split(" = ").slice(1).join(" = ");
                assert.ok(toCode.text.includes(written(`φMn = ${value("phiMn")}`)), "φMn on the sheet to the code");
                assert.match(toCode.text, new RegExp(`Mn = ${written(value("Mn"))}\\s+${value("class")}, εt = ${value("eps_t")}`),
                             "the result to the code, its verdict the code's");
                assert.ok(!toCode.text.includes(`Mn = ${lines[0].split(" = ")[1]}`), "the window's own Mn not on the sheet");
                assert.ok(toCode.text.includes(value("ok")), "the design verdict");
                const words = toCode.text.replace(/\s+/g, " ");
                assert.ok(words.includes(written(`Bars as given, one layer each: As, ${value("As_fits")}; A's, ${value("As_prime_fits")}.`)),
                          "the bars as given");
                assert.ok(words.includes(written(`here As,s = ${value("As_s")} and 4/3·As,s = ${value("As_exempt")}: it holds.`)),
                          "the minimum steel with its areas");
                assert.ok(toCode.pages <= 2, `${toCode.pages} pages`);
                // The check's notes are the desktop sheet's, paragraph by paragraph, but for its
                // paper forms (fc′, no-break spaces).
                const desktop = join(shots, "desktop-sheet-aci318-19.pdf");
                await run(cli, ["--sheet", desktop, "--code", "aci318-19", "--mu", "100", ...kWorked]);
                const plain = (t) => t.replace(/fc\u2032/g, "fc").replace(/\s+/g, " ").trim();
                const desktopText = plain((await run("pdftotext", [desktop, "-"])).stdout);
                const notes = await page.$$eval("#sheet .notes li", (items) => items.map((i) => i.textContent));
                assert.equal(notes.length, 3, "the rules, As,req and the bars with the minimum steel");
                for (const note of notes)
                    assert.ok(desktopText.includes(plain(note)), note);
                // The limits in one line, as the desktop sheet gives them.
                const limits = await page.$eval("#sheet .limits", (p) => p.textContent);
                assert.match(limits, /^As,req = \d+ mm² [≤>] As = 942 mm² [≤>] As,max/, limits);
                assert.ok(desktopText.includes(plain(limits)), limits);
                await page.close();
            });
        }
    });
}
