// The page's catalogue from a Qt Linguist file: {context: {source: translation}}, every finished
// translation of the texts the page can show; the unfinished and the vanished are left out, so the
// page shows their English. The report's context "Calculation" is taken whole, for the module
// translates any of its texts; of the desktop's contexts and the page's own "Web", those the page
// names, with the texts it names (pageTexts), so that the page carries none it never shows; every
// context whole where shown is null.
import { readdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";

const kModuleContext = "Calculation";

function unescaped(text) {
    return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|amp|lt|gt|quot|apos);/g, (whole, entity) => {
        switch (entity) {
        case "amp": return "&";
        case "lt": return "<";
        case "gt": return ">";
        case "quot": return "\"";
        case "apos": return "'";
        default:
            return String.fromCodePoint(entity[1] === "x" ? parseInt(entity.slice(2), 16) : parseInt(entity.slice(1), 10));
        }
    });
}

// Every text the page's files in pageDir hold: the strings of its scripts (their literals and the
// fixed parts of their templates) and the values of its HTML's attributes (data-text,
// data-context). A context or a text the page looks up is one of them.
export function pageTexts(pageDir) {
    // Debian's acorn, which emscripten's tools run on too, found by NODE_PATH.
    const require = createRequire(import.meta.url);
    const acorn = require("acorn");
    const walk = require("acorn-walk");
    const texts = new Set();
    for (const name of readdirSync(pageDir)) {
        const source = readFileSync(join(pageDir, name), "utf8");
        if (/\.m?js$/.test(name)) {
            const tree = acorn.parse(source, { ecmaVersion: "latest", sourceType: name.endsWith(".mjs") ? "module" : "script" });
            walk.full(tree, (node) => {
                if (node.type === "Literal" && typeof node.value === "string")
                    texts.add(node.value);
                else if (node.type === "TemplateElement" && node.value.cooked !== null)
                    texts.add(node.value.cooked);
            });
        } else if (name.endsWith(".html")) {
            for (const attribute of source.matchAll(/\s[\w-]+="([^"]*)"/g))
                texts.add(unescaped(attribute[1]));
        }
    }
    return texts;
}

export function catalogueOf(tsText, shown) {
    const catalogue = {};
    for (const context of tsText.matchAll(/<context>\s*<name>([^<]*)<\/name>([\s\S]*?)<\/context>/g)) {
        const name = unescaped(context[1]);
        const whole = !shown || name === kModuleContext;
        if (!whole && !shown.has(name))
            continue;
        const messages = {};
        for (const message of context[2].matchAll(/<message>([\s\S]*?)<\/message>/g)) {
            const source = /<source>([\s\S]*?)<\/source>/.exec(message[1]);
            const translation = /<translation(\s+type="([a-z]+)")?>([\s\S]*?)<\/translation>/.exec(message[1]);
            if (!source || !translation || translation[2])
                continue;
            const text = unescaped(source[1]);
            const translated = unescaped(translation[3]);
            // The page's catalogue leaves out a translation that is its source: the page and the
            // module show the source where the catalogue has none.
            if ((whole || shown.has(text)) && !(shown && translated === text))
                messages[text] = translated;
        }
        if (Object.keys(messages).length > 0)
            catalogue[name] = messages;
    }
    return catalogue;
}

export function catalogueFile(path, shown) {
    return catalogueOf(readFileSync(path, "utf8"), shown);
}
