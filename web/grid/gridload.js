// The grid's script and stylesheet, asked for once, when the grid is first wanted: a first visit's load carries neither.

let loading = null;

// A promise of the grid's parts, { Grid, GridPasses }; asked for again after a failure.
export function loadgrid(doc = document) {
    loading ??= new Promise((resolve, reject) => {
        const style = doc.createElement("link");
        style.rel = "stylesheet";
        style.href = "grid.css";
        const script = doc.createElement("script");
        script.src = "grid.js";
        script.onload = () => (script.zefrogrid ? resolve(script.zefrogrid) : reject(new Error("grid.js held no grid")));
        script.onerror = () => {
            loading = null;
            reject(new Error("grid.js did not load"));
        };
        doc.head.append(style, script);
    });
    return loading;
}
