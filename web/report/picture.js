// The chart of the last report as a PNG picture to post: the printed sheet's chart painted on a canvas, white behind, under its title and above the legend naming each setup and its tyre.
import { sheetchart } from "./sheet.js";
import { paintsvg } from "./svgpaint.js";

// The picture's pixels to one unit of the sheet's chart: 720 units make it
// 1128 pixels wide, margins included.
const scale = 1.5;
const margin = 16;
const titleheight = 30;
const legendline = 22;
const title = "Velocità in ogni marcia (km/h) secondo i giri del motore";

// The file's name: the primary as the program printed it.
export const picturename = (report) => `zefro-${report.pinion}-${report.bell}.png`;

// The PNG's bytes, made at once: a share sheet asked for after a wait may
// find the rider's tap no longer counts. `sheet` is the drawn ReportSheet.
export function chartpicture(sheet) {
    const doc = sheet.sheet.ownerDocument;
    const items = [...sheet.legend.children];
    const width = sheetchart.width + 2 * margin;
    const height = margin + titleheight + sheetchart.height + 8 + items.length * legendline + margin;
    const canvas = doc.createElement("canvas");
    canvas.width = Math.round(width * scale);
    canvas.height = Math.round(height * scale);
    const context = canvas.getContext("2d");
    context.scale(scale, scale);
    context.fillStyle = "#fff";
    context.fillRect(0, 0, width, height);

    context.fillStyle = "#000";
    context.font = "bold 16px system-ui, sans-serif";
    context.textBaseline = "alphabetic";
    context.fillText(title, margin, margin + 18);
    context.font = "12px system-ui, sans-serif";
    context.textAlign = "right";
    context.fillStyle = "#555";
    context.fillText("zefro", width - margin, margin + 18);

    context.save();
    context.translate(margin, margin + titleheight);
    paintsvg(sheet.svg, context);
    context.restore();

    // Each setup with a stroke as its lines are drawn: the last full, the one before faint and thin.
    context.textAlign = "left";
    context.textBaseline = "middle";
    context.font = "14px system-ui, sans-serif";
    items.forEach((item, index) => {
        const y = margin + titleheight + sheetchart.height + 8 + index * legendline + legendline / 2;
        const previous = item.classList.contains("precedente");
        context.globalAlpha = previous ? 0.5 : 1;
        context.strokeStyle = "#000";
        context.lineWidth = previous ? 1.25 : 2.5;
        context.beginPath();
        context.moveTo(margin, y);
        context.lineTo(margin + 28, y);
        context.stroke();
        context.fillStyle = "#000";
        context.fillText(item.textContent, margin + 36, y);
    });
    return pngbytes(canvas.toDataURL("image/png"));
}

function pngbytes(dataurl) {
    const binary = atob(dataurl.slice(dataurl.indexOf(",") + 1));
    return Uint8Array.from(binary, (character) => character.charCodeAt(0));
}
