// The page's boxes: the eight inputs and what a box reads. default.txt and the number text the
// page writes are the module's (readInputFile, inputFileText, numberText), by the desktop's
// rules.

// The names the address and the module's requests carry the eight inputs by, in the order of
// the boxes and of default.txt; their symbols, meanings and units are the report's.
export const kInputs = ["b", "h", "dp", "Asp", "d", "As", "fy", "fc"].map((param) => ({ param }));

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
