// A part of the page in a script of its own (and its stylesheet, if it has one), asked for once, when first wanted: a first visit's load until the program's pause carries none of them.

const asked = new Map(); // name → a promise of the part

// A promise of what the script `name`.js leaves on its own element
// (`zefropart`), with `name`.css beside it where `style`; asked for again
// after a failure. A classic script, as the page's own: it loads from disk too.
export function loadpart(name, { style = false } = {}, doc = document) {
    if (!asked.has(name)) {
        asked.set(
            name,
            new Promise((resolve, reject) => {
                const script = doc.createElement("script");
                script.src = `${name}.js`;
                script.onload = () => (script.zefropart ? resolve(script.zefropart) : reject(new Error(`${name}.js held no part`)));
                script.onerror = () => {
                    asked.delete(name);
                    reject(new Error(`${name}.js did not load`));
                };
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
