// The program's first pause, as the benches see it on any of the pages they load: the prompt in the text of the log (#registro), or of the rows of an xterm.js terminal (the page before the line console, and the reference page).
export const pauseprompt = "Premere un tasto per continuare . . . ";

// Runs in the page: whether the pause prompt is shown.
export function pauseshown(prompt) {
    const shown = document.getElementById("registro") ?? document.querySelector(".xterm-rows");
    return shown !== null && shown.textContent.includes(prompt.trim());
}

// Resolves once the page shows the pause prompt.
export async function untilpause(page, timeout = 60000) {
    await page.waitForFunction(pauseshown, { timeout, polling: "mutation" }, pauseprompt);
}

// To run in the page before its scripts: window.pausepromptshown resolves to
// the page's clock (performance.now) when the prompt first shows.
export const watchpause = `window.pausepromptshown = new Promise((resolve) => {
    const shown = ${pauseshown};
    const observer = new MutationObserver(() => {
        if (shown(${JSON.stringify(pauseprompt)})) {
            observer.disconnect();
            resolve(performance.now());
        }
    });
    observer.observe(document, { childList: true, subtree: true, characterData: true });
});`;
