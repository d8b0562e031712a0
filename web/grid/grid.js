// The view of nearby primaries: a grid of pinions and bells around the last report's, each cell that primary's figure in one gear at one engine speed, a tap away from its own report. Everything it shows is drawn from the grid's state (gridstate.js); what the rider does goes to that state.
import { cellat, drawtable, makeview, refigure } from "./gridtable.js";
import { nearestcells, targetspeed } from "./gridtarget.js";
import { runprimary } from "./gridtap.js";
import { primarypass } from "./gridsetup.js";

const said = {
    none: "Nessun prospetto ancora: la griglia delle primarie vicine si riempie dopo il primo.",
    working: "Calcolo delle primarie vicine…",
    ready: "Tocca una primaria per il suo prospetto.",
    failed: "Il calcolo delle primarie vicine non è riuscito.",
    busy: "Il programma aspetta un'altra risposta: rispondi, poi tocca di nuovo la primaria.",
    sent: "Prospetto chiesto al programma.",
};

export class Grid {
    // `state`: the grid's state, which this view draws; `runs`: the page's
    // runs, where a tapped primary goes.
    constructor(doc, state, runs) {
        this.state = state;
        this.runs = runs;
        makeview(doc);
        this.table = doc.getElementById("griglia");
        this.scroller = doc.getElementById("grigliascorre");
        this.gear = doc.getElementById("grigliamarcia");
        this.rpm = doc.getElementById("grigliagiri");
        this.target = doc.getElementById("grigliaobiettivo");
        this.status = doc.getElementById("grigliastato");
        this.nearest = doc.getElementById("grigliavicine");
        this.drawn = null; // the key of the grid the table's rows and columns were made for
        this.shown = false; // the view was shown at the last drawing
        this.listen();
        state.listen((what) => this.draw(what));
        this.draw();
    }

    listen() {
        const choose = () => this.state.choose(this.gear.selectedIndex, this.rpm.value);
        this.gear.addEventListener("change", choose);
        this.rpm.addEventListener("change", choose);
        this.target.addEventListener("input", () => this.state.settarget(this.target.value));
        this.table.addEventListener("click", (event) => this.pick(event.target.closest("td[data-riga]")));
        this.table.addEventListener("keydown", (event) => this.onkey(event));
    }

    // The status is a live region: the same words written again would be
    // announced again.
    say(what) {
        if (this.status.textContent !== said[what]) {
            this.status.textContent = said[what];
        }
        this.status.dataset.stato = what;
    }

    // The view as the state now is, after the change `what` (gridstate.js).
    // A grid under way leaves the last one in view; none, or one that failed,
    // leaves an empty table. Only shown or hidden, a grid drawn stays as it
    // is: a tap on the view lays it out, and draws nothing.
    draw(what) {
        const { grid, status, open } = this.state;
        this.say(status);
        if (this.target.value !== this.state.target) {
            this.target.value = this.state.target;
        }
        if (status === "none" || status === "failed") {
            this.clear();
        } else if (grid !== null && !grid.failed && !(what === "view" && this.drawn === grid.key)) {
            this.drawgrid(grid);
        }
        if (open && !this.shown) {
            this.ownintoview();
        }
        this.shown = open;
    }

    clear() {
        this.drawn = null;
        this.table.replaceChildren();
        this.nearest.textContent = "";
        fill(this.gear, [], "");
        fill(this.rpm, [], "");
    }

    // The figures of the gear and engine speed chosen, as the program printed them.
    drawgrid(grid) {
        fill(this.gear, grid.gears, grid.gears[grid.gear]);
        fill(this.rpm, grid.rpms.map(String), String(grid.rpm));
        // Nearness is judged on the figures as printed, which the rider compares.
        const cells = grid.cells.flatMap((row, r) => row.map((printed, c) => ({ key: `${r},${c}`, r, c, kmh: Number(printed) })));
        const typed = this.state.target;
        const target = targetspeed(typed);
        const near = nearestcells(cells, target);
        const figures = { figure: (r, c) => grid.cells[r][c], near: new Set(near.map(({ key }) => key)) };
        if (this.drawn === grid.key) {
            refigure(this.table, figures);
        } else {
            drawtable(this.table, { pinions: grid.pinions, bells: grid.bells, own: grid.own, ...figures });
            this.focusable(cellat(this.table, grid.own.row, grid.own.column));
            this.drawn = grid.key;
            this.shown = false;
        }
        this.nearest.textContent = target === null ? "" : nearwords(near, grid, typed.trim());
    }

    // The report's own cell in the middle of the scrolling box, headers aside.
    ownintoview() {
        const cell = this.table.querySelector('td[aria-current="true"]');
        if (cell === null || this.scroller.clientWidth === 0) {
            return;
        }
        this.scroller.scrollLeft = cell.offsetLeft - (this.scroller.clientWidth - cell.offsetWidth) / 2;
        this.scroller.scrollTop = cell.offsetTop - (this.scroller.clientHeight - cell.offsetHeight) / 2;
    }

    // One cell takes the Tab key at a time; the arrows move between them.
    focusable(cell) {
        for (const other of this.table.querySelectorAll('td[tabindex="0"]')) {
            other.tabIndex = -1;
        }
        if (cell !== null) {
            cell.tabIndex = 0;
        }
    }

    onkey(event) {
        const cell = event.target.closest("td[data-riga]");
        if (cell === null) {
            return;
        }
        if (event.key === "Enter" || event.key === " ") {
            event.preventDefault();
            this.pick(cell);
            return;
        }
        const [dr, dc] = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] }[event.key] ?? [0, 0];
        const next = cellat(this.table, Number(cell.dataset.riga) + dr, Number(cell.dataset.colonna) + dc);
        if ((dr !== 0 || dc !== 0) && next !== null) {
            event.preventDefault();
            this.focusable(next);
            next.focus();
        }
    }

    // A cell tapped, or Enter on it: that primary's pass in the page's run.
    pick(cell) {
        const grid = this.state.grid;
        if (cell === null || grid === null || grid.failed) {
            return;
        }
        const answers = primarypass(grid, Number(cell.dataset.riga), Number(cell.dataset.colonna));
        this.state.tapped(runprimary(this.runs, grid.again, answers) === "busy" ? "busy" : "sent");
    }
}

// A select's options made `texts`, `chosen` selected.
function fill(select, texts, chosen) {
    const same = select.options.length === texts.length && texts.every((text, index) => select.options[index].text === text);
    if (!same) {
        select.replaceChildren(...texts.map((text) => new Option(text, text)));
    }
    if (select.value !== chosen) {
        select.value = chosen;
    }
}

// The nearest cells in words: "Più vicine a 90 km/h: 14.5/50 89.9 km/h, …".
function nearwords(near, grid, typed) {
    const named = near.map(({ r, c }) => `${grid.pinions[r]}/${grid.bells[c]} ${grid.cells[r][c]} km/h`);
    return `Più vicine a ${typed} km/h: ${named.join(", ")}.`;
}
