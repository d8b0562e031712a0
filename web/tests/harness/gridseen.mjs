// What a rider sees of the grid of nearby primaries: each figure's glyphs held against the part of the scrolling box that the sticky headers and the scrollbars leave, and against the window; the grid scrolled as a rider scrolls it.
import { until } from "./logreader.mjs";

// Runs in the page: every figure of the grid (cells and headers) as seen,
// { text, row, column, seen }: "whole", "hidden" (wholly out of view) or
// "cut", with `cut` listing the cut ones, `scroll` the box's scroll and its
// ends, `current` the own cell's place on the screen. A figure is its text's
// glyphs, not its cell: a cell's padding may lie under a header, a digit not.
export function pagegridseen() {
    const scroller = document.getElementById("grigliascorre");
    const table = document.getElementById("griglia");
    const box = scroller.getBoundingClientRect();
    // The box's inside, scrollbars and borders left out, and the window.
    const inside = {
        left: Math.max(box.left + scroller.clientLeft, 0),
        top: Math.max(box.top + scroller.clientTop, 0),
        right: Math.min(box.left + scroller.clientLeft + scroller.clientWidth, document.documentElement.clientWidth),
        bottom: Math.min(box.top + scroller.clientTop + scroller.clientHeight, document.documentElement.clientHeight),
    };
    const corner = table.querySelector("thead tr > :first-child").getBoundingClientRect();
    const head = table.querySelector("thead").getBoundingClientRect();
    const range = document.createRange();
    const glyphs = (cell) => {
        range.selectNodeContents(cell);
        return range.getBoundingClientRect();
    };
    // What of `rect` shows: the box's inside, less the header row above
    // (for what scrolls up and down) and the pinion column at the left
    // (for what scrolls sideways). Half a pixel is the engines' rounding.
    const seen = (rect, { underhead, undercolumn }) => {
        const area = { ...inside };
        if (underhead) {
            area.top = Math.max(area.top, head.bottom);
        }
        if (undercolumn) {
            area.left = Math.max(area.left, corner.right);
        }
        const slack = 0.5;
        if (rect.right <= area.left + slack || rect.left >= area.right - slack || rect.bottom <= area.top + slack || rect.top >= area.bottom - slack) {
            return "hidden";
        }
        const whole = rect.left >= area.left - slack && rect.right <= area.right + slack && rect.top >= area.top - slack && rect.bottom <= area.bottom + slack;
        return whole ? "whole" : "cut";
    };
    const figures = [];
    table.querySelectorAll("thead th").forEach((cell, column) =>
        figures.push({ text: cell.textContent, row: -1, column, seen: seen(glyphs(cell), { underhead: false, undercolumn: true }) })
    );
    table.querySelectorAll("tbody tr").forEach((line, row) => {
        line.querySelectorAll("th, td").forEach((cell, index) => {
            const header = cell.tagName === "TH";
            figures.push({ text: cell.textContent, row, column: index - 1, seen: seen(glyphs(cell), { underhead: true, undercolumn: !header }) });
        });
    });
    const own = table.querySelector('td[aria-current="true"]')?.getBoundingClientRect() ?? null;
    return {
        figures,
        cut: figures.filter(({ seen }) => seen === "cut"),
        whole: figures.filter(({ seen }) => seen === "whole").length,
        scroll: {
            left: scroller.scrollLeft,
            top: scroller.scrollTop,
            maxleft: scroller.scrollWidth - scroller.clientWidth,
            maxtop: scroller.scrollHeight - scroller.clientHeight,
        },
        current: own && { left: own.left, top: own.top, right: own.right, bottom: own.bottom },
        inside,
        page: { width: document.documentElement.scrollWidth, window: document.documentElement.clientWidth },
    };
}

export const gridseen = (driver) => driver.evaluate(pagegridseen);

// Runs in the page: the grid's box scrolled to `left`, `top` (null leaves
// one as it is, "end" is the far end) as a rider's wheel or finger leaves it,
// and answered once it rests: a box that snaps settles in a frame or more.
export function pagescrollgrid(left, top) {
    const scroller = document.getElementById("grigliascorre");
    const to = (value, most) => (value === "end" ? most : value);
    scroller.scrollTo({
        left: left === null ? scroller.scrollLeft : to(left, scroller.scrollWidth - scroller.clientWidth),
        top: top === null ? scroller.scrollTop : to(top, scroller.scrollHeight - scroller.clientHeight),
        behavior: "instant",
    });
    return new Promise((resolve) => {
        let last = null;
        let still = 0;
        const look = () => {
            const now = `${scroller.scrollLeft},${scroller.scrollTop}`;
            still = now === last ? still + 1 : 0;
            last = now;
            if (still >= 3) {
                resolve(now);
            } else {
                requestAnimationFrame(look);
            }
        };
        requestAnimationFrame(look);
    });
}

export const scrollgrid = (driver, left, top = null) => driver.evaluate(pagescrollgrid, left, top);

// Once the grid's box has been laid out around the own cell after it was
// drawn or shown: the page does so in the frame after.
export const untilgridrests = (driver) =>
    until(driver, "the grid to rest", () =>
        driver.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve(true)))))
    );
