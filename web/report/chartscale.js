// The chart's scales: the km/h axis up, the engine speeds across, the plot's rectangle, and which engine speeds carry a label.

// Speeds the axis can hold. A finite figure beyond 1e300 km/h (absurd
// tooth counts or circumferences make them) would push the round number
// above it, or the span between two such figures, past what a double holds,
// and the ticks between with it; like Infinity and NaN, it is left out.
export const drawable = (kmh) => Number.isFinite(kmh) && Math.abs(kmh) <= 1e300;

// From 0 (or below, should speeds be negative) to a round number above the
// highest speed, in steps of 1, 2 or 5 times a power of ten. Speeds too close
// to 0 for a step to tell them apart get the axis a report of none would.
export function speedaxis(reports) {
    const speeds = reports.flatMap((report) => report.rows.flatMap((row) => row.speeds.map((speed) => speed.kmh))).filter(drawable);
    const high = Math.max(0, ...speeds);
    const low = Math.min(0, ...speeds);
    if (high - low < 1e-300) {
        return { low: 0, high: 100, step: 20 };
    }
    const rough = (high - low) / 7;
    const power = 10 ** Math.floor(Math.log10(rough));
    const step = [1, 2, 5, 10].find((m) => m * power >= rough) * power;
    return {
        low: low < 0 ? -(Math.floor(-low / step) + 1) * step : 0,
        high: (Math.floor(high / step) + 1) * step,
        step,
    };
}

// A tick's round figure without the sums' stray last digits; a huge one
// with an exponent.
function ticklabel(kmh) {
    const figure = Number(kmh.toPrecision(12));
    return Math.abs(figure) >= 1e6 ? figure.toExponential() : String(figure);
}

// The speed axis with its ticks, each a figure and its label.
export function speedticks(reports) {
    const speed = speedaxis(reports);
    speed.ticks = [];
    for (let i = 0; i <= Math.round((speed.high - speed.low) / speed.step); ++i) {
        const kmh = speed.low + i * speed.step;
        speed.ticks.push({ kmh, label: ticklabel(kmh) });
    }
    return speed;
}

// The engine speeds of the reports' first and last rows; none before a report.
function rpmaxis(reports) {
    if (reports.length === 0) {
        return null;
    }
    return {
        first: Math.min(...reports.map((report) => report.rows[0].rpm)),
        last: Math.max(...reports.map((report) => report.rows.at(-1).rpm)),
    };
}

// The plot's rectangle in a chart `width` by `height`, its axes, and the
// place of a figure on each (x an engine speed across, y a speed up).
export function plotarea(width, height, reports) {
    const speed = speedticks(reports);
    const rpm = rpmaxis(reports);
    // Room for the longest speed label on the left, and on the right for
    // the lines' names, or half the last engine speed's label.
    const left = 14 + 7 * Math.max(...speed.ticks.map((tick) => tick.label.length));
    const right = Math.max(left + 40, width - (reports.length > 0 ? 96 : 24));
    const top = 16;
    const bottom = Math.max(top + 40, height - 40);
    return {
        left,
        right,
        top,
        bottom,
        speed,
        rpm,
        x: (value) => left + ((value - rpm.first) / (rpm.last - rpm.first)) * (right - left),
        y: (kmh) => bottom - ((kmh - speed.low) / (speed.high - speed.low)) * (bottom - top),
        // The engine speed at a place across, the inverse of x.
        rpmat: (x) => rpm.first + ((x - left) / (right - left)) * (rpm.last - rpm.first),
    };
}

// The engine speeds across an area, `widest` the width of the widest label:
// a grid line every 1000 rpm, and a label every 1000 rpm where the labels
// fit with a quarter of that width between neighbours, else more sparsely.
// Both ends are always labelled; a label too close to the last is left out.
export function rpmmarks(area, widest) {
    const { first, last } = area.rpm;
    const per1000 = ((area.right - area.left) * 1000) / (last - first);
    const every = [1000, 2000, 3000, 5000].find((rpm) => (per1000 * rpm) / 1000 >= 1.25 * widest) ?? last - first;
    const marks = [];
    for (let rpm = first; rpm <= last; rpm += 1000) {
        marks.push({ rpm, labelled: rpm < last && (rpm - first) % every === 0 && last - rpm >= every });
    }
    return marks;
}
