// The page: the boxes, the result as one types, the working of the calculation as the desktop's
// working window shows it, the design check, the sheet to print, the languages, and the
// values kept in the browser and carried by the page's address. Every number and every text of
// the calculation comes from the module (tarvo-core), which builds the report as the desktop
// does; the page only lays it out.
import { designChart, searchChart, sectionFigure } from "./draw.mjs";
import { kInputs, parseBox } from "./inputs.mjs";

/* global kPageTexts, TarvoCore */

// The codes of the design check by their keys, and the choice of none, the window's calculation
// alone.
const kNoCode = "none";
const kCodes = ["sni2847-2019", "aci318-19", "sni2847-2002"];
// The boxes of the bars' detailing: the address's names, the module's, and the desktop's words;
// their defaults are the module's.
const kDetailing = [
    { param: "cc", key: "cover", words: "cover cc" },
    { param: "ds", key: "stirrup", words: "stirrup ds" },
    { param: "dagg", key: "aggregate", words: "aggregate dagg" },
];
// The room on a sheet's page, mm: A4's or Letter's, whichever is the smaller, within the margins
// of the print style (@page), less a little for the browser's rounding, so that the pages laid
// out here are the pages printed on either paper.
// The width of the sheet's drawing of the section, mm: as the print style draws it, and the least
// it is drawn to save a page.
const kDrawingMm = { most: 150, least: 70 };
const kSheetPageMm = { width: Math.min(210, 215.9) - 2 * 12, height: Math.min(297, 279.4) - (12 + 14) - 3 };
const kStore = {
    inputs: "tarvo.default.txt",
    design: "tarvo.design",
    language: "tarvo.language",
    details: "tarvo.details",
};

const state = {
    core: null,
    catalogue: {},
    language: "en",
    tipe: 1,
    page: "values",
    code: kNoCode,
    view: null,
    // The title block's fields in the order they are filled in, and the most characters (code
    // points) one takes: the module's, the desktop's.
    sheetFields: null,
};

const $ = (id) => document.getElementById(id);

// A text of the page in its language.
function tr(key) {
    const source = kPageTexts[key];
    const translated = state.language === "id" ? state.catalogue.Web?.[source] : null;
    return translated || source;
}

// A text of the desktop's drawing, charts or sheet, which the page shows too, in its language.
function trIn(context, source) {
    const translated = state.language === "id" ? state.catalogue[context]?.[source] : null;
    return translated || source;
}

// A text with its %1, %2, ... filled in by the module, as the report's texts are.
function filled(text, ...args) {
    return state.core.filledText(text, args.map((arg) => String(arg ?? "")));
}

// The drawing's words for a view, as the desktop's drawing has them.
function drawingTexts(view) {
    const t = (source) => trIn("SectionDrawing", source);
    return {
        drawingLabel: tr("drawingLabel"),
        sectionHeading: filled(t("Section, %1: %2"), view.caption, view.compressed),
        strain: t("Strain"),
        forces: t("Forces"),
        neutralAxis: t("N.A."),
        noSearch: t("No search, no strains or forces."),
        lastTrial: t(": drawn at the last trial depth of the search."),
        offScale: t("What lies beyond the drawing is drawn at its edge, marked by a red arrowhead."),
    };
}

// The words of the search's chart, as the desktop's chart has them.
function searchTexts(view) {
    const t = (source) => trIn("Chart", source);
    return {
        title: t("|ΔF| of each pass"), pass: t("pass"), force: t("|ΔF| (N)"),
        toleranceName: filled(t("tolerance %1 N"), view.toleranceText),
    };
}

// The words of the design check's chart, its legend's numbers filled in.
function designChartTexts(chart) {
    const t = (source) => trIn("Chart", source);
    return {
        title: filled(t("φMn and Mn against As, %1"), chart.code), x: t("As (mm²)"), y: t("moment (kN·m)"),
        Mn: t("Mn"), phiMn: t("φMn"),
        limit: filled(t("beam limit, As = %1 mm²"), chart.AsLimitText),
        As: filled(t("As = %1 mm²"), chart.AsText),
        AsRequired: filled(t("As,req = %1 mm²"), chart.AsRequiredText),
        Mu: filled(t("Mu = %1 kN·m"), chart.MuText),
        McrFactored: filled(t("1.2·Mcr = %1 kN·m"), chart.McrFactoredText),
        tensionControlled: chart.bands.tension, transition: chart.bands.transition,
        compressionControlled: chart.bands.compression,
    };
}

function storageGet(key) {
    try {
        return localStorage.getItem(key);
    } catch {
        return null;
    }
}

function storageSet(key, value) {
    try {
        localStorage.setItem(key, value);
    } catch {
        // A browser that keeps nothing (private mode, full storage) still calculates.
    }
}

function html(tag, attributes = {}, ...children) {
    const node = document.createElement(tag);
    for (const [key, value] of Object.entries(attributes)) {
        if (value === false || value === null || value === undefined)
            continue;
        node.setAttribute(key, value === true ? "" : String(value));
    }
    node.append(...children.filter((c) => c !== null && c !== undefined));
    return node;
}

// The boxes: an input with its label, unit and the reason it is refused, if it is.
function box(id, symbol, meaning, unit, value) {
    const input = html("input", {
        id, name: id, type: "text", inputmode: "decimal", autocomplete: "off", spellcheck: "false",
        "aria-describedby": `${id}-error`, enterkeyhint: "next",
    });
    input.value = value;
    return html("div", { class: "field" },
                html("label", { for: id }, html("span", { class: "symbol" }, symbol),
                     html("span", { class: "meaning" }, meaning)),
                html("div", { class: "entry" }, input, html("span", { class: "unit" }, unit)),
                html("p", { id: `${id}-error`, class: "error", "aria-live": "polite" }));
}

function buildForms(initial) {
    const labels = reportLabels();
    const form = $("boxes");
    form.replaceChildren(...kInputs.map((input, i) => box(`in-${input.param}`, labels.inputs[i].symbol,
                                                         labels.inputs[i].meaning, labels.inputs[i].unit,
                                                         initial.values[i])));
    const design = $("design-form");
    const select = html("select", { id: "code" },
                        html("option", { value: kNoCode, selected: state.code === kNoCode }, tr("noCode")),
                        ...kCodes.map((code) => html("option", { value: code, selected: code === state.code },
                                                     labels.codes[code])));
    design.replaceChildren(
        html("div", { class: "field wide" }, html("label", { for: "code" }, html("span", { class: "symbol" }, tr("code"))),
             html("div", { class: "entry" }, select)),
        box("mu", "Mu", trIn("Calculation", "design moment"), "kN·m", initial.mu),
        ...kDetailing.map((d) => box(`in-${d.param}`, "", trIn("WorkingWindow", d.words), "mm", initial.detailing[d.param])));
    const details = $("details-form");
    const kept = JSON.parse(storageGet(kStore.details) || "{}");
    details.replaceChildren(...state.sheetFields.fields.map(({ name, label }) => {
        // Twice the most characters in UTF-16 units, which the box counts, so that a character
        // outside the Basic Multilingual Plane (an emoji) counts once, as on the desktop.
        const input = html("input", { id: `detail-${name}`, type: "text", maxlength: 2 * state.sheetFields.mostCodePoints, autocomplete: "off" });
        input.value = kept[name] || "";
        input.addEventListener("input", () => keepMostCharacters(input));
        return html("div", { class: "field" }, html("label", { for: `detail-${name}` }, html("span", { class: "meaning" }, label)),
                    html("div", { class: "entry" }, input));
    }));
    labelDetails();
}

// The title block's boxes labelled as the sheet labels its fields, the date's empty box saying
// what it gives, as the desktop's dialog does.
function labelDetails() {
    state.sheetFields = JSON.parse(state.core.sheetFields());
    for (const { name, label, date } of state.sheetFields.fields) {
        document.querySelector(`label[for=detail-${name}] .meaning`).textContent = label;
        if (date)
            $(`detail-${name}`).placeholder = trIn("tarvo::SheetDetailsDialog", "the day the sheet is made");
    }
}

// A title block's box holds at most the module's most characters: what came in past them, just
// before the cursor, is left out, as the desktop's dialog does.
function keepMostCharacters(input) {
    const excess = [...input.value].length - state.sheetFields.mostCodePoints;
    if (excess <= 0)
        return;
    const at = input.selectionStart ?? input.value.length;
    const before = [...input.value.slice(0, at)];
    const kept = before.slice(0, Math.max(before.length - excess, 0)).join("");
    input.value = kept + input.value.slice(at);
    input.setSelectionRange(kept.length, kept.length);
}

// The eight inputs' rows (symbol, meaning, unit) and the codes' names in the page's language, as
// the report gives them.
function reportLabels() {
    const worked = { tipe: 1 };
    const first = state.core.firstStartInputs();
    kInputs.forEach((input, i) => { worked[input.param] = first[i]; });
    const inputs = JSON.parse(state.core.view(worked)).section.filter((r) => r.key !== "tipe");
    const codes = Object.fromEntries(kCodes.map((code) => [code, JSON.parse(state.core.view({ ...worked, code })).design.name]));
    return { inputs, codes };
}

// Reads a box; marks it refused with its reason, or clears the mark.
function readBox(id, { allowEmpty = false, nonNegative = false } = {}) {
    const input = $(id);
    const error = $(`${id}-error`);
    let parsed = parseBox(input.value);
    if (allowEmpty && parsed.error === "empty")
        parsed = { value: null };
    else if (nonNegative && parsed.value < 0)
        parsed = { error: "negativeMu" };
    input.setAttribute("aria-invalid", parsed.error ? "true" : "false");
    error.textContent = parsed.error ? tr(parsed.error) : "";
    return parsed;
}

function request() {
    const values = kInputs.map((input) => readBox(`in-${input.param}`));
    const mu = readBox("mu", { allowEmpty: true, nonNegative: true });
    const detailing = kDetailing.map((d) => readBox(`in-${d.param}`, { allowEmpty: true, nonNegative: true }));
    const refused = values.filter((v) => v.error);
    const ask = { tipe: state.tipe };
    if ($("code").value !== kNoCode)
        ask.code = $("code").value;
    kInputs.forEach((input, i) => { ask[input.param] = values[i].value; });
    if (!mu.error && mu.value !== null)
        ask.mu = mu.value;
    kDetailing.forEach((d, i) => {
        if (!detailing[i].error && detailing[i].value !== null)
            ask[d.key] = detailing[i].value;
    });
    return { ask, refused: refused.length > 0, values: values.map((v) => v.value) };
}

// Calculates what the boxes hold and shows it; keeps the values and the address.
function recalculate() {
    const { ask, refused, values } = request();
    if (refused) {
        state.view = null;
        $("moment").textContent = "—";
        $("status").textContent = tr("noResultYet");
        $("warnings").replaceChildren();
        renderPages();
        return;
    }
    state.view = JSON.parse(state.core.view(ask));
    storageSet(kStore.inputs, state.core.inputFileText(values));
    storageSet(kStore.design, JSON.stringify({ code: $("code").value, mu: $("mu").value,
                                               cc: $("in-cc").value, ds: $("in-ds").value, dagg: $("in-dagg").value }));
    updateAddress(values, ask);
    renderResult();
    renderPages();
}

function updateAddress(values, ask) {
    const params = new URLSearchParams();
    kInputs.forEach((input, i) => params.set(input.param, state.core.numberText(values[i])));
    params.set("tipe", String(state.tipe));
    if (ask.code)
        params.set("code", ask.code);
    if (ask.mu !== undefined)
        params.set("mu", state.core.numberText(ask.mu));
    const defaults = state.core.detailingDefaults();
    for (const { param, key } of kDetailing) {
        if (ask[key] !== undefined && ask[key] !== defaults[key])
            params.set(param, state.core.numberText(ask[key]));
    }
    if (state.language === "id")
        params.set("lang", "id");
    history.replaceState(null, "", `#${params.toString().replace(/%27/g, "'")}`);
}

function renderResult() {
    const view = state.view;
    $("moment").textContent = view.hasResult ? `${view.moment}` : "—";
    $("status").textContent = view.status;
    $("status").className = `status ${view.hasResult ? "" : "no-result"}`;
    $("orientation").textContent = view.orientation;
    // As the window's sign lists them: the warnings on the inputs, the code's cautions, then why
    // the check fails.
    const warnings = [...view.warnings, ...(view.design ? [...view.design.cautions, ...view.design.failures] : [])];
    $("warnings").replaceChildren(...warnings.map((w) => html("li", {}, w)));
}

function rowsTable(rows, caption) {
    const head = html("tr", {}, ...["Symbol", "Meaning", "Value", "Unit"].map((k) => html("th", { scope: "col", class: k === "Value" ? "num" : null }, trIn("WorkingWindow", k))));
    const body = rows.map((row) => html("tr", {},
                                        html("td", { class: "sym" }, row.symbol),
                                        html("td", {}, row.meaning),
                                        html("td", { class: typeof row.number === "number" ? "num" : "words" }, row.text),
                                        html("td", { class: "unit" }, row.unit)));
    return html("table", { class: "rows" }, caption ? html("caption", {}, caption) : null,
                html("thead", {}, head), html("tbody", {}, ...body));
}

function renderPages() {
    const view = state.view;
    const pages = { values: $("page-values"), section: $("page-section"), search: $("page-search") };
    if (!view) {
        for (const page of Object.values(pages))
            page.replaceChildren(html("p", { class: "note" }, tr("noResultYet")));
        $("design-body").replaceChildren();
        return;
    }
    const inputRows = view.section.filter((r) => r.key !== "tipe");
    pages.values.replaceChildren(
        html("h3", {}, `${view.tipe === 1 ? "Tipe 1" : "Tipe 2"}: ${view.orientation}`),
        rowsTable(inputRows, trIn("Sheet", "Inputs")),
        rowsTable(view.working, trIn("Sheet", "Working values of the last pass")),
        html("p", { class: "note" }, view.balancedArea));
    const figure = sectionFigure(view, drawingTexts(view));
    pages.section.replaceChildren(figure || html("p", { class: "note" }, trIn("SectionDrawing", "No section to draw: b and h do not give a triangle.")));
    const passes = view.passes.map((p, i) => html("tr", {},
                                                  html("td", { class: "num" }, String(i + 1)),
                                                  html("td", { class: "num" }, p.lo),
                                                  html("td", { class: "num" }, p.hi),
                                                  html("td", { class: "num" }, p.c),
                                                  html("td", { class: "num" }, p.deltaFText)));
    pages.search.replaceChildren(
        html("p", { class: "note summary" }, view.searchSummary),
        searchChart(view, searchTexts(view)),
        html("div", { class: "scroll" }, html("table", { class: "rows" },
                                            html("thead", {}, html("tr", {}, ...["Pass", "low (mm)", "high (mm)", "c (mm)"].map((k) => trIn("SearchTableModel", k)).concat(["ΔF (N)"]).map((k) => html("th", { scope: "col", class: "num" }, k)))),
                                            html("tbody", {}, ...passes))));
    renderDesign();
}

function renderDesign() {
    const design = state.view?.design;
    const body = $("design-body");
    if (!design) {
        body.replaceChildren(state.view ? html("p", { class: "note" }, tr("chooseCode")) : "");
        return;
    }
    const verdict = design.verdict
        ? html("p", { class: `verdict ${design.ok ? "ok" : "not-ok"}`, role: "status" }, design.verdict,
               ...design.failures.map((f) => html("span", { class: "reason" }, f)))
        : null;
    // The bar sets as the desktop's Design page lists them: the one proposed first and marked.
    const w = (source) => trIn("WorkingWindow", source);
    const sets = [...design.bars.filter((b) => b.proposed), ...design.bars.filter((b) => !b.proposed)];
    const heads = [["Bars for As,req", ""], ["Chord needed (mm)", "num"], ["Chord at d (mm)", "num"], ["One layer", ""], ["", ""]];
    const bars = sets.length
        ? html("div", { class: "scroll" }, html("table", { class: "rows" },
                                                html("thead", {}, html("tr", {}, ...heads.map(([k, c]) => html("th", { scope: "col", class: c || null }, k ? w(k) : "")))),
                                                html("tbody", {}, ...sets.map((b) => html("tr", { class: b.proposed ? "proposed" : null },
                                                                                          html("td", {}, b.size),
                                                                                          html("td", { class: "num" }, b.chordNeeded),
                                                                                          html("td", { class: "num" }, b.chord),
                                                                                          html("td", {}, w(b.fits ? "fits" : "does not fit")),
                                                                                          html("td", {}, b.proposed ? w("← proposed") : ""))))))
        : null;
    body.replaceChildren(
        html("h3", {}, design.name),
        verdict,
        html("div", { class: "scroll" }, rowsTable(design.rows.filter((r) => r.key !== "code"))),
        bars,
        html("h4", {}, tr("notes")),
        html("ul", { class: "notes" }, ...design.cautions.map((c) => html("li", {}, `\u26a0 ${c}.`)),
             ...design.notes.map((n) => html("li", {}, n))),
        designChart(design.chart, designChartTexts(design.chart)));
}

function selectTab(list, selected) {
    for (const tab of list.querySelectorAll("[role=tab]")) {
        const on = tab === selected;
        tab.setAttribute("aria-selected", on ? "true" : "false");
        tab.tabIndex = on ? 0 : -1;
    }
}

// Tabs move with the arrow keys, as a tab strip does.
function arrowKeys(list, choose) {
    list.addEventListener("keydown", (event) => {
        const tabs = [...list.querySelectorAll("[role=tab]")];
        const at = tabs.indexOf(document.activeElement);
        if (at < 0 || !["ArrowLeft", "ArrowRight", "Home", "End"].includes(event.key))
            return;
        event.preventDefault();
        const next = event.key === "Home" ? 0 : event.key === "End" ? tabs.length - 1
            : (at + (event.key === "ArrowRight" ? 1 : tabs.length - 1)) % tabs.length;
        tabs[next].focus();
        choose(tabs[next]);
    });
}

function chooseTipe(tab) {
    state.tipe = Number(tab.dataset.tipe);
    selectTab($("tipes"), tab);
    $("boxes").setAttribute("aria-labelledby", tab.id);
    recalculate();
}

function choosePage(tab) {
    selectTab($("pages"), tab);
    state.page = tab.id.replace("tab-", "");
    for (const page of document.querySelectorAll(".working .page"))
        page.hidden = page.id !== `page-${state.page}`;
}

async function loadCatalogue() {
    if (state.catalogue.Calculation)
        return;
    const response = await fetch("catalogue-id.json");
    state.catalogue = await response.json();
}

async function setLanguage(language) {
    state.language = language === "id" ? "id" : "en";
    if (state.language === "id")
        await loadCatalogue();
    state.core.clearTranslations();
    if (state.language === "id") {
        for (const [source, translation] of Object.entries(state.catalogue.Calculation || {}))
            state.core.addTranslation(source, translation);
    }
    document.documentElement.lang = state.language;
    $("language").value = state.language;
    // The page's own texts by their keys, the desktop's by their context and English.
    for (const node of document.querySelectorAll("[data-text]"))
        node.textContent = node.dataset.context ? trIn(node.dataset.context, node.dataset.text) : tr(node.dataset.text);
    document.title = trIn("Sheet", "Triangle beam with double rebar");
    $("tipes").setAttribute("aria-label", tr("orientation"));
    // The boxes keep what they hold; their labels change.
    const labels = reportLabels();
    kInputs.forEach((input, i) => {
        document.querySelector(`label[for=in-${input.param}] .meaning`).textContent = labels.inputs[i].meaning;
    });
    for (const option of $("code").options)
        option.textContent = labels.codes[option.value];
    document.querySelector("label[for=mu] .meaning").textContent = trIn("Calculation", "design moment");
    kDetailing.forEach((d) => { document.querySelector(`label[for=in-${d.param}] .meaning`).textContent = trIn("WorkingWindow", d.words); });
    document.querySelector("label[for=code] .symbol").textContent = tr("code");
    labelDetails();
    recalculate();
}

// The values to start with: the address's, else those kept in the browser, else the worked
// section; the language: the address's, else the one chosen, else the browser's.
function initialState() {
    const params = new URLSearchParams(location.hash.slice(1));
    const keptText = storageGet(kStore.inputs);
    let values = state.core.firstStartInputs().map((v) => state.core.numberText(v));
    if (keptText) {
        const read = JSON.parse(state.core.readInputFile(new TextEncoder().encode(keptText)));
        if (read.ok)
            values = read.values.map((v) => state.core.numberText(v));
    }
    if (kInputs.some((input) => params.has(input.param)))
        values = kInputs.map((input, i) => params.get(input.param) ?? values[i]);
    const keptDesign = JSON.parse(storageGet(kStore.design) || "{}");
    const code = params.get("code") ?? keptDesign.code;
    state.code = kCodes.includes(code) ? code : kNoCode;
    state.tipe = params.get("tipe") === "2" ? 2 : 1;
    const detailing = {};
    const defaults = state.core.detailingDefaults();
    for (const d of kDetailing)
        detailing[d.param] = params.get(d.param) ?? keptDesign[d.param] ?? state.core.numberText(defaults[d.key]);
    // A link's language is a choice as the switch's is, and kept as one.
    if (params.has("lang"))
        storageSet(kStore.language, params.get("lang") === "id" ? "id" : "en");
    const language = storageGet(kStore.language)
        ?? ((navigator.language || "").toLowerCase().startsWith("id") ? "id" : "en");
    return { values, mu: params.get("mu") ?? keptDesign.mu ?? "", detailing, language };
}

function message(text) {
    $("message").textContent = text;
}

async function openFile(file) {
    try {
        const bytes = new Uint8Array(await file.arrayBuffer());
        const read = JSON.parse(state.core.readInputFile(bytes));
        if (read.empty)
            return message(trIn("formTarvo", "default.txt is empty"));
        if (!read.ok)
            return message(filled(tr("fileShort"), read.valuesRead));
        kInputs.forEach((input, i) => { $(`in-${input.param}`).value = state.core.numberText(read.values[i]); });
        message(filled(tr("fileOpened"), file.name));
        recalculate();
    } catch (error) {
        message(filled(tr("openFailed"), error));
    }
}

function saveFile() {
    const { refused, values } = request();
    if (refused)
        return message(tr("noResultYet"));
    const blob = new Blob([state.core.inputFileText(values)], { type: "text/plain" });
    const link = html("a", { href: URL.createObjectURL(blob), download: "default.txt" });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

// The sheet: the blocks of the desktop's calculation sheet in its words, with design check the
// calculation to its code, as the desktop's sheet is; laid out in pages here as the desktop lays
// them out, each page under the heading and the title block, "Sheet 1 of 2".
function buildSheet() {
    const sheet = $("sheet");
    const { ask, refused } = request();
    if (refused)
        return sheet.replaceChildren(html("p", {}, tr("noResultYet")));
    const view = JSON.parse(state.core.sheetView(ask));
    const s = (source) => trIn("Sheet", source);
    const now = new Date();
    const inputs = html("table", { class: "compact" }, html("tbody", {},
                                                          ...view.section.filter((r) => r.key !== "tipe").map((r) => html("tr", {},
                                                                                                                           html("td", { class: "sym" }, r.symbol), html("td", {}, r.meaning),
                                                                                                                           html("td", { class: "num" }, `${r.text} ${r.unit}`)))));
    const method = [html("h2", {}, view.methodCode ? filled(s("Method to %1"), view.methodCode) : s("Method")),
                    ...view.method.map((line) => html("p", { class: "method" }, line))];
    const c = view.working.find((r) => r.key === "c");
    // The working in two columns, its forces in kN.
    const working = html("div", { class: "working-rows" },
                         ...view.working.map((r) => html("div", { class: "row" },
                                                         html("span", { class: "sym" }, r.symbol), html("span", {}, r.meaning),
                                                         html("span", { class: "num" }, r.kN ?? r.text), html("span", {}, r.kN ? "kN" : r.unit))));
    const framed = (left, right) => html("div", { class: "framed" }, html("strong", {}, left), right ? html("strong", {}, right) : null);
    const design = view.design;
    // The warnings on the inputs and the code's cautions, as the desktop's sheet gives them.
    const warnings = [...view.warnings, ...(design ? design.cautions : [])];
    // The blocks in their order, each a list of nodes a page never parts: a heading with what it
    // heads.
    const blocks = [
        [html("div", { class: "inputs-method part" }, html("div", {}, html("h2", {}, s("Inputs")), inputs), html("div", {}, ...method))],
        [html("h2", { class: "part" }, c ? filled(s("Section at equilibrium, %1"), c.statement) : drawingTexts(view).sectionHeading),
         sectionFigure(view, { ...drawingTexts(view), sectionHeading: "" })],
        [html("h2", { class: "part" }, s("Working values of the last pass")), working,
         html("p", {}, filled(s("Balanced steel area As,b: %1."), view.balancedArea))],
        warnings.length ? [html("h2", {}, s("Warnings")), ...warnings.map((w) => html("p", { class: "failure" }, `• ${w}`))] : null,
        [html("h2", { class: "part" }, s("Result")), view.momentLine ? framed(view.momentLine, view.verdict) : framed(view.verdict)],
    ];
    if (design) {
        const statement = (key) => design.rows.find((r) => r.key === key)?.statement;
        const strength = [statement("phiMn") ?? view.status, statement("Mu")].filter(Boolean).join(", ");
        blocks.push(
            [html("h2", { class: "part" }, filled(s("Design check: %1"), design.name)),
             framed(strength, design.verdict ?? s("No Mu given")),
             view.limitLine ? html("p", { class: "limits" }, view.limitLine) : null,
             ...design.failures.map((f) => html("p", { class: "failure" }, `• ${f}`))],
            [html("p", { class: "values" }, ...design.rows.filter((r) => r.hasValue && !r.apart)
                .map((r) => html("span", {}, r.statement ?? r.text)))],
            [html("ul", { class: "notes" }, ...view.designNotes.map((n) => html("li", {}, n)))],
            [designChart(design.chart, designChartTexts(design.chart))]);
    }
    const heading = (sheetNumber, sheets) => html("header", { class: "sheet-heading" },
                                                  html("h1", {}, s("Doubly reinforced triangular beam: flexural strength")),
                                                  html("p", { class: "stamp" }, filled(s("%1 %2, %3. %4: %5."), "Triangle beam with double rebar", view.version,
                                                                                       sheetTime(now), view.caption, view.orientation)),
                                                  titleBlock(now, sheetNumber, sheets));
    // The pages: as many blocks on each as its room under the heading takes, measured on the
    // sheet laid out at the page's width.
    const wrap = (nodes) => html("div", { class: "block" }, ...nodes.filter((node) => node !== null && node !== undefined));
    const all = blocks.filter(Boolean).map(wrap);
    // The sheet is no part of what a screen reader reads (aria-hidden): its drawings want no
    // titles, which firefox counts as wide as their text when it fits a page to the paper.
    for (const block of all)
        block.querySelectorAll("svg title").forEach((title) => title.remove());
    sheet.classList.add("measuring");
    sheet.style.width = `${kSheetPageMm.width}mm`;
    sheet.replaceChildren(heading(1, 1), ...all);
    const mm = sheet.querySelector(".sheet-heading").getBoundingClientRect().width / kSheetPageMm.width;
    const room = kSheetPageMm.height * mm - sheet.querySelector(".sheet-heading").getBoundingClientRect().height;
    const paginated = () => {
        const pages = [[]];
        let top = all[0].getBoundingClientRect().top;
        for (const block of all) {
            const box = block.getBoundingClientRect();
            if (box.bottom - top > room && pages.at(-1).length > 0) {
                pages.push([]);
                top = box.top;
            }
            pages.at(-1).push(block);
        }
        return pages;
    };
    // The drawing smaller, down to a least width, where that saves a page, as the desktop's sheet
    // draws it smaller to keep the check on the first page.
    const drawing = sheet.querySelector(".figure-panels");
    let pages = paginated();
    for (let width = kDrawingMm.most - 10; drawing && pages.length > 1 && width >= kDrawingMm.least; width -= 10) {
        drawing.style.width = `${width}mm`;
        const fewer = paginated();
        if (fewer.length < pages.length) {
            pages = fewer;
            break;
        }
        if (width - 10 < kDrawingMm.least) {
            // No width saves a page: the drawing as large as it is drawn.
            drawing.style.width = "";
        }
    }
    sheet.classList.remove("measuring");
    sheet.style.width = "";
    sheet.replaceChildren(...pages.map((page, i) => html("section", { class: "sheet-page" }, heading(i + 1, pages.length), ...page)));
}

// The title block: the project's fields and this sheet's beside them, below them who signs, each
// with a box for a signature or initials, and in the corner which sheet this is, as on the
// desktop's sheet. A field wraps onto as many lines as it needs; the date left empty is the day
// the sheet is made.
function titleBlock(now, sheetNumber, sheets) {
    const s = (source) => trIn("Sheet", source);
    const fields = state.sheetFields.fields;
    // Each field isolated from the labels and the other fields, so that no bidirectional control
    // in it reorders them.
    const field = ({ name, label, date }) => {
        const value = $(`detail-${name}`).value.replace(/\s+/g, " ").trim() || (date ? sheetDate(now) : "");
        return html("p", { class: "field" }, label, value ? " " : "", value ? html("bdi", {}, value) : null);
    };
    // The fields in threes, in the order they are filled in: the project's, this sheet's, who
    // signs.
    const signer = (f) => html("div", { class: "signer" }, html("div", {}, field(f)),
                               html("div", { class: "signature" }, s("signature / initials")));
    return html("div", { class: "title-block" },
                html("div", { class: "upper" }, html("div", {}, ...fields.slice(0, 3).map(field)),
                     html("div", {}, ...fields.slice(3, 6).map(field))),
                html("div", { class: "lower" }, ...fields.slice(6).map(signer),
                     html("p", { class: "sheet-number" }, filled(s("Sheet %1 of %2"), sheetNumber, sheets))));
}

// The day the sheet is made as the desktop's title block gives it in the language, "4 January
// 2027", "4 Januari 2027": the day, the month's name and the year, as the browser names them.
function sheetDate(now) {
    return now.toLocaleDateString(state.language === "id" ? "id-ID" : "en-GB", { day: "numeric", month: "long", year: "numeric" });
}

// The time the sheet is made, as the desktop's sheet writes it: "4 January 2027, 20:14 UTC+07:00"
// ("4 Januari 2027, 20.14 UTC+07:00").
function sheetTime(now) {
    const offset = -now.getTimezoneOffset();
    const pad = (n) => String(Math.abs(n)).padStart(2, "0");
    const time = now.toLocaleTimeString(state.language === "id" ? "id-ID" : "en-GB", { hour: "2-digit", minute: "2-digit", hour12: false });
    return `${sheetDate(now)}, ${time} UTC${offset < 0 ? "-" : "+"}${pad(Math.trunc(offset / 60))}:${pad(offset % 60)}`;
}

function loadScript(src) {
    return new Promise((resolve, reject) => {
        const script = document.createElement("script");
        script.src = src;
        script.onload = resolve;
        script.onerror = () => reject(new Error(`${src} did not load`));
        document.head.append(script);
    });
}

async function start() {
    await loadScript("tarvo-core.js");
    state.core = await TarvoCore();
    state.sheetFields = JSON.parse(state.core.sheetFields());
    const initial = initialState();
    buildForms(initial);
    selectTab($("tipes"), $(`tipe${state.tipe}`));
    for (const list of [$("tipes"), $("pages")]) {
        const choose = list.id === "tipes" ? chooseTipe : choosePage;
        list.addEventListener("click", (event) => {
            const tab = event.target.closest("[role=tab]");
            if (tab)
                choose(tab);
        });
        arrowKeys(list, choose);
    }
    for (const form of [$("boxes"), $("design-form")]) {
        form.addEventListener("input", recalculate);
        form.addEventListener("submit", (event) => event.preventDefault());
    }
    $("details-form").addEventListener("input", () => {
        storageSet(kStore.details, JSON.stringify(Object.fromEntries(state.sheetFields.fields.map(({ name }) => [name, $(`detail-${name}`).value]))));
    });
    $("language").addEventListener("change", () => {
        storageSet(kStore.language, $("language").value);
        setLanguage($("language").value);
    });
    $("open").addEventListener("click", () => $("file").click());
    $("file").addEventListener("change", () => {
        if ($("file").files[0])
            openFile($("file").files[0]);
        $("file").value = "";
    });
    $("save").addEventListener("click", saveFile);
    $("copy-link").addEventListener("click", async () => {
        try {
            await navigator.clipboard.writeText(location.href);
            message(tr("linkCopied"));
        } catch {
            message(location.href);
        }
    });
    $("print").addEventListener("click", () => {
        buildSheet();
        window.print();
    });
    window.addEventListener("beforeprint", buildSheet);
    await setLanguage(initial.language);
    document.body.dataset.ready = "true";
    if ("serviceWorker" in navigator && location.protocol !== "file:")
        navigator.serviceWorker.register("sw.js").catch(() => {});
}

start();
