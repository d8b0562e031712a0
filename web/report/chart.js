// The chart beside the program's log: every gear's km/h against engine speed for the last report, the one before it faint behind, a table row read under the pointer.
import { zefroreports } from "./reports.js";

export function showchart() {
    const svgns = "http://www.w3.org/2000/svg";
    const svg = document.getElementById("graficosvg");
    const description = document.getElementById("graficodescrizione");
    const plot = svg.querySelector(".disegno");
    const legend = document.getElementById("legenda");
    const reading = document.getElementById("lettura");
    const hint = reading.textContent;

    // Okabe and Ito's colours, told apart with any colour vision; the short
    // fourth is also dashed.
    const colours = ["#e69f00", "#56b4e9", "#009e73", "#f0e442"];
    const shortcolour = "#cc79a7";

    let shown = []; // the reports drawn: the one before the last, if any, then the last
    let area = null; // the plot's rectangle and axes, as last drawn, and its engine speeds
    let row = null; // the table row being read, if any

    function element(name, attributes, parent) {
        const node = document.createElementNS(svgns, name);
        for (const [key, value] of Object.entries(attributes)) {
            node.setAttribute(key, value);
        }
        parent.appendChild(node);
        return node;
    }

    function text(content, attributes, parent) {
        const node = element("text", attributes, parent);
        node.textContent = content;
        return node;
    }

    // The setup that names a report: the primary and the rolling circumference.
    function setup(report) {
        return `${report.pinion}/${report.bell} · ${report.circumference} cm`;
    }

    function isshort(report, index) {
        return report.columns[index].shortfourth;
    }

    function colour(report, index) {
        return isshort(report, index) ? shortcolour : colours[index % colours.length];
    }

    // From 0 (or below, should speeds be negative) to a round number above the
    // highest speed, in steps of 1, 2 or 5 times a power of ten.
    function speedaxis(reports) {
        const speeds = reports.flatMap((report) => report.rows.flatMap((row) => row.speeds)).filter(Number.isFinite);
        const high = Math.max(0, ...speeds);
        const low = Math.min(0, ...speeds);
        if (high === low) {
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

    function layout(width, height, reports) {
        const speed = speedaxis(reports);
        speed.ticks = [];
        for (let i = 0; i <= Math.round((speed.high - speed.low) / speed.step); ++i) {
            const kmh = speed.low + i * speed.step;
            speed.ticks.push({ kmh, label: ticklabel(kmh) });
        }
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
        };
    }

    const round = (value) => Math.round(value * 10) / 10;

    // The engine speeds across, drawn once there is a report to take them from.
    function drawrpm(a, axes) {
        const { first, last } = a.rpm;
        // Every 1000 rpm where the labels fit, else more sparsely; both ends
        // always. Whether they fit is measured on the widest label, the last,
        // as the font the browser chose draws it (a fixed guess ran five-digit
        // labels together in wider fonts), with a quarter of its width, more
        // than a digit, between neighbours.
        const rpmlabel = (rpm) => text(String(rpm), { class: "tacca-x", x: round(a.x(rpm)), y: a.bottom + 16, "text-anchor": "middle" }, axes);
        const widest = rpmlabel(last).getComputedTextLength();
        const per1000 = ((a.right - a.left) * 1000) / (last - first);
        const every = [1000, 2000, 3000, 5000].find((rpm) => (per1000 * rpm) / 1000 >= 1.25 * widest) ?? last - first;
        for (let rpm = first; rpm <= last; rpm += 1000) {
            const x = round(a.x(rpm));
            element("line", { class: "griglia", x1: x, x2: x, y1: a.top, y2: a.bottom }, axes);
            if (rpm < last && (rpm - first) % every === 0 && last - rpm >= every) {
                rpmlabel(rpm);
            }
        }
    }

    function drawaxes(a, parent) {
        const axes = element("g", { class: "assi", "aria-hidden": "true" }, parent);
        if (a.rpm !== null) {
            drawrpm(a, axes);
        }
        for (const { kmh, label } of a.speed.ticks) {
            const y = round(a.y(kmh));
            element("line", { class: kmh === 0 ? "griglia zero" : "griglia", x1: a.left, x2: a.right, y1: y, y2: y }, axes);
            text(label, { class: "tacca-y", x: a.left - 6, y, "text-anchor": "end", "dominant-baseline": "middle" }, axes);
        }
        text("km/h", { class: "titolo-asse", x: a.left + 4, y: a.top - 4 }, axes);
        text("giri/min", { class: "titolo-asse", x: a.right, y: a.bottom + 32, "text-anchor": "end" }, axes);
    }

    // Each gear a line through its table rows; a row whose speed is not a
    // finite number has no point.
    function drawreport(report, a, previous, parent) {
        const group = element(
            "g",
            { class: previous ? "prospetto precedente" : "prospetto", role: "group", "aria-label": (previous ? "Prospetto precedente " : "Prospetto ") + setup(report) },
            parent
        );
        report.columns.forEach((column, index) => {
            const points = report.rows
                .map((row) => [row.rpm, row.speeds[index]])
                .filter(([, kmh]) => Number.isFinite(kmh))
                .map(([rpm, kmh]) => `${round(a.x(rpm))},${round(a.y(kmh))}`);
            const line = element("polyline", { points: points.join(" "), stroke: colour(report, index), role: "graphics-symbol", "aria-label": column.label }, group);
            if (isshort(report, index)) {
                line.setAttribute("stroke-dasharray", "8 5");
            }
        });
        return group;
    }

    // The last report's gears named at their right end, pushed apart so that no two overlap.
    function drawnames(report, a, parent) {
        const names = element("g", { class: "nomi", "aria-hidden": "true" }, parent);
        const ends = report.columns
            .map((column, index) => ({ column, index, y: a.y(report.rows.at(-1).speeds[index]) }))
            .filter((end) => Number.isFinite(end.y))
            .sort((p, q) => p.y - q.y);
        let below = -Infinity;
        for (const end of ends) {
            const y = Math.max(end.y + 4, below + 14);
            below = y;
            text(end.column.label, { x: a.right + 6, y: round(y), fill: colour(report, end.index) }, names);
        }
    }

    function draw() {
        const width = Math.floor(svg.clientWidth);
        const height = Math.floor(svg.clientHeight);
        if (width <= 0 || height <= 0) {
            return;
        }
        svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
        plot.replaceChildren();
        area = layout(width, height, shown);
        drawaxes(area, plot);
        shown.forEach((report, index) => drawreport(report, area, index < shown.length - 1, plot));
        if (shown.length > 0) {
            drawnames(shown[shown.length - 1], area, plot);
        } else {
            text("Il grafico compare con il primo prospetto.", { class: "vuoto", x: (area.left + area.right) / 2, y: (area.top + area.bottom) / 2, "text-anchor": "middle" }, plot);
        }
        drawreading();
    }

    // The row under the pointer: a rule across the chart, a dot on each gear,
    // and the row's figures below as the table printed them.
    function drawreading() {
        const report = shown[shown.length - 1];
        if (row === null || report === undefined) {
            reading.textContent = hint;
            return;
        }
        const marks = element("g", { class: "lettura", "aria-hidden": "true" }, plot);
        const { rpm, speeds, printed } = report.rows[row];
        const x = round(area.x(rpm));
        element("line", { x1: x, x2: x, y1: area.top, y2: area.bottom }, marks);
        reading.replaceChildren();
        const engine = document.createElement("span");
        engine.className = "giri";
        engine.textContent = `${rpm} giri/min`;
        reading.append(engine);
        report.columns.forEach((column, index) => {
            const kmh = speeds[index];
            if (Number.isFinite(kmh)) {
                element("circle", { cx: x, cy: round(area.y(kmh)), r: 4, fill: colour(report, index) }, marks);
            }
            const gear = document.createElement("span");
            gear.className = "marcia";
            gear.dataset.marcia = column.label;
            gear.style.setProperty("--colore", colour(report, index));
            const figure = document.createElement("b");
            figure.textContent = printed[index];
            gear.append(column.label + " ", figure);
            reading.append(" ", gear);
        });
        reading.append(" km/h");
    }

    // The nearest table row to a point on the chart.
    function readat(clientx) {
        const report = shown[shown.length - 1];
        if (report === undefined || area === null || area.rpm === null) {
            return;
        }
        const x = clientx - svg.getBoundingClientRect().left;
        const rpm = area.rpm.first + ((x - area.left) / (area.right - area.left)) * (area.rpm.last - area.rpm.first);
        let nearest = 0;
        report.rows.forEach((value, i) => {
            if (Math.abs(value.rpm - rpm) < Math.abs(report.rows[nearest].rpm - rpm)) {
                nearest = i;
            }
        });
        if (nearest !== row) {
            row = nearest;
            draw();
        }
    }

    function describe() {
        const report = shown[shown.length - 1];
        if (report === undefined) {
            description.textContent = "Nessun prospetto ancora.";
            return;
        }
        const top = report.rows.at(-1);
        const speeds = report.columns.map((column, index) => `${column.label} ${top.printed[index]}`).join(", ");
        let words = `Primaria ${setup(report)}. A ${top.rpm} giri/min, in km/h: ${speeds}.`;
        if (shown.length > 1) {
            words += ` Dietro, sbiadito, il prospetto precedente: ${setup(shown[0])}.`;
        }
        description.textContent = words;
    }

    function drawlegend() {
        legend.replaceChildren();
        shown.forEach((report, index) => {
            const item = document.createElement("li");
            item.className = index < shown.length - 1 ? "precedente" : "attuale";
            item.textContent = `${setup(report)}${index < shown.length - 1 ? " (precedente)" : ""}`;
            legend.append(item);
        });
    }

    // Drawn in the next frame, never while the page loads: measuring the
    // chart's size then would hold up the log's first frame.
    let pending = false;
    function drawsoon() {
        if (!pending) {
            pending = true;
            requestAnimationFrame(() => {
                pending = false;
                draw();
            });
        }
    }

    zefroreports.listen((reports) => {
        shown = reports.slice(-2);
        row = null;
        describe();
        drawlegend();
        drawsoon();
    });

    svg.addEventListener("pointerdown", (event) => readat(event.clientX));
    svg.addEventListener("pointermove", (event) => readat(event.clientX));
    // From the keyboard, the arrows step through the rows.
    svg.addEventListener("keydown", (event) => {
        const report = shown[shown.length - 1];
        const step = { ArrowLeft: -1, ArrowRight: 1 }[event.key];
        if (report !== undefined && step !== undefined) {
            event.preventDefault();
            row = Math.min(report.rows.length - 1, Math.max(0, (row ?? (step > 0 ? -1 : report.rows.length)) + step));
            draw();
        }
    });
    new ResizeObserver(drawsoon).observe(svg);
}
