// The whole chart of the reports shown as a scene of values (chartsvg.js) at a given size: the same scene drawn on the page, on the printed sheet and painted in the picture.
import { axesnode } from "./chartaxes.js";
import { namesnode, nonenode, reportnode } from "./chartlines.js";
import { plotarea } from "./chartscale.js";
import { drawsvg, font, node } from "./chartsvg.js";

// `shown`: the reports drawn, the one before the last (if any) first;
// `measure` a text node's width as drawn. Answers the scene, a group, and the
// plot's rectangle and axes.
export function chartscene(shown, width, height, measure) {
    const area = plotarea(width, height, shown);
    const scene = node("g", { children: [axesnode(area, measure), ...shown.map((report, index) => reportnode(report, area, index < shown.length - 1))] });
    scene.children.push(shown.length === 0 ? nonenode(area) : namesnode(shown.at(-1), area));
    return { scene, area };
}

// The scene's children drawn into the SVG group `plot`, in place of what it held.
export function drawscene(scene, plot, palette = null) {
    plot.replaceChildren();
    scene.children.forEach((child) => drawsvg(child, plot, palette));
}

// A text node's width as a canvas of `doc` measures it in the node's font,
// which the chart's stylesheets give its SVG text too.
export function textmeasure(doc) {
    const context = doc.createElement("canvas").getContext("2d");
    return (text) => {
        context.font = font(text);
        return context.measureText(text.text).width;
    };
}
