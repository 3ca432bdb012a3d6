// Debian's chromium and firefox-esr, started by puppeteer-core, each with a profile of its own.
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

export async function launchChromium() {
    const args = ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync",
                  `--user-data-dir=${mkdtempSync(join(tmpdir(), "tarvo-chromium-"))}`];
    // The sandbox needs a user other than root.
    if (process.getuid && process.getuid() === 0)
        args.push("--no-sandbox");
    return puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args });
}

export async function launchFirefox() {
    return puppeteer.launch({
        browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true,
        protocol: "webDriverBiDi", extraPrefsFirefox: { "browser.shell.checkDefaultBrowser": false },
    });
}
