// The page's own texts, marked for translation in the context "Web" (make translations takes
// them into translations/tarvo_id.ts); the report's texts come translated from the module.
// A plain script, not a module, so that lupdate reads it.
"use strict";

function QT_TRANSLATE_NOOP(context, text) {
    return text;
}

// eslint-disable-next-line no-unused-vars
const kPageTexts = {
    orientation: QT_TRANSLATE_NOOP("Web", "Orientation"),
    result: QT_TRANSLATE_NOOP("Web", "Momen Nominal (kN-m)"),
    language: QT_TRANSLATE_NOOP("Web", "Language / Bahasa"),
    open: QT_TRANSLATE_NOOP("Web", "Open default.txt…"),
    save: QT_TRANSLATE_NOOP("Web", "Save default.txt"),
    print: QT_TRANSLATE_NOOP("Web", "Print / save as PDF"),
    link: QT_TRANSLATE_NOOP("Web", "Copy link"),
    linkCopied: QT_TRANSLATE_NOOP("Web", "The link to these values is copied."),
    code: QT_TRANSLATE_NOOP("Web", "Code"),
    noCode: QT_TRANSLATE_NOOP("Web", "None: the window's calculation alone"),
    chooseCode: QT_TRANSLATE_NOOP("Web", "Choose a code for the design check of this section."),
    notes: QT_TRANSLATE_NOOP("Web", "Notes"),
    noResultYet: QT_TRANSLATE_NOOP("Web", "No result: correct the marked box."),
    empty: QT_TRANSLATE_NOOP("Web", "Type a number."),
    notANumber: QT_TRANSLATE_NOOP("Web", "Not one number: type digits with one decimal mark, a period or a comma, and nothing else."),
    grouping: QT_TRANSLATE_NOOP("Web", "Not one number: a period and a comma together; write 1200.5 or 1200,5."),
    withUnit: QT_TRANSLATE_NOOP("Web", "Not one number: leave the unit out, it is given beside the box."),
    negativeMu: QT_TRANSLATE_NOOP("Web", "Not a number of 0 or more."),
    openFailed: QT_TRANSLATE_NOOP("Web", "default.txt was not read: %1"),
    fileShort: QT_TRANSLATE_NOOP("Web", "default.txt: %1 of 8 values"),
    fileOpened: QT_TRANSLATE_NOOP("Web", "The values of %1 are in the boxes."),
    offline: QT_TRANSLATE_NOOP("Web", "Works without a connection once opened."),
    drawingLabel: QT_TRANSLATE_NOOP("Web", "The section drawn to scale with the stress block, the neutral axis, both bars and their depths"),
    page: QT_TRANSLATE_NOOP("Web", "Calculated in your browser; nothing is sent anywhere."),
};
