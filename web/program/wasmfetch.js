// Where the page is hosted, the fetch of the program's WebAssembly starts here in the document's head, so that it arrives while the page's script does; the page's script asks for it again and is answered by this fetch. From disk nothing is fetched.
// A small classic script of its own, ahead of the page's script and stylesheet.
{
    if (/^https?:$/.test(location.protocol)) {
        const link = document.createElement("link");
        link.rel = "preload";
        link.as = "fetch";
        link.crossOrigin = "anonymous"; // as fetch() asks: same-origin credentials, CORS mode
        link.href = "zefro-web.wasm";
        document.head.append(link);
    }
}
