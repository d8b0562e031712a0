// The view of nearby primaries: a grid of pinions and bells around the last report's, each cell that primary's figure in one gear at one engine speed, a tap away from its own report.
import { answerto, reach, reportpass, teethsteps, toothquestions, withteeth } from "./gridsetup.js";
import { cellat, drawtable, makeview, refigure } from "./gridtable.js";
import { nearestcells, targetspeed } from "./gridtarget.js";
import { runprimary } from "./gridtap.js";
import { viewfragment } from "../link/linkformat.js";
import { cruising } from "./gridaddress.js";


const said = {
    none: "Nessun prospetto ancora: la griglia delle primarie vicine si riempie dopo il primo.",
    working: "Calcolo delle primarie vicine…",
    ready: "Tocca una primaria per il suo prospetto.",
    failed: "Il calcolo delle primarie vicine non è riuscito.",
    busy: "Il programma aspetta un'altra risposta: rispondi, poi tocca di nuovo la primaria.",
    sent: "Prospetto chiesto al programma.",
};

export class Grid {
    // `runs`: the page's runs; `passes`: the grid's own passes (gridpasses.js);
    // `opened`: the gear (a column, or null for the top gear), engine speed
    // and target the address asked for, or null; `changed()` is told when
    // the rider chooses another.
    constructor(doc, runs, passes, opened = null, changed = () => {}) {
        this.runs = runs;
        this.passes = passes;
        makeview(doc);
        this.table = doc.getElementById("griglia");
        this.scroller = doc.getElementById("grigliascorre");
        this.gear = doc.getElementById("grigliamarcia");
        this.rpm = doc.getElementById("grigliagiri");
        this.target = doc.getElementById("grigliaobiettivo");
        this.status = doc.getElementById("grigliastato");
        this.nearest = doc.getElementById("grigliavicine");
        this.open = false; // the view is shown: only then are its passes run
        this.wanted = null; // the report's pass the grid should be around, { answers, key }
        this.computing = null; // the key of the report's pass whose grid is under way
        this.drawn = null; // the setup the table's cells were made for
        this.setup = null; // the grid computed: { key, answers, pinions, bells, own, reports }
        this.choice = { gear: opened?.gear ?? null, rpm: opened?.rpm ?? cruising }; // the rider's: a column (null for the top gear) and an engine speed
        this.changed = changed;
        this.target.value = opened?.target ?? "";
        this.listen();
        this.say("none");
    }

    listen() {
        this.gear.addEventListener("change", () => this.choose());
        this.rpm.addEventListener("change", () => this.choose());
        this.target.addEventListener("input", () => {
            this.draw();
            this.changed();
        });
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

    // The current run, at a new run or report: the grid follows its last report.
    show(run) {
        const answers = reportpass(run);
        this.wanted = answers === null ? null : { answers, key: answers.map(({ text }) => text).join("~") };
        this.refresh();
    }

    // The view shown, or hidden: its passes run only while someone looks.
    reveal(open) {
        this.open = open;
        this.refresh();
        if (open) {
            this.ownintoview();
        }
    }

    refresh() {
        if (this.wanted === null) {
            this.setup = null;
            this.drawn = null;
            this.table.replaceChildren();
            this.nearest.textContent = "";
            this.say("none");
            return;
        }
        if (this.open && this.wanted.key !== this.setup?.key && this.wanted.key !== this.computing) {
            this.compute(this.wanted);
        }
    }

    // The 7 × 13 primaries around the report's own, one pass of the program each.
    async compute({ answers, key }) {
        this.computing = key;
        this.say("working");
        const pinions = teethsteps(answerto(answers, toothquestions.pinion), reach.pinion);
        const bells = teethsteps(answerto(answers, toothquestions.bell), reach.bell);
        const passes = pinions.texts.flatMap((pinion) => bells.texts.map((bell) => withteeth(answers, pinion, bell)));
        let reports;
        try {
            reports = await this.passes.reports(passes);
        } catch (error) {
            console.error("zefro: la griglia", error);
            this.computing = null;
            this.say("failed");
            return;
        }
        // A grid for a newer report may have begun meanwhile: it is left to finish.
        if (this.computing === key) {
            this.computing = null;
        }
        if (this.wanted?.key !== key) {
            this.refresh();
            return;
        }
        const own = { row: pinions.own, column: bells.own };
        this.setup = { key, answers, pinions: pinions.texts, bells: bells.texts, own, reports, width: bells.texts.length };
        this.fillchoices(reports[0]);
        this.say("ready");
        this.draw();
        this.ownintoview();
    }

    // The gears as the table labels them, and its engine speeds; the rider's
    // choice kept where the new report has it, else the top gear and cruising.
    fillchoices(report) {
        const gears = report.columns.map(({ label }) => label.trim());
        // The top gear is the longest: the smallest overall ratio, as printed.
        const ratios = report.columns.map(({ ratio }) => Number(ratio));
        const top = ratios.indexOf(Math.min(...ratios));
        fill(this.gear, gears, gears[this.choice.gear ?? top] ?? gears[top]);
        const speeds = report.rows.map(({ rpm }) => String(rpm));
        fill(this.rpm, speeds, speeds.includes(this.choice.rpm) ? this.choice.rpm : cruising);
    }

    choose() {
        this.choice = { gear: this.gear.selectedIndex, rpm: this.rpm.value };
        this.draw();
        this.changed();
    }

    // The view's part of the page's address while it is shown, else null:
    // the gear and engine speed chosen, the target as a number's text.
    get fragment() {
        if (!this.open) {
            return null;
        }
        const speed = targetspeed(this.target.value);
        return viewfragment({ ...this.choice, target: speed === null ? "" : this.target.value.trim().replace(",", ".") });
    }

    // The figures of the gear and engine speed chosen, as the program printed them.
    draw() {
        const setup = this.setup;
        if (setup === null) {
            return;
        }
        const column = this.gear.selectedIndex;
        const row = this.rpm.selectedIndex;
        const speed = (r, c) => setup.reports[r * setup.width + c].rows[row].speeds[column];
        // Nearness is judged on the figures as printed, which the rider compares.
        const cells = setup.pinions.flatMap((_, r) => setup.bells.map((_, c) => ({ key: `${r},${c}`, r, c, kmh: Number(speed(r, c).printed) })));
        const target = targetspeed(this.target.value);
        const near = nearestcells(cells, target);
        const figures = { figure: (r, c) => speed(r, c).printed, near: new Set(near.map(({ key }) => key)) };
        if (this.drawn === setup) {
            refigure(this.table, figures);
        } else {
            drawtable(this.table, { pinions: setup.pinions, bells: setup.bells, own: setup.own, ...figures });
            this.focusable(cellat(this.table, setup.own.row, setup.own.column));
            this.drawn = setup;
        }
        this.nearest.textContent = target === null ? "" : nearwords(near, setup, (r, c) => speed(r, c).printed, this.target.value.trim());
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
        if (cell === null || this.setup === null) {
            return;
        }
        const { answers, pinions, bells } = this.setup;
        const pass = withteeth(answers, pinions[Number(cell.dataset.riga)], bells[Number(cell.dataset.colonna)]);
        this.say(runprimary(this.runs, pass) === "busy" ? "busy" : "sent");
    }
}

// A select's options made `texts`, `chosen` selected.
function fill(select, texts, chosen) {
    const same = select.options.length === texts.length && texts.every((text, index) => select.options[index].text === text);
    if (!same) {
        select.replaceChildren(...texts.map((text) => new Option(text, text)));
    }
    select.value = chosen;
}

// The nearest cells in words: "Più vicine a 90 km/h: 14.5/50 89.9 km/h, …".
function nearwords(near, setup, printed, typed) {
    const named = near.map(({ r, c }) => `${setup.pinions[r]}/${setup.bells[c]} ${printed(r, c)} km/h`);
    return `Più vicine a ${typed} km/h: ${named.join(", ")}.`;
}
