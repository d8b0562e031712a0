// The chart's axes: the grid, the speeds up the left, the engine speeds across once there is a report, and the axes' titles.
import { rpmmarks } from "./chartscale.js";
import { element, round, text } from "./chartsvg.js";

// The engine speeds across. Whether their labels fit is measured on the
// widest, the last, as the font the browser chose draws it (a fixed guess
// ran five-digit labels together in wider fonts).
function drawrpm(area, axes) {
    const rpmlabel = (rpm) => text(String(rpm), { class: "tacca-x", x: round(area.x(rpm)), y: area.bottom + 16, "text-anchor": "middle" }, axes);
    const widest = rpmlabel(area.rpm.last).getComputedTextLength();
    for (const { rpm, labelled } of rpmmarks(area, widest)) {
        const x = round(area.x(rpm));
        element("line", { class: "griglia", x1: x, x2: x, y1: area.top, y2: area.bottom }, axes);
        if (labelled) {
            rpmlabel(rpm);
        }
    }
}

function drawspeeds(area, axes) {
    for (const { kmh, label } of area.speed.ticks) {
        const y = round(area.y(kmh));
        element("line", { class: kmh === 0 ? "griglia zero" : "griglia", x1: area.left, x2: area.right, y1: y, y2: y }, axes);
        text(label, { class: "tacca-y", x: area.left - 6, y, "text-anchor": "end", "dominant-baseline": "middle" }, axes);
    }
}

export function drawaxes(area, parent) {
    const axes = element("g", { class: "assi", "aria-hidden": "true" }, parent);
    if (area.rpm !== null) {
        drawrpm(area, axes);
    }
    drawspeeds(area, axes);
    text("km/h", { class: "titolo-asse", x: area.left + 4, y: area.top - 4 }, axes);
    text("giri/min", { class: "titolo-asse", x: area.right, y: area.bottom + 32, "text-anchor": "end" }, axes);
}
