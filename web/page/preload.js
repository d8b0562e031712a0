// Where the page is hosted, the fetches of the program's WebAssembly and of the log's font start here in the document's head, so that they arrive while the page's script does; the page asks for them again and is answered by these fetches. From disk, where a page may not fetch a file, the program's base64 script starts loading here instead.
// A small classic script of its own, ahead of the page's script and stylesheet.
{
    const preload = (href, as, type) => {
        const link = document.createElement("link");
        link.rel = "preload";
        link.as = as;
        if (type) {
            link.type = type;
        }
        link.crossOrigin = "anonymous"; // as fetch() and fonts ask: same-origin credentials, CORS mode
        link.href = href;
        document.head.append(link);
    };
    if (/^https?:$/.test(location.protocol)) {
        preload("zefro-web.wasm", "fetch");
        preload("inconsolata/inconsolata-ascii-400.woff2", "font", "font/woff2");
    } else {
        // The script leaves its text on its element (see program/compile.js).
        const script = document.createElement("script");
        script.id = "zefrowasm";
        script.loaded = new Promise((resolve, reject) => {
            script.onload = resolve;
            script.onerror = () => reject(new Error("zefro-wasm.js did not load"));
        });
        script.src = "zefro-wasm.js";
        document.head.append(script);
    }
}
