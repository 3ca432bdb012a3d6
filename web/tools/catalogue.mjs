// The page's catalogue from a Qt Linguist file: {context: {source: translation}} of the
// contexts the page shows (the report's "Calculation", the words it shares with the desktop's
// drawing, charts, search table, working window, sheet, main window and sheet details, and the
// page's own "Web"), every finished translation; the
// unfinished and the vanished are left out, so the page shows their English.
import { readFileSync } from "node:fs";

const kContexts = new Set(["Calculation", "SectionDrawing", "Chart", "SearchTableModel", "Sheet", "WorkingWindow",
                           "formTarvo", "tarvo::SheetDetailsDialog", "Web"]);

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

export function catalogueOf(tsText) {
    const catalogue = {};
    for (const context of tsText.matchAll(/<context>\s*<name>([^<]*)<\/name>([\s\S]*?)<\/context>/g)) {
        const name = unescaped(context[1]);
        if (!kContexts.has(name))
            continue;
        const messages = {};
        for (const message of context[2].matchAll(/<message>([\s\S]*?)<\/message>/g)) {
            const source = /<source>([\s\S]*?)<\/source>/.exec(message[1]);
            const translation = /<translation(\s+type="([a-z]+)")?>([\s\S]*?)<\/translation>/.exec(message[1]);
            if (!source || !translation || translation[2])
                continue;
            messages[unescaped(source[1])] = unescaped(translation[3]);
        }
        catalogue[name] = messages;
    }
    return catalogue;
}

export function catalogueFile(path) {
    return catalogueOf(readFileSync(path, "utf8"));
}
