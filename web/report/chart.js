// The chart beside the program's log: every gear's km/h against engine speed for the last report, the one before it faint behind, a table row read under the pointer.
import { chartscene, drawscene, textmeasure } from "./chartdraw.js";
import { ChartLegend } from "./chartlegend.js";
import { rownode } from "./chartlines.js";
import { drawsvg } from "./chartsvg.js";
import { ChartReadout } from "./chartreadout.js";
import { nearestrow, steprow } from "./chartrows.js";

export class Chart {
    constructor(doc = document) {
        this.window = doc.defaultView;
        this.svg = doc.getElementById("graficosvg");
        this.plot = this.svg.querySelector(".disegno");
        this.readout = new ChartReadout(doc.getElementById("lettura"));
        this.legend = new ChartLegend(doc.getElementById("legenda"), doc.getElementById("graficodescrizione"));
        this.measure = textmeasure(doc);
        this.shown = []; // the reports drawn: the one before the last, if any, then the last
        this.area = null; // the plot's rectangle and axes, as last drawn
        this.row = null; // the index of the last report's row being read, if any
        this.pending = false; // a drawing is asked for the next frame
        this.listen();
        this.show([]);
    }

    // The current run's reports, all of them, each time they change; the last two are drawn.
    show(reports) {
        this.shown = reports.slice(-2);
        this.row = null;
        this.legend.show(this.shown);
        this.drawsoon();
    }

    get last() {
        return this.shown.at(-1);
    }

    // A finger or a pointer reads the row under it; the arrow keys step
    // through the rows; a new size (the phone's view switched to the chart
    // included: out of view it has none) draws again.
    listen() {
        this.svg.addEventListener("pointerdown", (event) => this.readat(event.clientX));
        this.svg.addEventListener("pointermove", (event) => this.readat(event.clientX));
        this.svg.addEventListener("keydown", (event) => this.onkey(event));
        new this.window.ResizeObserver(() => this.drawsoon()).observe(this.svg);
    }

    // Drawn in the next frame, never while the page loads: measuring the
    // chart's size then would hold up the log's first frame.
    drawsoon() {
        if (!this.pending) {
            this.pending = true;
            this.window.requestAnimationFrame(() => {
                this.pending = false;
                this.draw();
            });
        }
    }

    // At the chart's size; out of view it has none, and nothing is drawn.
    draw() {
        const width = Math.floor(this.svg.clientWidth);
        const height = Math.floor(this.svg.clientHeight);
        if (width <= 0 || height <= 0) {
            return;
        }
        this.svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
        const { scene, area } = chartscene(this.shown, width, height, this.measure);
        // Its inks are the page's styles', by class, in each colour scheme.
        drawscene(scene, this.plot);
        this.area = area;
        this.drawreading();
    }

    // The row being read marked on the chart, its figures in the readout.
    drawreading() {
        if (this.row === null || this.last === undefined) {
            this.readout.clear();
            return;
        }
        drawsvg(rownode(this.last, this.row, this.area), this.plot);
        this.readout.show(this.last, this.row);
    }

    // The nearest table row to a point across the chart, `clientx` in the window.
    readat(clientx) {
        if (this.last === undefined || this.area === null || this.area.rpm === null) {
            return;
        }
        const rpm = this.area.rpmat(clientx - this.svg.getBoundingClientRect().left);
        this.readrow(nearestrow(this.last.rows, rpm));
    }

    onkey(event) {
        const step = { ArrowLeft: -1, ArrowRight: 1 }[event.key];
        if (this.last !== undefined && step !== undefined) {
            event.preventDefault();
            this.readrow(steprow(this.row, step, this.last.rows.length));
        }
    }

    readrow(row) {
        if (row !== this.row) {
            this.row = row;
            this.draw();
        }
    }
}
