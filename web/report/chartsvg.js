// The chart's SVG nodes, each made in its parent's document and appended to it.

const svgns = "http://www.w3.org/2000/svg";

export function element(name, attributes, parent) {
    const node = parent.ownerDocument.createElementNS(svgns, name);
    for (const [key, value] of Object.entries(attributes)) {
        node.setAttribute(key, value);
    }
    parent.appendChild(node);
    return node;
}

export function text(content, attributes, parent) {
    const node = element("text", attributes, parent);
    node.textContent = content;
    return node;
}

// A coordinate to a tenth of a pixel: finer is not seen, and keeps the markup short.
export const round = (value) => Math.round(value * 10) / 10;
