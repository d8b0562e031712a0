// The chart's scene (chartsvg.js) painted on a canvas from its values, inks from a palette: its groups, lines, polylines, circles and texts. A canvas, not the sheet's SVG as an image: the page's Content-Security-Policy loads images from its own folder alone.
import { font, ink } from "./chartsvg.js";

// `context` a canvas's 2D context, its transform set to the scene's units.
export function paintscene(scene, context, palette) {
    if (scene.name === "g") {
        context.save();
        context.translate(...(scene.shift ?? [0, 0]));
        scene.children.forEach((child) => paintscene(child, context, palette));
        context.restore();
        return;
    }
    const paint = shapes[scene.name];
    if (paint !== undefined) {
        context.save();
        paint(scene, context, palette);
        context.restore();
    }
}

const number = (value) => Number(value) || 0;
const at = (scene, name) => number(scene.attributes[name]);

function stroke(scene, context, palette) {
    const colour = ink(palette, scene, "stroke");
    if (colour !== undefined) {
        context.strokeStyle = colour;
        context.lineWidth = scene.width ?? 1;
        context.lineJoin = "round";
        context.lineCap = scene.cap ?? "butt";
        context.setLineDash(scene.dash ?? []);
        context.stroke();
    }
}

function fill(scene, context, palette) {
    const colour = ink(palette, scene, "fill");
    if (colour !== undefined) {
        context.fillStyle = colour;
        context.fill();
    }
}

const shapes = {
    line(scene, context, palette) {
        context.beginPath();
        context.moveTo(at(scene, "x1"), at(scene, "y1"));
        context.lineTo(at(scene, "x2"), at(scene, "y2"));
        stroke(scene, context, palette);
    },
    polyline(scene, context, palette) {
        context.beginPath();
        scene.points.forEach(([x, y], index) => (index === 0 ? context.moveTo(x, y) : context.lineTo(x, y)));
        stroke(scene, context, palette);
    },
    circle(scene, context, palette) {
        context.beginPath();
        context.arc(at(scene, "cx"), at(scene, "cy"), at(scene, "r"), 0, 2 * Math.PI);
        fill(scene, context, palette);
        stroke(scene, context, palette);
    },
    text(scene, context, palette) {
        context.font = font(scene);
        context.textAlign = { middle: "center", end: "right" }[scene.anchor] ?? "left";
        context.textBaseline = scene.middle ? "middle" : "alphabetic";
        context.fillStyle = ink(palette, scene, "fill") ?? "#000";
        context.fillText(scene.text, at(scene, "x"), at(scene, "y"));
    },
};
