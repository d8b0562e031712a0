// The chart's axes: the grid, the speeds up the left, the engine speeds across once there is a report, and the axes' titles.
import { rpmmarks } from "./chartscale.js";
import { add, node, round } from "./chartsvg.js";

const label = (text, fields) => node("text", { text, fill: "testo", ...fields });

// The engine speeds across. Whether their labels fit is measured on the
// widest, the last, as `measure` (text node to width) finds the font draws
// it: a fixed guess ran five-digit labels together in wider fonts.
function rpmnodes(area, axes, measure) {
    const rpmlabel = (rpm) => label(String(rpm), { attributes: { class: "tacca-x", x: round(area.x(rpm)), y: area.bottom + 16 }, anchor: "middle" });
    const last = rpmlabel(area.rpm.last);
    axes.children.push(last);
    for (const { rpm, labelled } of rpmmarks(area, measure(last))) {
        const x = round(area.x(rpm));
        add(axes, "line", { attributes: { class: "griglia", x1: x, x2: x, y1: area.top, y2: area.bottom }, stroke: "griglia", width: 1 });
        if (labelled) {
            axes.children.push(rpmlabel(rpm));
        }
    }
}

function speednodes(area, axes) {
    for (const { kmh, label: words } of area.speed.ticks) {
        const y = round(area.y(kmh));
        const zero = kmh === 0;
        add(axes, "line", { attributes: { class: zero ? "griglia zero" : "griglia", x1: area.left, x2: area.right, y1: y, y2: y }, stroke: zero ? "zero" : "griglia", width: 1 });
        axes.children.push(label(words, { attributes: { class: "tacca-y", x: area.left - 6, y }, anchor: "end", middle: true }));
    }
}

export function axesnode(area, measure) {
    const axes = node("g", { attributes: { class: "assi", "aria-hidden": "true" } });
    if (area.rpm !== null) {
        rpmnodes(area, axes, measure);
    }
    speednodes(area, axes);
    axes.children.push(label("km/h", { attributes: { class: "titolo-asse", x: area.left + 4, y: area.top - 4 }, fill: "titolo" }));
    axes.children.push(label("giri/min", { attributes: { class: "titolo-asse", x: area.right, y: area.bottom + 32 }, anchor: "end", fill: "titolo" }));
    return axes;
}
