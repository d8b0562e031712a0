// The grid's scrolling box fitted to whole figures: every column as wide as the widest, every row as tall as the tallest, the box as wide and as tall as the whole columns and rows that fit beside the pinions and below the bells, which stay in view, and its scroll snapping to them (grid.css). Scrolled anywhere, a figure is seen whole or not at all.

export class GridFit {
    constructor(scroller, table) {
        this.scroller = scroller;
        this.table = table;
        this.size = null; // the table's cells and the box's room, once fitted: see fit()
    }

    // Sizes the table's cells and the box afresh, as the window, the figures
    // or what stands around the box have changed, keeping the first column
    // and row in view where they were.
    fit() {
        const { scroller, table } = this;
        const first = this.size && this.first();
        const columns = table.querySelectorAll("thead th").length;
        const rows = table.querySelectorAll("tbody tr").length;
        for (const property of ["--colonna", "--riga", "--pignone"]) {
            table.style.removeProperty(property);
        }
        scroller.style.removeProperty("width");
        scroller.style.removeProperty("height");
        if (columns === 0 || rows === 0) {
            this.size = null;
            return;
        }
        // The cells as their figures lay them out, then all as the largest,
        // in whole pixels: a scroll to a column's start is then a whole one.
        const width = Math.ceil(Math.max(...[...table.querySelectorAll("thead th")].map((cell) => cell.getBoundingClientRect().width)));
        const height = Math.ceil(Math.max(...[...table.querySelectorAll("tbody tr")].map((row) => row.getBoundingClientRect().height)));
        const pinion = Math.ceil(table.querySelector("thead tr > :first-child").getBoundingClientRect().width);
        table.style.setProperty("--colonna", `${width}px`);
        table.style.setProperty("--riga", `${height}px`);
        table.style.setProperty("--pignone", `${pinion}px`);
        const head = table.querySelector("thead").getBoundingClientRect().height;
        scroller.style.scrollPaddingLeft = `${pinion}px`;
        scroller.style.scrollPaddingTop = `${head}px`;
        // The room the page leaves the box, its scrollbars aside, and the
        // whole columns and rows that fit in it beside and below the headers.
        const room = scroller.getBoundingClientRect();
        const across = fitting(room.width - (scroller.offsetWidth - scroller.clientWidth) - pinion, width, columns);
        const down = fitting(room.height - (scroller.offsetHeight - scroller.clientHeight) - head, height, rows);
        this.size = { width, height, pinion, head, across, down, columns, rows };
        // A scrollbar that comes or goes with the new size changes the room
        // inside: the box is sized again until the inside holds just them.
        for (let step = 0; step < 3; ++step) {
            const inside = { width: pinion + across * width, height: head + down * height };
            const wanted = {
                width: across < columns ? inside.width + scroller.offsetWidth - scroller.clientWidth : null,
                height: down < rows ? inside.height + scroller.offsetHeight - scroller.clientHeight : null,
            };
            for (const side of ["width", "height"]) {
                if (wanted[side] === null) {
                    scroller.style.removeProperty(side);
                } else {
                    scroller.style.setProperty(side, `${wanted[side]}px`);
                }
            }
            if ((across === columns || scroller.clientWidth === inside.width) && (down === rows || scroller.clientHeight === inside.height)) {
                break;
            }
        }
        if (first !== null) {
            this.scrollto(first.column, first.row);
        }
    }

    // The column and row first in view beside and below the headers.
    first() {
        const { width, height } = this.size;
        return { column: Math.round(this.scroller.scrollLeft / width), row: Math.round(this.scroller.scrollTop / height) };
    }

    // Where the cell at `row`, `column` is among those in view, counted from
    // the first: { across, down }; null before the box is fitted.
    spot(row, column) {
        if (this.size === null) {
            return null;
        }
        const first = this.first();
        return { across: column - first.column, down: row - first.row };
    }

    // The cell at `row`, `column` brought into view at `spot` among those in
    // view, as near as the table's ends let it; in the middle by default.
    place(row, column, spot = null) {
        if (this.size === null) {
            return;
        }
        const { across, down, columns, rows } = this.size;
        const at = spot ?? { across: Math.floor((across - 1) / 2), down: Math.floor((down - 1) / 2) };
        this.scrollto(within(column - at.across, columns - across), within(row - at.down, rows - down));
    }

    scrollto(column, row) {
        const { width, height } = this.size;
        this.scroller.scrollTo({ left: column * width, top: row * height, behavior: "instant" });
    }
}

// How many of `count` things of `size` fit in `room`: one at least.
function fitting(room, size, count) {
    return Math.max(1, Math.min(count, Math.floor((room + 0.5) / size)));
}

// `index` kept between 0 and `last`.
function within(index, last) {
    return Math.max(0, Math.min(index, last));
}
