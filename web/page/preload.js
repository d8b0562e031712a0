// Where the page is hosted, the fetches of the program's WebAssembly and of the terminal's font start here in the document's head, so that they arrive while the page's script does; the page asks for them again and is answered by these fetches. From disk nothing is fetched.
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
        preload("inconsolata/inconsolata-latin-400-normal.woff2", "font", "font/woff2");
    }
}
