// Functions that run in the page and measure what a phone's rider sees of the log: how the column blocks fill its width, where the newest line, the field and the last table lie, where a line's characters are; the view a tap on the bar above shows.
import { until } from "./logreader.mjs";

// Which of the two views a narrow window takes turns with is shown: the
// log's ("terminale") and the chart's ("grafico").
export function pageviews() {
    const shown = (id) => document.getElementById(id).getBoundingClientRect().width > 0;
    return { terminale: shown("terminale"), grafico: shown("grafico") };
}

// Taps the bar's button for `view` ("terminale" or "grafico") and answers the
// views once it shows: the tap's click comes in a task after the touch.
export async function tapview(page, view) {
    await page.tap(view === "grafico" ? "#vistagrafico" : "#vistaterminale");
    return until(page.driver, `the ${view} view to show`, async () => {
        const views = await page.evaluate(pageviews);
        return views[view] && views;
    });
}

// Each block of column lines: its text size, the rendered width of its widest
// line (from its first character's left edge to its last one's right edge,
// blanks included) and the room the log gives it.
export function pagecolumnblocks() {
    const log = document.getElementById("registro");
    const style = getComputedStyle(log);
    const room = log.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const range = document.createRange();
    const width = (line) => {
        const rects = [];
        const walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            for (let i = 0; i < node.data.length; ++i) {
                if (node.data[i] !== "\n") {
                    range.setStart(node, i);
                    range.setEnd(node, i + 1);
                    rects.push(range.getBoundingClientRect());
                }
            }
        }
        return rects.length === 0 ? 0 : rects.at(-1).right - rects[0].left;
    };
    return Array.from(log.querySelectorAll(".colonne"), (block) => ({
        first: block.querySelector(".riga").textContent.trimEnd(),
        size: parseFloat(getComputedStyle(block).fontSize),
        widest: Math.max(...Array.from(block.querySelectorAll(".riga"), width)),
        room,
    }));
}

// Where the log's newest line, the log and the answer field lie in the
// window, how much of the window the rider can see (the visual viewport,
// above a phone's keyboard), and how far the log is scrolled.
export function pageplaces() {
    const log = document.getElementById("registro");
    const rows = log.querySelectorAll(".riga");
    const box = (element) => {
        const { top, bottom } = element.getBoundingClientRect();
        return { top, bottom };
    };
    return {
        newest: box(rows[rows.length - 1]),
        log: box(log),
        field: box(document.getElementById("risposta")),
        visible: window.visualViewport.height,
        scrolltop: log.scrollTop,
        scrollend: log.scrollHeight - log.clientHeight,
    };
}

// Where a drag that selects the characters `from` to `to` (inclusive) of the
// first log line that contains `needle` starts and ends: just inside the
// first one's left edge and the last one's right edge. The line is scrolled
// into view first.
export function pagecharspots(needle, from, to) {
    const line = Array.from(document.querySelectorAll("#registro .riga")).find((row) => row.textContent.includes(needle));
    line.scrollIntoView({ block: "center" });
    const walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
    const node = walker.nextNode();
    const range = document.createRange();
    const rect = (i) => {
        range.setStart(node, i);
        range.setEnd(node, i + 1);
        return range.getBoundingClientRect();
    };
    const first = rect(from);
    const last = rect(to);
    return { from: { x: first.left + 1, y: (first.top + first.bottom) / 2 }, to: { x: last.right - 1, y: (last.top + last.bottom) / 2 } };
}

// The last report's table and the line after it (the question the program
// waits at) against the window and the log: the top and bottom of its header,
// of each of its rows and of that line; the log's box, the height the rider
// can see (the visual viewport), and how far the log is from its end.
export function pagetableview() {
    const log = document.getElementById("registro");
    const lines = Array.from(log.querySelectorAll(".riga"));
    const header = lines.findLastIndex((line) => /^ {3,}Prima /.test(line.textContent));
    const box = (element) => {
        const { top, bottom } = element.getBoundingClientRect();
        return { top, bottom };
    };
    return {
        header: header < 0 ? null : box(lines[header]),
        rows: lines
            .slice(header + 1)
            .filter((line) => /^[ \d]{5}\d: /.test(line.textContent))
            .map(box),
        last: { text: lines.at(-1).textContent, ...box(lines.at(-1)) },
        log: box(log),
        visible: window.visualViewport.height,
        fromend: log.scrollHeight - log.clientHeight - log.scrollTop,
    };
}
