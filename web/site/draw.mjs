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

function fixed(value, decimals) {
    return Number.isFinite(value) ? value.toFixed(decimals) : "—";
}

// The number of a row of rows by its key, or NaN.
export function rowNumber(rows, key) {
    const row = rows.find((r) => r.key === key);
    return row && typeof row.number === "number" ? row.number : NaN;
}

// The half-width of the triangle at depth y below the compression fibre.
function halfWidth(section, tipe, y) {
    const fromApex = tipe === 1 ? y : section.h - y;
    return (section.b / 2) * Math.min(Math.max(fromApex / section.h, 0), 1);
}

// A dimension along the left side: from the fibre down to depth y, with its text.
function dimension(group, x, y0, y1, text, scale) {
    const top = y0;
    const bottom = y1;
    group.append(element("line", { x1: x, y1: top, x2: x, y2: bottom, class: "dim" }));
    for (const y of [top, bottom])
        group.append(element("line", { x1: x - 4, y1: y, x2: x + 4, y2: y, class: "dim" }));
    group.append(element("text", {
        x: x - 6, y: (top + bottom) / 2, class: "dim-text", "text-anchor": "end",
        "dominant-baseline": "middle",
    }, text));
    return scale;
}

// The section drawing with its diagrams, or null where the inputs cannot be drawn.
export function sectionFigure(view, texts) {
    const section = Object.fromEntries(view.section.map((r) => [r.key, r.number]));
    const tipe = view.tipe;
    const { b, h } = section;
    const dp = section["d'"];
    const d = section.d;
    if (!(b > 0 && h > 0) || !Number.isFinite(dp) || !Number.isFinite(d))
        return null;
    const c = rowNumber(view.working, "c");
    const a = rowNumber(view.working, "a");
    const width = 720;
    const height = 420;
    const svg = svgRoot(width, height, texts.drawingLabel);

    // The section in the left part, at the largest scale that fits.
    const room = { left: 110, top: 40, width: 260, height: 320 };
    const depthEnd = Math.max(h, d, dp, Number.isFinite(c) ? c : 0);
    const scale = Math.min(room.width / b, room.height / depthEnd);
    const cx = room.left + room.width / 2;
    const Y = (y) => room.top + Math.min(y, depthEnd * 1.05) * scale;
    const X = (x) => cx + x * scale;
    const corner = (y, side) => `${X(side * halfWidth(section, tipe, y))},${Y(y)}`;
    const outline = tipe === 1
        ? `${X(0)},${Y(0)} ${X(b / 2)},${Y(h)} ${X(-b / 2)},${Y(h)}`
        : `${X(-b / 2)},${Y(0)} ${X(b / 2)},${Y(0)} ${X(0)},${Y(h)}`;
    const figure = element("g");
    figure.append(element("polygon", { points: outline, class: "concrete" }));
    if (Number.isFinite(a) && a > 0) {
        const depth = Math.min(a, h);
        const block = tipe === 1
            ? `${X(0)},${Y(0)} ${corner(depth, 1)} ${corner(depth, -1)}`
            : `${X(-b / 2)},${Y(0)} ${X(b / 2)},${Y(0)} ${corner(depth, 1)} ${corner(depth, -1)}`;
        figure.append(element("polygon", { points: block, class: "block" }));
    }
    if (Number.isFinite(c)) {
        figure.append(element("line", {
            x1: room.left - 10, y1: Y(c), x2: room.left + room.width + 10, y2: Y(c), class: "axis",
        }));
        figure.append(element("text", {
            x: room.left + room.width + 12, y: Y(c), class: "label", "dominant-baseline": "middle",
        }, "N.A."));
    }
    const barRadius = (area) => Math.max(3, Math.min(14, Math.sqrt(Math.max(area, 0) / Math.PI) * scale));
    figure.append(element("circle", { cx: X(0), cy: Y(dp), r: barRadius(section["A's"]), class: "bar" }));
    figure.append(element("circle", { cx: X(0), cy: Y(d), r: barRadius(section.As), class: "bar" }));
    figure.append(element("text", { x: X(0) + 16, y: Y(dp), class: "label", "dominant-baseline": "middle" }, "A's"));
    figure.append(element("text", { x: X(0) + 16, y: Y(d), class: "label", "dominant-baseline": "middle" }, "As"));

    // Depths from the compression fibre, each on its own line to the left.
    const dims = element("g");
    const depths = [["h", h], ["d", d], ["d'", dp]];
    if (Number.isFinite(c))
        depths.push(["c", c]);
    if (Number.isFinite(a))
        depths.push(["a", a]);
    depths.sort((p, q) => q[1] - p[1]);
    depths.forEach(([name, depth], i) => {
        dimension(dims, room.left - 8 - i * 0 - (depths.length - 1 - i) * 0, Y(0), Y(depth),
                  `${name} = ${fixed(depth, depth >= 100 ? 0 : 1)} mm`, scale);
    });
    // Spread the texts of the depths apart: each at its own height by the middle of its line.
    let last = -Infinity;
    for (const text of [...dims.querySelectorAll("text")].sort((p, q) => p.getAttribute("y") - q.getAttribute("y"))) {
        const y = Math.max(Number(text.getAttribute("y")), last + 15);
        text.setAttribute("y", y);
        last = y;
    }
    const baseY = tipe === 1 ? Y(h) + 22 : Y(0) - 12;
    dims.append(element("line", { x1: X(-b / 2), y1: baseY - 6, x2: X(b / 2), y2: baseY - 6, class: "dim" }));
    dims.append(element("text", { x: X(0), y: baseY + 8, class: "dim-text", "text-anchor": "middle" },
                        `b = ${fixed(b, 0)} mm`));
    figure.append(dims);
    svg.append(figure);

    // The strains: 0.003 at the fibre, 0 at c, the strains of the bars; the yield strain dashed.
    const strainLeft = 470;
    const strainWidth = 90;
    const strain = element("g");
    strain.append(element("text", { x: strainLeft, y: 22, class: "heading" }, texts.strains));
    strain.append(element("line", { x1: strainLeft, y1: Y(0), x2: strainLeft, y2: Y(depthEnd), class: "dim" }));
    const epsSp = rowNumber(view.working, "eps_s_prime");
    const epsS = rowNumber(view.working, "eps_s");
    const epsY = rowNumber(view.working, "eps_y");
    if (Number.isFinite(c) && c > 0) {
        const largest = Math.max(0.003, Math.abs(epsS) || 0, Math.abs(epsSp) || 0);
        const sx = (eps) => strainLeft + (eps / largest) * strainWidth * 0.9;
        // Compression drawn to the left of the line, tension to the right.
        const at = (y) => -0.003 * (c - y) / c;
        const bottom = depthEnd;
        strain.append(element("polygon", {
            points: `${strainLeft},${Y(0)} ${sx(at(0))},${Y(0)} ${sx(at(bottom))},${Y(bottom)} ${strainLeft},${Y(bottom)}`,
            class: "strain",
        }));
        if (Number.isFinite(epsY)) {
            for (const sign of [-1, 1]) {
                const x = sx(sign * epsY);
                strain.append(element("line", { x1: x, y1: Y(0), x2: x, y2: Y(bottom), class: "yield" }));
            }
        }
        strain.append(element("text", { x: sx(at(0)) - 4, y: Y(0) - 6, class: "label", "text-anchor": "end" }, "0.003"));
        if (Number.isFinite(epsS))
            strain.append(element("text", { x: sx(epsS) + 4, y: Y(d) + 4, class: "label" }, `εs = ${epsS.toFixed(5)}`));
        if (Number.isFinite(epsSp))
            strain.append(element("text", { x: strainLeft + 4, y: Y(dp) - 4, class: "label" }, `ε's = ${epsSp.toFixed(5)}`));
    }
    svg.append(strain);

    // The forces at their lines of action, in kN.
    const forceLeft = 620;
    const forces = element("g");
    forces.append(element("text", { x: forceLeft - 20, y: 22, class: "heading" }, texts.forces));
    const Cc = rowNumber(view.working, "Cc");
    const y0 = rowNumber(view.working, "y0");
    const Cs = rowNumber(view.working, "Cs");
    const TsPrime = rowNumber(view.working, "Ts_prime");
    const Ts = rowNumber(view.working, "Ts");
    const arrow = (y, leftward, text) => {
        const x1 = leftward ? forceLeft + 40 : forceLeft;
        const x2 = leftward ? forceLeft : forceLeft + 40;
        forces.append(element("line", { x1, y1: Y(y), x2, y2: Y(y), class: "force", "marker-end": "url(#head)" }));
        forces.append(element("text", { x: forceLeft + 44, y: Y(y), class: "label", "dominant-baseline": "middle" }, text));
    };
    const defs = element("defs");
    const marker = element("marker", { id: "head", viewBox: "0 0 10 10", refX: 9, refY: 5, markerWidth: 7, markerHeight: 7, orient: "auto-start-reverse" });
    marker.append(element("path", { d: "M0,0 L10,5 L0,10 z", class: "head" }));
    defs.append(marker);
    svg.append(defs);
    if (Number.isFinite(Cc) && Number.isFinite(y0))
        arrow(y0, true, `Cc = ${(Cc / 1000).toFixed(2)}`);
    if (Number.isFinite(Cs))
        arrow(dp, true, `Cs = ${(Cs / 1000).toFixed(2)}`);
    if (Number.isFinite(TsPrime))
        arrow(dp, false, `T's = ${(TsPrime / 1000).toFixed(2)}`);
    if (Number.isFinite(Ts))
        arrow(d, false, `Ts = ${(Ts / 1000).toFixed(2)}`);
    svg.append(forces);
    return svg;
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
        g.append(element("text", { x: box.left - 6, y: Y(t), "text-anchor": "end", "dominant-baseline": "middle", class: "tick" }, yText(t)));
    }
    g.append(element("rect", { x: box.left, y: box.top, width: box.width, height: box.height, class: "frame" }));
    svg.append(g);
}

// |ΔF| against the pass on a log scale, the tolerance dashed; a pass whose ΔF is 0 or no
// number is left off.
export function searchChart(passes, label) {
    const svg = svgRoot(640, 300, label);
    const box = { left: 64, top: 16, width: 556, height: 240 };
    const points = passes.map((p, i) => [i + 1, Math.abs(p.deltaF)]).filter(([, f]) => f > 0 && Number.isFinite(f));
    if (points.length === 0)
        return svg;
    const logs = points.map(([, f]) => Math.log10(f)).concat([-4]);
    const low = Math.floor(Math.min(...logs));
    const high = Math.ceil(Math.max(...logs));
    const X = (n) => box.left + ((n - 1) / Math.max(passes.length - 1, 1)) * box.width;
    const Y = (lg) => box.top + box.height - ((lg - low) / Math.max(high - low, 1)) * box.height;
    const yTicks = ticks(low, high, 6).filter(Number.isInteger);
    chartFrame(svg, box, ticks(1, passes.length, 8).filter((t) => Number.isInteger(t) && t >= 1), yTicks, X, Y,
               (t) => String(t), (t) => `10${superscript(t)}`);
    svg.append(element("line", { x1: box.left, y1: Y(-4), x2: box.left + box.width, y2: Y(-4), class: "tolerance" }));
    svg.append(element("polyline", { points: points.map(([n, f]) => `${X(n)},${Y(Math.log10(f))}`).join(" "), class: "series" }));
    for (const [n, f] of points)
        svg.append(element("circle", { cx: X(n), cy: Y(Math.log10(f)), r: 2.5, class: "dot" }));
    return svg;
}

function superscript(n) {
    const digits = "⁰¹²³⁴⁵⁶⁷⁸⁹";
    return (n < 0 ? "⁻" : "") + String(Math.abs(n)).split("").map((d) => digits[Number(d)]).join("");
}

// φMn and Mn against As, the strain classes shaded, As, As,req and the beam limit upright, Mu
// level.
export function designChart(chart, texts, label) {
    const svg = svgRoot(640, 340, label);
    const box = { left: 64, top: 28, width: 556, height: 256 };
    const points = chart.points;
    if (points.length === 0)
        return svg;
    const top = Math.max(...points.map((p) => p.Mn), chart.Mu ?? 0) * 1.08 || 1;
    const X = (As) => box.left + (As / chart.AsEnd) * box.width;
    const Y = (M) => box.top + box.height - (M / top) * box.height;
    // The bands of the classes.
    const bands = [];
    if (chart.AsTension !== null)
        bands.push([0, chart.AsTension, "band-tension", texts.tensionControlled]);
    if (chart.AsTension !== null && chart.AsCompression !== null)
        bands.push([chart.AsTension, chart.AsCompression, "band-transition", texts.transition]);
    if (chart.AsCompression !== null)
        bands.push([chart.AsCompression, chart.AsEnd, "band-compression", texts.compressionControlled]);
    for (const [from, to, name, text] of bands) {
        svg.append(element("rect", { x: X(from), y: box.top, width: Math.max(X(to) - X(from), 0), height: box.height, class: name }));
        svg.append(element("text", { x: (X(from) + X(to)) / 2, y: box.top - 8, "text-anchor": "middle", class: "tick" }, text));
    }
    chartFrame(svg, box, ticks(0, chart.AsEnd, 6), ticks(0, top, 5), X, Y, (t) => String(t), (t) => String(t));
    const line = (key, name) => svg.append(element("polyline", {
        points: points.map((p) => `${X(p.As)},${Y(p[key])}`).join(" "), class: name,
    }));
    line("Mn", "series-mn");
    line("phiMn", "series");
    const upright = (As, name, text) => {
        if (As === null || !Number.isFinite(As) || As > chart.AsEnd)
            return;
        svg.append(element("line", { x1: X(As), y1: box.top, x2: X(As), y2: box.top + box.height, class: name }));
        svg.append(element("text", { x: X(As) + 3, y: box.top + 12, class: "tick" }, text));
    };
    upright(chart.As, "mark-as", "As");
    upright(chart.AsRequired, "mark-req", "As,req");
    upright(chart.AsLimit, "mark-limit", "limit");
    if (chart.Mu !== null) {
        svg.append(element("line", { x1: box.left, y1: Y(chart.Mu), x2: box.left + box.width, y2: Y(chart.Mu), class: "mark-mu" }));
        svg.append(element("text", { x: box.left + box.width - 4, y: Y(chart.Mu) - 4, "text-anchor": "end", class: "tick" }, "Mu"));
    }
    svg.append(element("text", { x: box.left + 6, y: box.top + box.height - 8, class: "legend" }, "— φMn   ⋯ Mn"));
    return svg;
}
