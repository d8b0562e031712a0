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

// The elements within `shown` paired with those within `drawn`, each drawn
// one to the shown one in its place, when the two hold the same markup; null
// where they differ in anything. Inline styles aside: the page's policy
// keeps them out of markup (the stylesheet sizes the first screen's blocks
// instead). The two themselves are not compared: the log and a stand-in.
export function pairnodes(shown, drawn) {
    const markup = (element) => element.innerHTML.replace(/ style="[^"]*"/g, "");
    if (markup(shown) !== markup(drawn)) {
        return null;
    }
    const own = shown.querySelectorAll("*");
    return new Map([...drawn.querySelectorAll("*")].map((element, i) => [element, own[i]]));
}
