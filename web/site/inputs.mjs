// The number text of the page's boxes, of its address and of default.txt.

// The eight inputs in the order of the boxes and of default.txt, with the names the address
// carries them by.
export const kInputs = [
    { symbol: "b", param: "b", unit: "mm" },
    { symbol: "h", param: "h", unit: "mm" },
    { symbol: "d'", param: "dp", unit: "mm" },
    { symbol: "A's", param: "Asp", unit: "mm2" },
    { symbol: "d", param: "d", unit: "mm" },
    { symbol: "As", param: "As", unit: "mm2" },
    { symbol: "fy", param: "fy", unit: "MPa" },
    { symbol: "fc", param: "fc", unit: "MPa" },
];

// The worked section the desktop opens with at its first start.
export const kWorkedSection = [400, 600, 60, 226, 520, 942, 400, 25];

// A box's text as one number: a sign, digits with one decimal mark (a period or a comma, the
// page being no stored file) and an exponent, blanks around it. Anything else is refused with
// the key of its reason in the page's texts, never read as something else.
export function parseBox(text) {
    const trimmed = text.trim();
    if (trimmed === "")
        return { error: "empty" };
    const match = /^[+-]?(?:\d+(?:[.,]\d*)?|[.,]\d+)(?:[eE][+-]?\d+)?$/.exec(trimmed);
    if (match) {
        const value = Number(trimmed.replace(",", "."));
        const mantissa = trimmed.split(/[eE]/)[0];
        // A number beyond the doubles, or one that would read as 0 from digits that are not.
        if (Number.isFinite(value) && (value !== 0 || !/[1-9]/.test(mantissa)))
            return { value };
        return { error: "notANumber" };
    }
    if (/^[+-]?[\d.,]+$/.test(trimmed) && trimmed.includes(".") && trimmed.includes(","))
        return { error: "grouping" };
    if (/^[+-]?[\d.,]+(?:[eE][+-]?\d+)?\s*\p{L}/u.test(trimmed))
        return { error: "withUnit" };
    return { error: "notANumber" };
}

// A value as the desktop writes it in default.txt: the shortest text that reads back exactly,
// plain, in exponent form only from 1e16 up and below 1e-5 ("1e-06", "2e+16").
export function numberText(value) {
    const magnitude = Math.abs(value);
    if (magnitude === 0)
        return "0";
    if (magnitude >= 1e-5 && magnitude < 1e16)
        return String(value);
    return value.toExponential().replace(/e([+-])(\d)$/, "e$10$2");
}

// default.txt as the desktop writes it: b,h,d',A's,d,As and fy,fc, each line ending in CR LF.
export function inputFileText(values) {
    const line = (part) => part.map(numberText).join(",") + "\r\n";
    return line(values.slice(0, 6)) + line(values.slice(6, 8));
}

// The most of a file that is read, as the desktop reads it.
export const kReadLimit = 1 << 20;

// The desktop's leading-number parse of a field: blanks, a sign, digits with a fraction after
// a period and an exponent, whatever follows ignored; 0 for a field with no number, or with
// one beyond the doubles.
export function leadingNumber(field) {
    const match = /^[ \t]*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)/.exec(field);
    if (!match)
        return 0;
    const value = Number(match[1]);
    return Number.isFinite(value) ? value : 0;
}

// The text of a file's bytes: decoded from UTF-8 or UTF-16 where a byte-order mark says so,
// else byte for byte.
function decoded(bytes) {
    if (bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf)
        return new TextDecoder("utf-8").decode(bytes.subarray(3));
    if (bytes[0] === 0xff && bytes[1] === 0xfe)
        return new TextDecoder("utf-16le").decode(bytes.subarray(2));
    if (bytes[0] === 0xfe && bytes[1] === 0xff)
        return new TextDecoder("utf-16be").decode(bytes.subarray(2));
    return new TextDecoder("latin1").decode(bytes);
}

// Reads the eight inputs of default.txt's bytes by the desktop's rules: a comma or a line end
// ends a field, a blank line none, the first eight fields are the inputs and nothing after
// them is read; only the first kReadLimit bytes, a field cut there not whole. Gives
// {values} or {error, valuesRead} with error "empty" or "short".
export function readInputFile(allBytes) {
    const cutShort = allBytes.length > kReadLimit;
    const text = decoded(allBytes.subarray(0, kReadLimit));
    if (allBytes.length === 0)
        return { error: "empty", valuesRead: 0 };
    const values = [];
    let start = 0;
    let afterComma = false;
    for (let at = 0; at < text.length && values.length < 8; ++at) {
        const ch = text[at];
        if (ch === ",") {
            values.push(leadingNumber(text.slice(start, at)));
            start = at + 1;
            afterComma = true;
        } else if (ch === "\r" || ch === "\n") {
            if (at > start || afterComma)
                values.push(leadingNumber(text.slice(start, at)));
            afterComma = false;
            start = at + 1;
        }
    }
    if (values.length < 8 && !cutShort && (start < text.length || afterComma))
        values.push(leadingNumber(text.slice(start)));
    if (values.length < 8)
        return { error: "short", valuesRead: values.length };
    return { values: values.slice(0, 8) };
}
