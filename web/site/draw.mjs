// The page's pictures as SVG, from the numbers of the report: the section at equilibrium drawn
// to scale with its stress block, neutral axis, bars and depths, the strain and force
// diagrams, the chart of the search and the chart of the design check.

const kSvg = "http://www.w3.org/2000/svg";

function element(name, attributes = {}, text = null) {
    const node = document.createElementNS(kSvg, name);
    for (const [key, value] of Object.entries(attributes))
        node.setAttribute(key, String(value));
    if (text !== null)
        node.textContent = text;
    return node;
}

function svgRoot(width, height, label) {
    const svg = element("svg", {
        viewBox: `0 0 ${width} ${height}`, role: "img", "aria-label": label,
        class: "figure", preserveAspectRatio: "xMidYMid meet",
    });
    svg.append(element("title", {}, label));
    return svg;
}

// The number of a row of rows by its key, or NaN.
export function rowNumber(rows, key) {
    const row = rows.find((r) => r.key === key);
    return row && typeof row.number === "number" ? row.number : NaN;
}

// The statement of a row by its key ("c = 236.56 mm"), or "".
function statement(rows, key) {
    return rows.find((r) => r.key === key)?.statement ?? "";
}

// About how wide a text of the drawing is, px at 12 px: the face's mean advance and a margin.
const textWidth = (text) => text.length * 6.6;

// An arrowhead with its point at x, y, pointing along (dx, dy), a unit step across or down.
function arrowhead(group, x, y, dx, dy, colour, size = 8) {
    const w = size * 0.38;
    group.append(element("polygon", {
        points: `${x},${y} ${x - dx * size - dy * w},${y - dy * size + dx * w} ${x - dx * size + dy * w},${y - dy * size - dx * w}`,
        fill: colour,
    }));
}

// Texts at their wanted heights (y) moved apart by at least gap px, in their order down and
// within top and bottom.
function spread(items, gap, top, bottom) {
    const sorted = [...items].sort((p, q) => p.y - q.y);
    let last = -Infinity;
    for (const item of sorted) {
        item.y = Math.max(item.y, last + gap, top);
        last = item.y;
    }
    let limit = bottom;
    for (const item of sorted.reverse()) {
        item.y = Math.min(item.y, limit);
        limit = item.y - gap;
    }
    return items;
}

const kInk = "#1b1f24";
const kCompression = "#c62828";
const kTension = "#1f5fa8";
const kYield = "#c98a00";
const kWarned = "#e00000";

// The geometry of the drawing: the panels' left edges and the band of depths, px.
const kWidth = 880;
const kHeight = 460;
const kDiagramsLeft = 455;
const kStrainLeft = 482;
const kStrainRight = 590;
const kForceLeft = 740;
const kBandTop = 52;
const kBandBottom = kHeight - 70;

// The figures drawn, for the ids of their patterns.
let figureCount = 0;

// The section at equilibrium as the desktop draws it, in three panels: the section to scale
// with its stress block, neutral axis, bars and depth dimensions; the strains; the forces. Every
// number is a statement of the report's rows. texts: the drawing's own words, translated. Null
// where b and h give no triangle.
export function sectionFigure(view, texts) {
    const section = Object.fromEntries(view.section.map((r) => [r.key, r.number]));
    const tipe = view.tipe;
    const B = Math.abs(section.b);
    const H = Math.abs(section.h);
    const dp = section["d'"];
    const d = section.d;
    if (!(B > 0 && H > 0 && Number.isFinite(B) && Number.isFinite(H)))
        return null;
    const svg = svgRoot(kWidth, kHeight, texts.drawingLabel);
    const defs = element("defs");
    const hatchId = `hatch-${++figureCount}`;
    const hatch = element("pattern", { id: hatchId, width: 6, height: 6, patternUnits: "userSpaceOnUse",
                                       patternTransform: "rotate(45)" });
    hatch.append(element("line", { x1: 0, y1: 0, x2: 0, y2: 6, stroke: kTension, "stroke-width": 1 }));
    defs.append(hatch);
    svg.append(defs);

    const working = view.working;
    const c = rowNumber(working, "c");
    const a = rowNumber(working, "a");
    const y0 = rowNumber(working, "y0");
    const searched = Number.isFinite(c);

    const heading = (x, text) => svg.append(element("text", { x, y: 20, class: "heading" }, text));
    heading(8, texts.sectionHeading);
    heading(kStrainLeft, texts.strain);
    heading(kForceLeft - 10, texts.forces);

    // The depths drawn: from the fibre to the deepest of the section, its bars and c; a depth
    // beyond that range is drawn at its edge, and a note says so.
    const depths = [H, d, dp, c, a, y0].filter(Number.isFinite);
    const shownTo = Math.min(Math.max(...depths, H), H * 1.6);
    const shownFrom = Math.max(Math.min(0, ...depths), -0.6 * H);
    let offScale = depths.some((depth) => depth > shownTo || depth < shownFrom);
    const room = { left: 150, right: 380 };
    const scale = Math.min((room.right - room.left) / B, (kBandBottom - kBandTop) / (shownTo - shownFrom));
    const cx = (room.left + room.right) / 2;
    const fibreY = kBandTop - shownFrom * scale;
    const Y = (depth) => fibreY + Math.min(Math.max(depth, shownFrom), shownTo) * scale;
    const X = (x) => cx + x * scale;
    const half = (depth) => (B / 2) * Math.min(Math.max((tipe === 1 ? depth : H - depth) / H, 0), 1);
    const corner = (depth, side) => `${X(side * half(depth))},${Y(depth)}`;
    const outline = tipe === 1
        ? `${X(0)},${Y(0)} ${X(B / 2)},${Y(H)} ${X(-B / 2)},${Y(H)}`
        : `${X(-B / 2)},${Y(0)} ${X(B / 2)},${Y(0)} ${X(0)},${Y(H)}`;
    svg.append(element("polygon", { points: outline, class: "concrete" }));
    if (searched && a > 0) {
        const depth = Math.min(a, H);
        const block = tipe === 1
            ? `${X(0)},${Y(0)} ${corner(depth, 1)} ${corner(depth, -1)}`
            : `${X(-B / 2)},${Y(0)} ${X(B / 2)},${Y(0)} ${corner(depth, 1)} ${corner(depth, -1)}`;
        svg.append(element("polygon", { points: block, class: "block" }));
        svg.append(element("polygon", { points: block, fill: `url(#${hatchId})`, stroke: kTension, "stroke-width": 0.8 }));
    }
    svg.append(element("polygon", { points: outline, fill: "none", stroke: kInk, "stroke-width": 1.5 }));

    // The bars, each as large as its area at the drawing's scale, named at the right.
    const namesX = X(B / 2) + 18;
    const bar = (depth, area, name) => {
        if (!Number.isFinite(depth))
            return;
        const r = Math.max(2.5, Math.min(12, Math.sqrt(Math.max(area, 0) / Math.PI) * scale));
        svg.append(element("line", { x1: X(0) + r, y1: Y(depth), x2: namesX - 4, y2: Y(depth), class: "leader" }));
        svg.append(element("circle", { cx: X(0), cy: Y(depth), r, class: "bar" }));
        svg.append(element("text", { x: namesX, y: Y(depth), class: "label", "dominant-baseline": "middle" }, name));
    };
    bar(dp, section["A's"], "A's");
    bar(d, section.As, "As");

    if (searched) {
        svg.append(element("line", { x1: room.left - 20, y1: Y(c), x2: kStrainRight + 40, y2: Y(c), class: "axis" }));
        svg.append(element("text", { x: namesX, y: Y(c) - 5, class: "label axis-text" }, texts.neutralAxis));
    }

    // The depth dimensions on the left, the deepest nearest the section, each text upright
    // beside its line.
    const dimensions = [[view.section, "h", H], [view.section, "d", d], [view.section, "d'", dp]];
    if (searched)
        dimensions.push([working, "c", c], [working, "a", a]);
    const shown = dimensions.filter(([, , depth]) => Number.isFinite(depth) && depth !== 0)
        .sort((p, q) => q[2] - p[2]);
    const leftmost = X(-B / 2);
    const columnX = (i) => leftmost - 16 - i * 24;
    shown.forEach(([rows, key, depth], i) => {
        const x = columnX(i);
        const top = Y(0);
        const bottom = Y(depth);
        svg.append(element("line", { x1: x, y1: top, x2: x, y2: bottom, class: "dim" }));
        for (const y of [top, bottom])
            svg.append(element("line", { x1: x - 4, y1: y, x2: x + 4, y2: y, class: "dim" }));
        svg.append(element("line", { x1: x, y1: bottom, x2: X(-half(depth)) - 2, y2: bottom, class: "extension" }));
        if (depth > shownTo || depth < shownFrom)
            arrowhead(svg, x, bottom, 0, depth > shownTo ? 1 : -1, kWarned, 9);
        // Beside the middle of its line, or below the line's end where the line is too short
        // for it: the columns further out are the shallower depths, so there is room.
        const text = statement(rows, key);
        const fits = textWidth(text) + 8 <= bottom - top;
        const along = fits ? (top + bottom) / 2 : bottom + 4;
        svg.append(element("text", {
            x: x - 5, y: along, class: "dim-text", "text-anchor": fits ? "middle" : "end",
            transform: `rotate(-90 ${x - 5} ${along})`,
        }, text));
    });
    svg.append(element("line", { x1: columnX(Math.max(shown.length - 1, 0)) - 6, y1: Y(0), x2: X(tipe === 1 ? 0 : -B / 2), y2: Y(0), class: "extension" }));
    const baseY = Math.max(Y(H), Y(0)) + 22;
    svg.append(element("line", { x1: X(-B / 2), y1: baseY, x2: X(B / 2), y2: baseY, class: "dim" }));
    // The base's ends: from the base itself where it is at the foot, short ticks where the
    // base is the compression fibre at the top.
    for (const x of [X(-B / 2), X(B / 2)])
        svg.append(element("line", { x1: x, y1: tipe === 1 ? Y(H) : baseY - 8, x2: x, y2: baseY + 4, class: "extension" }));
    svg.append(element("text", { x: X(0), y: baseY + 16, class: "dim-text", "text-anchor": "middle" },
                       statement(view.section, "b")));

    const notes = [];
    if (!view.hasResult)
        notes.push(searched ? `${view.status}${texts.lastTrial}` : view.status);
    if (searched) {
        offScale = strainDiagram(svg, view, Y, shownTo, dp, d) || offScale;
        forceDiagram(svg, view, Y, shownTo, dp, d, y0);
    } else {
        svg.append(element("text", { x: kStrainLeft, y: kBandTop + 10, class: "note" }, texts.noSearch));
    }
    if (offScale)
        notes.push(texts.offScale);
    notes.forEach((note, i) => {
        svg.append(element("text", { x: 8, y: kHeight - 10 - (notes.length - 1 - i) * 16, class: "note" }, note));
    });
    return inPanels(svg, texts.drawingLabel);
}

// The drawing as two pictures of its parts, the section and the diagrams, which stand side by
// side as one drawing where the screen is wide and one above the other on a phone, each as
// wide as it.
function inPanels(svg, label) {
    const panels = document.createElement("div");
    panels.className = "figure-panels";
    panels.setAttribute("role", "img");
    panels.setAttribute("aria-label", label);
    const diagrams = svg.cloneNode(true);
    diagrams.querySelector("defs").remove();
    svg.setAttribute("viewBox", `0 0 ${kDiagramsLeft} ${kHeight}`);
    diagrams.setAttribute("viewBox", `${kDiagramsLeft} 0 ${kWidth - kDiagramsLeft} ${kHeight}`);
    for (const part of [svg, diagrams]) {
        part.removeAttribute("role");
        part.setAttribute("aria-hidden", "true");
        part.querySelector("title")?.remove();
    }
    panels.append(svg, diagrams);
    return panels;
}

// The strain diagram: compression to the left of the zero line, tension to the right, the
// yield strains dashed, the bars' strains at their depths. Whether a strain lies beyond it.
function strainDiagram(svg, view, Y, shownTo, dp, d) {
    const working = view.working;
    const c = rowNumber(working, "c");
    const epsY = Math.abs(rowNumber(working, "eps_y"));
    const eps0 = view.fibreStrain;
    const strainAt = (depth) => eps0 * (1 - depth / c);
    // Strains with compression positive, as the diagram reads them.
    const epsTop = strainAt(dp);
    const epsBottom = strainAt(d);
    const held = (v, limit) => (Number.isFinite(v) ? Math.min(Math.max(v, 0), limit) : 0);
    const reach = 10 * Math.max(eps0, Number.isFinite(epsY) ? epsY : 0);
    const most = Math.max(eps0, held(epsY, reach), held(epsTop, reach), held(strainAt(shownTo), reach));
    const least = Math.max(held(epsY, reach), held(-epsTop, reach), held(-epsBottom, reach),
                           held(-strainAt(shownTo), reach), eps0 * 0.5);
    const per = (kStrainRight - kStrainLeft) / (most + least);
    const x0 = kStrainLeft + most * per;
    const x = (eps) => x0 - Math.min(Math.max(eps, -least), most) * per;
    const yTop = Y(0);
    const yBottom = Y(shownTo);
    let endDepth = shownTo;
    if (strainAt(endDepth) < -least)
        endDepth = c * (1 + least / eps0);
    const yZero = Y(c);
    const yEnd = Y(endDepth);
    const g = element("g");
    if (c > 0) {
        g.append(element("polygon", { points: `${x0},${yTop} ${x(eps0)},${yTop} ${x0},${Math.min(yZero, yEnd)}`, class: "strain-compression" }));
        if (yEnd > yZero)
            g.append(element("polygon", { points: `${x0},${yZero} ${x(strainAt(endDepth))},${yEnd} ${x0},${yEnd}`, class: "strain-tension" }));
    }
    g.append(element("line", { x1: x0, y1: yTop - 8, x2: x0, y2: yBottom + 8, class: "zero" }));
    if (Number.isFinite(epsY)) {
        for (const eps of [epsY, -epsY]) {
            if (eps <= most && -eps <= least)
                g.append(element("line", { x1: x(eps), y1: yTop, x2: x(eps), y2: yBottom, class: "yield" }));
        }
    }
    g.append(element("line", { x1: x0, y1: yTop, x2: x(eps0), y2: yTop, stroke: kCompression, "stroke-width": 1.6 }));
    g.append(element("line", { x1: x(eps0), y1: yTop, x2: x(strainAt(endDepth)), y2: yEnd, stroke: kTension, "stroke-width": 1.8 }));
    g.append(element("text", { x: x(eps0), y: yTop - 6, class: "label", fill: kCompression, "text-anchor": "middle" }, view.fibreStrainText));
    g.append(element("text", { x: x0, y: yBottom + 24, class: "label", fill: kYield, "text-anchor": "middle" },
                     `±${statement(working, "eps_y")}`));
    let beyond = false;
    const marks = [];
    for (const [depth, eps, key] of [[dp, epsTop, "eps_s_prime"], [d, epsBottom, "eps_s"]]) {
        if (!Number.isFinite(depth) || !Number.isFinite(eps))
            continue;
        beyond = beyond || eps > most || eps < -least;
        const ym = Y(depth);
        const xm = x(eps);
        g.append(element("line", { x1: x0, y1: ym, x2: xm, y2: ym, class: "dotted" }));
        g.append(element("circle", { cx: xm, cy: ym, r: 2.8, fill: kInk }));
        if (eps > most || eps < -least)
            arrowhead(g, xm + (eps > 0 ? -1 : 1) * 4, ym, eps > 0 ? -1 : 1, 0, kWarned, 9);
        marks.push({ y: ym, at: ym, dot: xm, text: statement(working, key) });
    }
    // The bars' strains in a column at the right, level with their dots and led to from them.
    spread(marks, 16, yTop, yBottom);
    for (const mark of marks) {
        g.append(element("polyline", { points: `${mark.dot},${mark.at} ${kStrainRight + 6},${mark.y}`, class: "leader" }));
        g.append(element("text", { x: kStrainRight + 10, y: mark.y, class: "label", "dominant-baseline": "middle" }, mark.text));
    }
    svg.append(g);
    return beyond;
}

// The forces at their lines of action, each as long as its share of the largest: a push
// pointing at the section, a pull away from it, in kN above its arrow.
function forceDiagram(svg, view, Y, shownTo, dp, d, y0) {
    const working = view.working;
    const compressed = working.some((r) => r.key === "Cs");
    const list = [
        { depth: y0, row: working.find((r) => r.key === "Cc"), compression: true },
        { depth: dp, row: working.find((r) => r.key === (compressed ? "Cs" : "Ts_prime")), compression: compressed },
        { depth: d, row: working.find((r) => r.key === "Ts"), compression: false },
    ].filter((f) => f.row && Number.isFinite(f.row.number) && Number.isFinite(f.depth));
    const largest = Math.max(...list.map((f) => Math.abs(f.row.number)), 0);
    const x0 = kForceLeft;
    const longest = 120;
    const g = element("g");
    g.append(element("line", { x1: x0, y1: Y(0) - 8, x2: x0, y2: Y(shownTo) + 8, stroke: kInk, "stroke-width": 1.4 }));
    const texts = [];
    for (const force of list) {
        const y = Y(force.depth);
        const colour = force.compression ? kCompression : kTension;
        const value = force.row.number;
        if (value !== 0 && largest > 0) {
            const to = x0 + Math.max(14, longest * Math.abs(value) / largest);
            g.append(element("line", { x1: x0, y1: y, x2: to, y2: y, stroke: colour, "stroke-width": 2 }));
            if (force.compression === value > 0)
                arrowhead(g, x0, y, -1, 0, colour);
            else
                arrowhead(g, to, y, 1, 0, colour);
        } else {
            g.append(element("circle", { cx: x0, cy: y, r: 3, fill: colour }));
        }
        texts.push({ y: y - 7, at: y, text: force.row.force, colour });
    }
    spread(texts, 16, Y(0) - 12, Y(shownTo) + 20);
    for (const t of texts) {
        if (Math.abs(t.y + 7 - t.at) > 10)
            g.append(element("line", { x1: x0 + 24, y1: t.at, x2: x0 + 12, y2: t.y + 3, class: "leader" }));
        g.append(element("text", { x: x0 + 6, y: t.y, class: "label", fill: t.colour }, t.text));
    }
    svg.append(g);
}

// Round ticks for a range: about count of them at 1, 2 or 5 times a power of ten.
function ticks(low, high, count) {
    const span = high - low || 1;
    const raw = span / count;
    const power = 10 ** Math.floor(Math.log10(raw));
    const step = [1, 2, 5, 10].map((m) => m * power).find((s) => s >= raw);
    const list = [];
    for (let t = Math.ceil(low / step) * step; t <= high + step * 1e-9; t += step)
        list.push(Number(t.toPrecision(12)));
    return list;
}

function chartFrame(svg, box, xTicks, yTicks, X, Y, xText, yText) {
    const g = element("g", { class: "chart-frame" });
    for (const t of xTicks) {
        g.append(element("line", { x1: X(t), y1: box.top, x2: X(t), y2: box.top + box.height, class: "grid" }));
        g.append(element("text", { x: X(t), y: box.top + box.height + 16, "text-anchor": "middle", class: "tick" }, xText(t)));
    }
    for (const t of yTicks) {
        g.append(element("line", { x1: box.left, y1: Y(t), x2: box.left + box.width, y2: Y(t), class: "grid" }));
        // A text, or a decade as its base and its exponent, raised.
        const text = yText(t);
        const label = element("text", { x: box.left - 6, y: Y(t), "text-anchor": "end", "dominant-baseline": "middle", class: "tick" });
        if (Array.isArray(text))
            label.append(text[0], element("tspan", { "baseline-shift": "super", "font-size": "9px" }, text[1]));
        else
            label.textContent = text;
        g.append(label);
    }
    g.append(element("rect", { x: box.left, y: box.top, width: box.width, height: box.height, class: "frame" }));
    svg.append(g);
}

// The chart's title above it and its axes' titles, the y axis's upright.
function chartTitles(svg, box, width, title, xTitle, yTitle) {
    svg.append(element("text", { x: width / 2, y: 18, "text-anchor": "middle", class: "heading" }, title));
    svg.append(element("text", { x: box.left + box.width / 2, y: box.top + box.height + 34, "text-anchor": "middle", class: "tick" }, xTitle));
    const y = box.top + box.height / 2;
    svg.append(element("text", { x: 14, y, "text-anchor": "middle", class: "tick", transform: `rotate(-90 14 ${y})` }, yTitle));
}

// The legend below a chart: a sample of each line or band with its name, as many to a row as
// fit.
function legend(svg, top, width, entries) {
    const columns = 2;
    const columnWidth = (width - 40) / columns;
    entries.forEach((entry, i) => {
        const x = 20 + (i % columns) * columnWidth;
        const y = top + Math.floor(i / columns) * 18;
        if (entry.band)
            svg.append(element("rect", { x, y: y - 6, width: 26, height: 10, class: entry.band }));
        else
            svg.append(element("line", { x1: x, y1: y, x2: x + 26, y2: y, class: entry.line }));
        svg.append(element("text", { x: x + 32, y, class: "tick", "dominant-baseline": "middle" }, entry.name));
    });
    return top + Math.ceil(entries.length / columns) * 18;
}

// |ΔF| of each pass on a log scale, the tolerance dashed, as the desktop's chart of the search
// has it; a pass whose ΔF is 0 or no number is left off. texts: its words, translated.
export function searchChart(view, texts) {
    const passes = view.passes;
    const width = 640;
    const box = { left: 70, top: 30, width: 540, height: 220 };
    const svg = svgRoot(width, 330, texts.title);
    const points = passes.map((p, i) => [i + 1, Math.abs(p.deltaF)]).filter(([, f]) => f > 0 && Number.isFinite(f));
    chartTitles(svg, box, width, texts.title, texts.pass, texts.force);
    if (points.length === 0)
        return svg;
    const tolerance = Math.log10(view.tolerance);
    const logs = points.map(([, f]) => Math.log10(f)).concat([tolerance]);
    const low = Math.floor(Math.min(...logs));
    const high = Math.ceil(Math.max(...logs));
    const X = (n) => box.left + ((n - 1) / Math.max(passes.length - 1, 1)) * box.width;
    const Y = (lg) => box.top + box.height - ((lg - low) / Math.max(high - low, 1)) * box.height;
    const decades = ticks(low, high, 6).filter(Number.isInteger);
    chartFrame(svg, box, ticks(1, passes.length, 8).filter((t) => Number.isInteger(t) && t >= 1), decades, X, Y,
               (t) => String(t), (t) => ["10", String(t).replace("-", "−")]);
    svg.append(element("line", { x1: box.left, y1: Y(tolerance), x2: box.left + box.width, y2: Y(tolerance), class: "tolerance" }));
    svg.append(element("polyline", { points: points.map(([n, f]) => `${X(n)},${Y(Math.log10(f))}`).join(" "), class: "series" }));
    legend(svg, 300, width, [{ line: "series", name: texts.force }, { line: "tolerance", name: texts.toleranceName }]);
    return svg;
}

// φMn and Mn against As, the strain classes shaded, the beam limit, As and As,req upright, Mu
// and 1.2·Mcr level, with its legend, as the desktop's chart of the design check has it. texts: its words,
// translated, the legend's names with their numbers filled in.
export function designChart(chart, texts) {
    const width = 640;
    const box = { left: 70, top: 30, width: 540, height: 250 };
    const points = chart.points;
    const entries = [{ line: "series-mn", name: texts.Mn }, { line: "series", name: texts.phiMn }];
    if (chart.AsLimit !== null)
        entries.push({ line: "mark-limit", name: texts.limit });
    entries.push({ line: "mark-as", name: texts.As });
    if (chart.AsRequired !== null)
        entries.push({ line: "mark-req", name: texts.AsRequired });
    if (chart.Mu !== null)
        entries.push({ line: "mark-mu", name: texts.Mu });
    if (chart.McrFactored !== null)
        entries.push({ line: "mark-mcr", name: texts.McrFactored });
    const bands = [];
    if (chart.AsTension !== null)
        bands.push([0, chart.AsTension, "band-tension", texts.tensionControlled]);
    if (chart.AsTension !== null && chart.AsCompression !== null)
        bands.push([chart.AsTension, chart.AsCompression, "band-transition", texts.transition]);
    if (chart.AsCompression !== null)
        bands.push([chart.AsCompression, chart.AsEnd, "band-compression", texts.compressionControlled]);
    for (const [, , band, name] of bands)
        entries.push({ band, name });
    const height = box.top + box.height + 50 + Math.ceil(entries.length / 2) * 18;
    const svg = svgRoot(width, height, texts.title);
    chartTitles(svg, box, width, texts.title, texts.x, texts.y);
    if (points.length === 0)
        return svg;
    const low = Math.min(0, ...points.map((p) => Math.min(p.Mn, p.phiMn)));
    const most = Math.max(...points.map((p) => Math.max(p.Mn, p.phiMn)), chart.Mu ?? 0, chart.McrFactored ?? 0);
    const top = most > low ? most * 1.05 : low + 1;
    const X = (As) => box.left + (As / chart.AsEnd) * box.width;
    const Y = (M) => box.top + box.height - ((M - low) / (top - low)) * box.height;
    for (const [from, to, band] of bands)
        svg.append(element("rect", { x: X(from), y: box.top, width: Math.max(X(Math.min(to, chart.AsEnd)) - X(from), 0), height: box.height, class: band }));
    chartFrame(svg, box, ticks(0, chart.AsEnd, 6), ticks(low, top, 5), X, Y, (t) => String(t), (t) => String(t));
    const line = (key, name) => svg.append(element("polyline", {
        points: points.map((p) => `${X(p.As)},${Y(p[key])}`).join(" "), class: name,
    }));
    line("Mn", "series-mn");
    line("phiMn", "series");
    const upright = (As, name) => {
        if (As !== null && Number.isFinite(As) && As >= 0 && As <= chart.AsEnd)
            svg.append(element("line", { x1: X(As), y1: box.top, x2: X(As), y2: box.top + box.height, class: name }));
    };
    upright(chart.AsLimit, "mark-limit");
    upright(chart.As, "mark-as");
    upright(chart.AsRequired, "mark-req");
    const level = (M, name) => {
        if (M !== null && Number.isFinite(M) && M >= low && M <= top)
            svg.append(element("line", { x1: box.left, y1: Y(M), x2: box.left + box.width, y2: Y(M), class: name }));
    };
    level(chart.Mu, "mark-mu");
    // The least φMn of the minimum steel, where no exemption applies.
    level(chart.McrFactored, "mark-mcr");
    legend(svg, box.top + box.height + 50, width, entries);
    return svg;
}
