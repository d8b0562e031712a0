// The program's first pause, as the benches see it on any of the pages they load: the prompt in the text of the log (#registro), or of the rows of an xterm.js terminal (the reference page); and the title screen a key there brings.
export const pauseprompt = "Premere un tasto per continuare . . . ";
const titleline = /Versione \d/;

// Runs in the page: whether the pause prompt is shown.
export function pauseshown(prompt) {
    const shown = document.getElementById("registro") ?? document.querySelector(".xterm-rows");
    return shown !== null && shown.textContent.includes(prompt.trim());
}

// Resolves once the page shows the pause prompt.
export async function untilpause(page, timeout = 60000) {
    await page.waitForFunction(pauseshown, { timeout, polling: "mutation" }, pauseprompt);
}

// To run in the page before its scripts. window.pausepromptshown resolves to
// the page's clock (performance.now) at the first frame drawn with the
// prompt in the page: in the markup the page came with, a frame is drawn
// only once the scripts ahead of it have run. window.titledrawn resolves to
// the page's clock at the first frame drawn with the title screen after the
// page's first key, window.titleshown to the milliseconds from that key.
export const watchpause = `{
    const whenshown = (shown) => new Promise((resolve) => {
        const frame = () => requestAnimationFrame(() => resolve(performance.now()));
        if (shown()) {
            frame();
            return;
        }
        const observer = new MutationObserver(() => {
            if (shown()) {
                observer.disconnect();
                frame();
            }
        });
        observer.observe(document, { childList: true, subtree: true, characterData: true });
    });
    window.pausepromptshown = whenshown(() => (${pauseshown})(${JSON.stringify(pauseprompt)}));
    const key = new Promise((resolve) => addEventListener("keydown", (event) => resolve(event.timeStamp), { capture: true, once: true }));
    window.titledrawn = key.then(() => whenshown(() => ${titleline}.test(document.getElementById("registro")?.textContent ?? "")));
    window.titleshown = Promise.all([key, window.titledrawn]).then(([pressed, shown]) => shown - pressed);
}`;
