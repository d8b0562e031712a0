// The views that take turns: the program's log, the chart and the grid of nearby primaries on a narrow window; the chart and the grid beside the log on a wide one. One tap on the bar above shows another.
// focusanswer() gives the keyboard back to the answer field; onview(view) hears which view is shown.
export function switchviews(focusanswer, onview = () => {}) {
    const main = document.querySelector("main");
    const buttons = {
        terminale: document.getElementById("vistaterminale"),
        grafico: document.getElementById("vistagrafico"),
        primaria: document.getElementById("vistaprimaria"),
    };

    function show(view) {
        main.classList.toggle("mostragrafico", view === "grafico");
        main.classList.toggle("mostraprimaria", view === "primaria");
        for (const [name, button] of Object.entries(buttons)) {
            button.setAttribute("aria-pressed", String(name === view));
        }
        if (view === "terminale") {
            focusanswer();
        }
        onview(view);
    }

    for (const [name, button] of Object.entries(buttons)) {
        button.addEventListener("click", () => show(name));
    }
    return show;
}
