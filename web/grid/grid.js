// The view of nearby primaries: a grid of pinions and bells around the last report's, each cell that primary's figure in one gear at one engine speed, a tap away from its own report. Everything it shows is drawn from the grid's state (gridstate.js); what the rider does goes to that state.
import { cellat, drawtable, makeview, refigure } from "./gridtable.js";
import { GridFit } from "./gridfit.js";
import { GridPaper } from "./gridpaper.js";
import { nearestcells, targetspeed } from "./gridtarget.js";
import { runprimary } from "./gridtap.js";
import { primarypass } from "./gridsetup.js";

// What the grid says in each state (gridstate.js); a tap's words name its primary.
const said = {
    none: () => "Nessun prospetto ancora: la griglia delle primarie vicine si riempie dopo il primo.",
    working: () => "Calcolo delle primarie vicine…",
    ready: (made) => (made === null ? "Tocca una primaria per il suo prospetto." : `Fatto il prospetto della primaria ${made.pinion}/${made.bell}, in Programma.`),
    failed: () => "Il calcolo delle primarie vicine non è riuscito.",
    busy: (tap) => `Il programma aspetta un'altra risposta: rispondi, poi tocca di nuovo la primaria ${tap.pinion}/${tap.bell}.`,
    sent: (tap) => `Calcolo il prospetto della primaria ${tap.pinion}/${tap.bell}…`,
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
        this.fitted = new GridFit(this.scroller, this.table);
        this.paper = new GridPaper(doc);
        this.drawn = null; // the key of the grid the table's rows and columns were made for
        this.shown = false; // the view was shown at the last drawing
        this.placed = false; // the table drawn last has been scrolled to its own cell
        this.anchor = null; // the cell last tapped: its teeth, and its place among the cells in view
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
        // Whether the rider moves through the grid with keys or a pointer:
        // grid.css rings the focused cell for the keys.
        this.table.addEventListener("keydown", () => this.table.toggleAttribute("data-tastiera", true));
        this.table.addEventListener("pointerdown", () => this.table.removeAttribute("data-tastiera"));
        // A new size of the view, the window's, fits the box to it again.
        new ResizeObserver(() => this.fitted.fit()).observe(this.scroller.parentElement);
    }

    // The status is a live region: the same words written again would be
    // announced again.
    say(what) {
        const words = said[what](what === "ready" ? this.state.made : this.state.tap);
        if (this.status.textContent !== words) {
            this.status.textContent = words;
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
        let drew = false;
        if (status === "none" || status === "failed") {
            this.clear();
        } else if (grid !== null && !grid.failed && !(what === "view" && this.drawn === grid.key)) {
            this.drawgrid(grid);
            drew = true;
        }
        // New figures, or words around the box taking more or fewer lines:
        // the box is fitted again, in view or laid out ahead out of sight.
        if (drew || open) {
            this.fitted.fit();
        }
        if (open && (!this.shown || !this.placed)) {
            this.ownintoview(grid);
        }
        this.shown = open;
    }

    clear() {
        this.drawn = null;
        this.table.replaceChildren();
        this.nearest.textContent = "";
        this.paper.clear();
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
            // The cell that had the keyboard (the one tapped, most often) keeps
            // it, as the primary it held, or else the report's own cell takes it.
            const focused = this.table.contains(this.table.ownerDocument.activeElement) ? this.table.ownerDocument.activeElement : null;
            drawtable(this.table, { pinions: grid.pinions, bells: grid.bells, own: grid.own, ...figures });
            const own = cellat(this.table, grid.own.row, grid.own.column);
            const kept = focused?.dataset.pignone === undefined ? null : this.table.querySelector(`td[data-pignone="${focused.dataset.pignone}"][data-campana="${focused.dataset.campana}"]`);
            this.focusable(kept ?? own);
            if (focused !== null) {
                (kept ?? own).focus({ preventScroll: true });
            }
            this.drawn = grid.key;
            this.placed = false;
        }
        this.nearest.textContent = target === null ? "" : nearwords(near, grid, typed.trim());
        this.paper.draw(grid, figures.near, this.nearest.textContent);
    }

    // The report's own cell in the middle of the cells in view; after a tap,
    // where the tapped cell was, so that the primary under the finger stays
    // there, now the report's own.
    ownintoview(grid) {
        const own = grid?.own;
        if (this.drawn === null || own === undefined) {
            return;
        }
        const anchor = this.anchor;
        const tapped = anchor !== null && this.shown && anchor.pinion === grid.pinions[own.row] && anchor.bell === grid.bells[own.column];
        this.fitted.place(own.row, own.column, tapped ? anchor.spot : null);
        this.anchor = null;
        this.placed = true;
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
        const row = Number(cell.dataset.riga);
        const column = Number(cell.dataset.colonna);
        const answers = primarypass(grid, row, column);
        const teeth = { pinion: grid.pinions[row], bell: grid.bells[column] };
        // Where the cell is in view, before the run it starts, if it is a
        // new one, clears the grid.
        const spot = this.fitted.spot(row, column);
        const outcome = runprimary(this.runs, grid.again, answers) === "busy" ? "busy" : "sent";
        if (outcome === "sent") {
            this.anchor = { ...teeth, spot };
            cell.toggleAttribute("data-scelta", true);
        }
        this.state.tapped(outcome, { ...teeth, answers });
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
