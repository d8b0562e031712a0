// The chart of the last report as a PNG picture to post: the sheet's scene (chart and legend, sheetscene.js) painted from its values on a canvas, white behind, under its title.
import { paperpalette } from "./chartnames.js";
import { node } from "./chartsvg.js";
import { textmeasure } from "./chartdraw.js";
import { paintscene } from "./scenepaint.js";
import { sheetscene } from "./sheetscene.js";

// The picture's pixels to one unit of the sheet's scene: its 720 units make
// the picture 1128 pixels wide, margins included.
const scale = 1.5;
const margin = 16;
const titleheight = 30;
const title = "Velocità in ogni marcia (km/h) secondo i giri del motore";

// The file's name: the primary as the program printed it.
export const picturename = (report) => `zefro-${report.pinion}-${report.bell}.png`;

// The picture as a scene, `shown` the sheet's reports: its title, and the
// sheet's scene below it. Answers it with its size in pixels and the scale.
export function picturescene(shown, measure) {
    const sheet = sheetscene(shown, measure);
    const width = sheet.width + 2 * margin;
    const height = margin + titleheight + sheet.height + margin;
    const scene = node("g", {
        children: [
            node("text", { attributes: { x: margin, y: margin + 18 }, text: title, size: 16, weight: "bold", fill: "testo" }),
            node("text", { attributes: { x: width - margin, y: margin + 18 }, text: "zefro", anchor: "end", fill: "zero" }),
            { ...sheet.scene, shift: [margin, margin + titleheight] },
        ],
    });
    return { scene, width: Math.round(width * scale), height: Math.round(height * scale), scale };
}

// The PNG's bytes, made at once: a share sheet asked for after a wait may
// find the rider's tap no longer counts. `shown` the sheet's reports.
export function chartpicture(doc, shown) {
    const { scene, width, height } = picturescene(shown, textmeasure(doc));
    const canvas = doc.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext("2d");
    context.scale(scale, scale);
    context.fillStyle = paperpalette.sfondo;
    context.fillRect(0, 0, width, height);
    paintscene(scene, context, paperpalette);
    return pngbytes(canvas.toDataURL("image/png"));
}

function pngbytes(dataurl) {
    const binary = atob(dataurl.slice(dataurl.indexOf(",") + 1));
    return Uint8Array.from(binary, (character) => character.charCodeAt(0));
}
