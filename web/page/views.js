// On a narrow window the program's log and the chart take turns: one tap on the bar above shows the other.
// focusanswer() gives the keyboard back to the answer field.
export function switchviews(focusanswer) {
    const main = document.querySelector("main");
    const buttons = {
        terminale: document.getElementById("vistaterminale"),
        grafico: document.getElementById("vistagrafico"),
    };

    function show(view) {
        main.classList.toggle("mostragrafico", view === "grafico");
        for (const [name, button] of Object.entries(buttons)) {
            button.setAttribute("aria-pressed", String(name === view));
        }
        if (view === "terminale") {
            focusanswer();
        }
    }

    buttons.terminale.addEventListener("click", () => show("terminale"));
    buttons.grafico.addEventListener("click", () => show("grafico"));
}
