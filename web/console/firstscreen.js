// The first screen the site is built with (tools/firstscreen.mjs): the program's bytes up to its first pause, kept on the log element beside the markup the log made of them, and how the page's log knows that markup for its own.

// The attribute of the log element that holds the bytes, percent-encoded:
// the printable ASCII as it is (the mark's rows, its caption, the prompt), so
// that the page's compression finds them again in the markup beside it.
export const bytesattribute = "data-avvio";

export function encodebytes(bytes) {
    return Array.from(bytes, (byte) =>
        byte >= 0x20 && byte < 0x7f && !`%"&<>`.includes(String.fromCharCode(byte)) ? String.fromCharCode(byte) : "%" + byte.toString(16).toUpperCase().padStart(2, "0")
    ).join("");
}

// The bytes, or null where the text is not percent-encoded printable ASCII.
export function decodebytes(text) {
    if (!/^([\x20-\x24\x26-\x7e]|%[0-9A-F]{2})*$/.test(text)) {
        return null;
    }
    const bytes = [];
    for (let at = 0; at < text.length; ++at) {
        if (text[at] === "%") {
            bytes.push(parseInt(text.slice(at + 1, at + 3), 16));
            at += 2;
        } else {
            bytes.push(text.charCodeAt(at));
        }
    }
    return new Uint8Array(bytes);
}

// A node's children with adjacent text joined, as a parser makes them from
// markup: elements, and strings for their text.
function parts(node) {
    const joined = [];
    for (const child of node.childNodes) {
        if (child.nodeType === 1) {
            joined.push(child);
        } else if (child.nodeType === 3 && typeof joined.at(-1) === "string") {
            joined[joined.length - 1] += child.data;
        } else if (child.nodeType === 3) {
            joined.push(child.data);
        }
    }
    return joined;
}

// An element's attributes as one text; its inline style aside, which the
// page's policy keeps out of markup (the stylesheet sizes the first
// screen's blocks instead).
function attributes(element) {
    return element
        .getAttributeNames()
        .filter((name) => name !== "style")
        .sort()
        .map((name) => `${name}=${JSON.stringify(element.getAttribute(name))}`)
        .join(" ");
}

// The elements within `shown` paired with those within `drawn`, each drawn
// one to the shown one in its place, when the two hold the same elements,
// attributes and text in the same order; null where they differ in anything.
// The two themselves are not compared: the log and a stand-in for it.
export function pairnodes(shown, drawn) {
    const pairs = new Map();
    return samechildren(shown, drawn, pairs) ? pairs : null;
}

function samechildren(shown, drawn, pairs) {
    const [own, made] = [parts(shown), parts(drawn)];
    return own.length === made.length && own.every((one, i) => (typeof one === "string" ? one === made[i] : typeof made[i] !== "string" && same(one, made[i], pairs)));
}

function same(shown, drawn, pairs) {
    pairs.set(drawn, shown);
    return shown.tagName === drawn.tagName && attributes(shown) === attributes(drawn) && samechildren(shown, drawn, pairs);
}
