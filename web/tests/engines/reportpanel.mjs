// The report beside the terminal (the chart, the copy button), read the same
// way in every engine and checked against the native transcripts. Each reader
// answers null where the page does not have the feature, so that its test can
// say so and skip.
import { readFileSync } from "node:fs";
import { until } from "./terminal.mjs";

// The chart's lines, in the order they are drawn, each with its accessible
// name and its vertices in the page's pixels: null when the page has no
// chart (an SVG with a name outside the terminal).
export const chartlines = (driver) =>
    driver.evaluate(() => {
        const name = (element) => element.getAttribute("aria-label") ?? element.querySelector(":scope > title")?.textContent ?? null;
        const chart = [...document.querySelectorAll("svg")].find((svg) => !svg.closest("#terminale") && name(svg));
        if (!chart) {
            return null;
        }
        // A path's vertices, for the commands a chart of straight lines uses.
        const pathvertices = (d) => {
            const tokens = d.match(/[a-zA-Z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?/g) ?? [];
            const points = [];
            let x = 0;
            let y = 0;
            let command = "M";
            for (let i = 0; i < tokens.length; ) {
                if (/[a-zA-Z]/.test(tokens[i])) {
                    command = tokens[i++];
                    continue;
                }
                const relative = command === command.toLowerCase();
                const take = () => Number(tokens[i++]);
                switch (command.toUpperCase()) {
                    case "M":
                    case "L": {
                        const [dx, dy] = [take(), take()];
                        [x, y] = relative ? [x + dx, y + dy] : [dx, dy];
                        break;
                    }
                    case "H":
                        x = relative ? x + take() : take();
                        break;
                    case "V":
                        y = relative ? y + take() : take();
                        break;
                    default:
                        throw new Error(`the chart's line uses "${command}"`);
                }
                points.push([x, y]);
            }
            return points;
        };
        const vertices = (element) => {
            const local =
                element.tagName === "path"
                    ? pathvertices(element.getAttribute("d") ?? "")
                    : element.tagName === "line"
                      ? [[element.x1.baseVal.value, element.y1.baseVal.value], [element.x2.baseVal.value, element.y2.baseVal.value]]
                      : [...element.points].map((point) => [point.x, point.y]);
            const m = element.getScreenCTM();
            return local.map(([x, y]) => [m.a * x + m.c * y + m.e, m.b * x + m.d * y + m.f]);
        };
        return [...chart.querySelectorAll("path, polyline, line")]
            .filter((element) => name(element))
            .map((element) => ({ name: name(element), points: vertices(element) }));
    });

// The table of a native case's first report: its column labels, and for
// each row the rpm and each column's speed as printed, with half a unit of
// its last digit (the printed figure may be that far from the drawn one).
export function reporttable(name) {
    const output = expectedlines(name);
    const header = output.findIndex((line) => /^ +Prima /.test(line));
    const rows = [];
    for (const line of output.slice(header + 1)) {
        const row = /^ *(\d+):(.*)$/.exec(line);
        if (row) {
            const printed = row[2].trim().split(/ +/);
            rows.push({
                rpm: Number(row[1]),
                speeds: printed.map(Number),
                halfunits: printed.map(halfunit),
            });
        }
        if (row && row[1] === "12000") {
            break;
        }
    }
    return { labels: output[header].trim().split(/ {2,}/), rows };
}

// Half a unit of a printed figure's last digit. The table prints three
// significant digits at least and drops trailing zeros ("44" for 44.0), so
// the unit is the smaller of the third significant digit's and the last
// printed decimal's.
function halfunit(figure) {
    const value = Math.abs(Number(figure));
    const decimals = /^[^e]*\.(\d+)/i.exec(figure)?.[1].length ?? 0;
    const last = /e/i.test(figure) ? Infinity : 10 ** -decimals;
    const third = value > 0 ? 10 ** (Math.floor(Math.log10(value)) - 2) : last;
    return 0.5 * Math.min(third, last);
}

// Least squares fit of ys against xs: y = a + b x.
function linearfit(xs, ys) {
    const n = xs.length;
    const mx = xs.reduce((sum, x) => sum + x, 0) / n;
    const my = ys.reduce((sum, y) => sum + y, 0) / n;
    let sxy = 0;
    let sxx = 0;
    xs.forEach((x, i) => {
        sxy += (x - mx) * (ys[i] - my);
        sxx += (x - mx) ** 2;
    });
    const b = sxy / sxx;
    return { a: my - b * mx, b };
}

// How far, in pixels, the chart's lines stray from straight axes through the
// table: rpm across to the right, km/h up, each linear. Whatever the axes'
// ends, every vertex of every line must sit on the same two scales; a
// printed speed may be half a unit of its last digit off the drawn one.
export function chartstray(lines, table) {
    const xs = [];
    const ys = [];
    const rpms = [];
    const speeds = [];
    const slack = [];
    lines.forEach((line, column) => {
        line.points.forEach(([x, y], row) => {
            xs.push(x);
            ys.push(y);
            rpms.push(table.rows[row].rpm);
            speeds.push(table.rows[row].speeds[column]);
            slack.push(table.rows[row].halfunits[column]);
        });
    });
    const across = linearfit(rpms, xs);
    const up = linearfit(speeds, ys);
    if (!(across.b > 0 && up.b < 0)) {
        return { across: across.b, up: up.b, stray: Infinity };
    }
    let stray = 0;
    xs.forEach((x, i) => {
        stray = Math.max(stray, Math.abs(across.a + across.b * rpms[i] - x));
        stray = Math.max(stray, Math.abs(up.a + up.b * speeds[i] - ys[i]) - Math.abs(up.b) * slack[i]);
    });
    return { across: across.b, up: up.b, stray };
}

// Presses the "Copia prospetto" button as a rider would and answers the text
// it handed to the clipboard, and the error, if any, with which the engine
// refused it; null when there is no such button.
export async function copiedtext(driver) {
    const ready = await driver.evaluate(() => {
        const button = [...document.querySelectorAll("button")].find((element) => element.textContent.trim() === "Copia prospetto");
        if (!button) {
            return null;
        }
        button.setAttribute("data-zefrotest", "copia");
        window.zefrocopied = { text: null, error: null, settled: false };
        const clipboard = navigator.clipboard;
        const write = clipboard.writeText.bind(clipboard);
        clipboard.writeText = (text) => {
            window.zefrocopied.text = text;
            return write(text).then(
                () => (window.zefrocopied.settled = true),
                (error) => {
                    Object.assign(window.zefrocopied, { error: String(error), settled: true });
                    throw error;
                }
            );
        };
        return !button.disabled;
    });
    if (ready === null) {
        return null;
    }
    if (!ready) {
        throw new Error("the copy button is disabled after a report");
    }
    await driver.click('[data-zefrotest="copia"]');
    await until(driver, "nothing reaches the clipboard", () => driver.evaluate(() => window.zefrocopied.settled), 5000);
    return driver.evaluate(() => ({ text: window.zefrocopied.text, error: window.zefrocopied.error }));
}

// The first report of a native case as the program printed it, each line
// with its own spaces: from the primary to the table's last row.
export function reportlines(name) {
    const output = expectedlines(name);
    const first = output.findIndex((line) => line.startsWith("Hai scelto la primaria"));
    const last = output.findIndex((line, index) => index > first && line.startsWith(" 12000:"));
    return output.slice(first, last + 1);
}

// A native case's whole output, each line with its own spaces.
function expectedlines(name) {
    return readFileSync(new URL(`../../../tests/e2e/cases/${name}/expected`, import.meta.url), "latin1").split("\n");
}
