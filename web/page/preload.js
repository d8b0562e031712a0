// The fetches of the program and of the log's font start here in the document's head, so that they arrive while the page's script does; the page asks for them again and is answered by these fetches. Hosted, the program is its WebAssembly; from disk, where a page may not fetch a file, its base64 script.
// A small classic script of its own, ahead of the page's script and stylesheet.
{
    // `cors`: fetched as fetch() and fonts ask, same-origin credentials and
    // CORS mode; a classic script is asked for without.
    const preload = (href, as, { type, cors = true } = {}) => {
        const link = document.createElement("link");
        link.rel = "preload";
        link.as = as;
        if (type) {
            link.type = type;
        }
        if (cors) {
            link.crossOrigin = "anonymous";
        }
        link.href = href;
        document.head.append(link);
    };
    if (/^https?:$/.test(location.protocol)) {
        preload("zefro-web.wasm", "fetch");
        preload("inconsolata/inconsolata-ascii-400.woff2", "font", { type: "font/woff2" });
    } else {
        // Run by the page's script when it asks for it (program/compile.js).
        preload("zefro-wasm.js", "script", { cors: false });
    }
}
