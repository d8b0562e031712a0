// Contrast as WCAG 2 reckons it, from colours as a stylesheet or a canvas writes them: #rrggbb, rgb() and rgba() (an alpha laid over what is behind).

// [r, g, b, a] of "#rrggbb", "rgb(r, g, b)" or "rgba(r, g, b, a)", 0–255 and an alpha 0–1.
export function channels(colour) {
    const hex = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(colour);
    if (hex !== null) {
        return [...hex.slice(1).map((part) => Number.parseInt(part, 16)), 1];
    }
    const functional = /^rgba?\(([^)]*)\)$/.exec(colour.trim());
    if (functional === null) {
        throw new Error(`a colour this reader does not take: ${colour}`);
    }
    const parts = functional[1].split(/[\s,/]+/).filter(Boolean).map(Number);
    return [parts[0], parts[1], parts[2], parts[3] ?? 1];
}

// `colour` laid over the opaque `behind`, at its own alpha times `opacity`.
export function over(colour, behind, opacity = 1) {
    const [r, g, b, a] = channels(colour);
    const under = channels(behind);
    const share = a * opacity;
    return `rgb(${[r, g, b].map((value, i) => Math.round(value * share + under[i] * (1 - share))).join(", ")})`;
}

function luminance(colour) {
    const linear = channels(colour)
        .slice(0, 3)
        .map((value) => value / 255)
        .map((c) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4));
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

// From 1 (the same) to 21 (black on white), whichever is lighter.
export function contrast(one, other) {
    const [light, dark] = [luminance(one), luminance(other)].sort((p, q) => q - p);
    return (light + 0.05) / (dark + 0.05);
}
