// A script the page asks for once, when first wanted: a later part of the page (and its stylesheet, if it has one), or, opened from disk, the program's base64 copy. A first visit's load until the program's pause carries none of the parts.
import { pagemodules } from "./pagemodules.js";

const asked = new Map(); // name → a promise of what its script left

// A promise of what the script `name`.js leaves on its own element
// (`zefropart`), with `name`.css beside it where `style`; asked for again
// after a failure. A classic script, as the page's own: it loads from disk
// too. The script finds the page's modules it shares on its element
// (`zefromodules`, pagemodules.js).
export function loadpart(name, { style = false } = {}, doc = document) {
    if (!asked.has(name)) {
        asked.set(
            name,
            new Promise((resolve, reject) => {
                const script = doc.createElement("script");
                script.zefromodules = pagemodules;
                script.addEventListener("load", () => (script.zefropart ? resolve(script.zefropart) : reject(new Error(`${name}.js held no part`))));
                script.addEventListener("error", () => {
                    asked.delete(name);
                    reject(new Error(`${name}.js did not load`));
                });
                script.src = `${name}.js`;
                if (style) {
                    const sheet = doc.createElement("link");
                    sheet.rel = "stylesheet";
                    sheet.href = `${name}.css`;
                    doc.head.append(sheet);
                }
                doc.head.append(script);
            })
        );
    }
    return asked.get(name);
}
