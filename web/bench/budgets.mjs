// The page's budgets in chromium: the bytes of a first visit (every body the server sends until
// the service worker has kept the site, gzip where the browser takes it), the time to the result
// on puppeteer's "Fast 3G" and "Fast 4G", and a recalculation after a keystroke at 360×640, the
// drawing included. Fails where one is over its budget.
import { PredefinedNetworkConditions } from "puppeteer-core";
import { serve } from "../tools/serve.mjs";
import { launchChromium } from "../test/browsers.mjs";

const budgets = { bytes: 100 * 1000, "Fast 3G": 2500, "Fast 4G": 1000, keystroke: 16 };
let served = 0;
const server = await serve(process.env.TARVO_SITE, 0, (bytes) => { served += bytes; });
const url = `http://127.0.0.1:${server.address().port}/#lang=en`;
const browser = await launchChromium();
let failed = false;
const report = (name, value, unit, budget) => {
    const over = value > budget;
    failed ||= over;
    console.log(`${name}: ${value.toFixed(1)} ${unit} (budget ${budget} ${unit})${over ? " OVER" : ""}`);
};
for (const network of ["Fast 3G", "Fast 4G"]) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 360, height: 640 });
    await page.emulateNetworkConditions(PredefinedNetworkConditions[network]);
    served = 0;
    const start = Date.now();
    await page.goto(url);
    await page.waitForSelector("body[data-ready=true]");
    report(`result shown on ${network}`, Date.now() - start, "ms", budgets[network]);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForNetworkIdle({ idleTime: 1000 });
    if (network === "Fast 4G")
        report("first visit transferred", served / 1000, "KB", budgets.bytes / 1000);
    await context.close();
}
const page = await browser.newPage();
await page.setViewport({ width: 360, height: 640 });
await page.goto(url);
await page.waitForSelector("body[data-ready=true]");
await page.click("#tab-section");
const times = await page.evaluate(() => {
    const box = document.getElementById("in-As");
    const result = [];
    for (let i = 0; i < 200; ++i) {
        box.value = String(900 + i);
        const start = performance.now();
        box.dispatchEvent(new Event("input", { bubbles: true }));
        document.body.getBoundingClientRect(); // the layout of what was drawn
        result.push(performance.now() - start);
    }
    return result.sort((a, b) => a - b);
});
report("recalculation after a keystroke, median", times[100], "ms", budgets.keystroke);
report("recalculation after a keystroke, 95th percentile", times[190], "ms", budgets.keystroke);
await browser.close();
server.close();
process.exit(failed ? 1 : 0);
