// The answers the page offers under its answer field (#proposte), read and tapped through any engine's driver, and
// what each question must offer, from the program's own texts (src/texts.h) and the answers given before.
import { questions } from "./transcripts.mjs";
import { until } from "./logreader.mjs";

// What each answer of a choice means, as the program words it.
const meanings = {
    tyreknown: [
        ["s", "Conosco la circonferenza"],
        ["n", "Inserisco le misure"],
    ],
    notation: [
        ["1", "Misure del tipo 3.00-10"],
        ["2", "Misure del tipo 90/90-10"],
    ],
    gearbox: [
        ["3", "Cambio a 3 marce"],
        ["4", "Cambio a 4 marce"],
        ["c", "Cambio con quarta corta"],
        ["i", "Tabella a 4 marce con la quarta corta"],
    ],
    again: [
        ["s", "Calcola altri rapporti"],
        ["n", "Termina"],
    ],
};

// The buttons as the page must show them: the text each sends, and its
// visible text (which names it), the answer then what it means.
const buttons = (pairs) => pairs.map(([answer, meaning]) => ({ answer, text: `${answer} ${meaning}` }));

// The buttons offered at each choice, by the question the log ends with.
export const choicebuttons = new Map([
    [questions[0], buttons(meanings.tyreknown)],
    [questions[1], buttons(meanings.notation)],
    [questions[8], buttons(meanings.gearbox)],
    [questions[9], buttons(meanings.again)],
]);

// The one button offered at a number answered before with `text`.
export const asbefore = (text) => buttons([[text, "come prima"]]);

// The buttons shown now: what each sends, and its text.
export const shownproposals = (driver) =>
    driver.evaluate(() => Array.from(document.querySelectorAll("#proposte button"), (button) => ({ answer: button.dataset.risposta, text: button.textContent })));

// A tap (a pointer's click) on the button that sends `answer`, answered once
// the page has taken it: the buttons it was among are gone (the next
// question's, even with the same answers, are new ones).
export async function tapproposal(driver, answer) {
    const selector = `#proposte button[data-risposta="${answer}"]`;
    await driver.evaluate((tapped) => (document.querySelector(tapped).dataset.tapped = ""), selector);
    await driver.click(selector);
    await until(driver, `the tapped ${answer} to be taken`, () => driver.evaluate(() => document.querySelector("#proposte [data-tapped]") === null));
}

// From now on, every set of buttons the row is given is kept in the page,
// each as the answers it sends, however soon it is taken away again.
export const watchproposals = (driver) =>
    driver.evaluate(() => {
        window.zefrooffers = [];
        new MutationObserver((records) => {
            for (const record of records) {
                const added = Array.from(record.addedNodes, (node) => node.dataset?.risposta).filter((answer) => answer !== undefined);
                if (added.length > 0) {
                    window.zefrooffers.push(added);
                }
            }
        }).observe(document.getElementById("proposte"), { childList: true });
    });

export const watchedproposals = (driver) => driver.evaluate(() => window.zefrooffers);

// The row's box and each button's, the log's height and the window's width:
// the row must keep its height whatever it holds, and each button a finger's
// size, whole in it.
export const proposalboxes = (driver) =>
    driver.evaluate(() => {
        const row = document.getElementById("proposte");
        const box = (element) => {
            const { top, bottom, left, right, height } = element.getBoundingClientRect();
            return { top, bottom, left, right, height };
        };
        return {
            width: window.innerWidth,
            log: document.getElementById("registro").getBoundingClientRect().height,
            row: { ...box(row), scrollwidth: row.scrollWidth, clientwidth: row.clientWidth },
            buttons: Array.from(row.querySelectorAll("button"), box),
        };
    });
