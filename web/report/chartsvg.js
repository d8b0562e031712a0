// The chart's scene, plain values, and how it is drawn into an SVG. A node is
// { name, attributes, children } as the SVG names them, and what it looks
// like as values: `stroke` and `fill` (the palette's name for an ink),
// `faded` (the ink as the earlier report has it), `width`, `dash`, `cap`,
// and for text `text`, `size`, `weight`, `anchor`, `middle` (centred up and
// down); a group's `shift` [x, y] moves what it holds. On the screen the page's styles give the inks by class, in each
// colour scheme; on paper and in the picture the palette gives them.

const svgns = "http://www.w3.org/2000/svg";

export const node = (name, fields = {}) => ({ name, attributes: {}, children: [], ...fields });

// A node appended to `parent` (a node), answered.
export function add(parent, name, fields) {
    const child = node(name, fields);
    parent.children.push(child);
    return child;
}

// A coordinate to a tenth of a pixel: finer is not seen, and keeps the markup short.
export const round = (value) => Math.round(value * 10) / 10;

// The colour of a node's `stroke` or `fill` in `palette`, or undefined.
export function ink(palette, scene, which) {
    const name = scene[which];
    return name === undefined ? undefined : ((scene.faded ? palette.faded[name] : undefined) ?? palette[name]);
}

const fontfamily = "system-ui, sans-serif";

// The font of a text node as a canvas and a stylesheet write it.
export const font = (scene) => `${scene.weight ?? "normal"} ${scene.size ?? 12}px ${fontfamily}`;

// `scene` drawn into the SVG element `parent` as its children (or as a child,
// for a node not a group of the root), inks from `palette`, or left to the
// page's styles with none.
export function drawsvg(scene, parent, palette = null) {
    const doc = parent.ownerDocument;
    const own = doc.createElementNS(svgns, scene.name);
    for (const [key, value] of Object.entries(scene.attributes)) {
        own.setAttribute(key, value);
    }
    const set = (key, value) => value !== undefined && value !== null && own.setAttribute(key, value);
    if (scene.name === "polyline") {
        set("points", scene.points.map(([x, y]) => `${round(x)},${round(y)}`).join(" "));
        set("fill", "none");
    }
    set("transform", scene.shift && `translate(${scene.shift.join(" ")})`);
    set("stroke-width", scene.width);
    set("stroke-dasharray", scene.dash?.join(" "));
    set("stroke-linecap", scene.cap);
    if (scene.name === "text") {
        own.textContent = scene.text;
        set("text-anchor", scene.anchor);
        set("dominant-baseline", scene.middle ? "middle" : undefined);
    }
    if (palette !== null) {
        set("stroke", ink(palette, scene, "stroke"));
        set("fill", ink(palette, scene, "fill"));
        if (scene.name === "text") {
            set("font-family", fontfamily);
            set("font-size", scene.size ?? 12);
            set("font-weight", scene.weight);
        }
    }
    for (const child of scene.children) {
        drawsvg(child, own, palette);
    }
    parent.appendChild(own);
    return own;
}
