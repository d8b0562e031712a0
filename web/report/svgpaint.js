// The chart's SVG painted on a canvas, as the page's styles draw it: its groups, lines, polylines, circles and texts, all the chart is made of. A canvas, not the SVG as an image: the page's Content-Security-Policy loads images from its own folder alone.

const number = (value) => Number.parseFloat(value) || 0;

// `context` a canvas's 2D context, its transform set to the SVG's units.
export function paintsvg(svg, context) {
    for (const child of svg.children) {
        paintnode(child, context, 1);
    }
}

function paintnode(node, context, alpha) {
    const style = node.ownerDocument.defaultView.getComputedStyle(node);
    if (style.display === "none") {
        return;
    }
    const opacity = alpha * number(style.opacity);
    const paint = shapes[node.localName];
    if (node.localName === "g") {
        for (const child of node.children) {
            paintnode(child, context, opacity);
        }
    } else if (paint !== undefined) {
        context.save();
        context.globalAlpha = opacity;
        paint(node, style, context);
        context.restore();
    }
}

const attribute = (node, name) => number(node.getAttribute(name));

function stroke(style, context) {
    if (style.stroke === "none") {
        return;
    }
    context.strokeStyle = style.stroke;
    context.lineWidth = number(style.strokeWidth);
    context.lineJoin = style.strokeLinejoin;
    context.setLineDash(style.strokeDasharray === "none" ? [] : style.strokeDasharray.split(/[ ,]+/).map(number));
    context.stroke();
}

function fill(style, context) {
    if (style.fill !== "none") {
        context.fillStyle = style.fill;
        context.fill();
    }
}

const shapes = {
    line(node, style, context) {
        context.beginPath();
        context.moveTo(attribute(node, "x1"), attribute(node, "y1"));
        context.lineTo(attribute(node, "x2"), attribute(node, "y2"));
        stroke(style, context);
    },
    polyline(node, style, context) {
        const points = (node.getAttribute("points") ?? "").trim().split(/\s+/).filter(Boolean).map((point) => point.split(",").map(number));
        context.beginPath();
        points.forEach(([x, y], index) => (index === 0 ? context.moveTo(x, y) : context.lineTo(x, y)));
        fill(style, context);
        stroke(style, context);
    },
    circle(node, style, context) {
        context.beginPath();
        context.arc(attribute(node, "cx"), attribute(node, "cy"), attribute(node, "r"), 0, 2 * Math.PI);
        fill(style, context);
        stroke(style, context);
    },
    text(node, style, context) {
        context.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
        context.textAlign = { middle: "center", end: "right" }[style.textAnchor] ?? "left";
        context.textBaseline = style.dominantBaseline === "middle" ? "middle" : "alphabetic";
        context.fillStyle = style.fill;
        context.fillText(node.textContent, attribute(node, "x"), attribute(node, "y"));
    },
};
