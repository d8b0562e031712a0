// The report's panel (the chart and its buttons), readied and its copy button pressed the same way in every engine.
import { until } from "./logreader.mjs";

// The chart and the report's buttons are set up once the browser is idle,
// the chart first, which then draws its empty axes in a frame of its own:
// resolves once they are drawn, the buttons ready with them. Not on a phone
// held upright, where the chart, out of view, draws nothing.
export const untilpanel = (driver) =>
    until(driver, "the chart's empty axes", () => driver.evaluate(() => document.querySelector("#graficosvg .assi") !== null), 5000);

// Presses the button named `label` ("Copia prospetto", "Copia link") as a
// rider would and answers the text it handed to the clipboard, and the
// error, if any, with which the engine refused it.
export async function copiedtext(driver, label = "Copia prospetto") {
    const ready = await driver.evaluate((label) => {
        const button = [...document.querySelectorAll("button")].find((element) => element.textContent.trim() === label);
        if (!button) {
            return "missing";
        }
        button.setAttribute("data-zefrotest", "copia");
        window.zefrocopied = { text: null, error: null, settled: false };
        const clipboard = navigator.clipboard;
        const write = clipboard.writeText.bind(clipboard);
        clipboard.writeText = (text) => {
            window.zefrocopied.text = text;
            return write(text).then(
                () => (window.zefrocopied.settled = true),
                (error) => {
                    Object.assign(window.zefrocopied, { error: String(error), settled: true });
                    throw error;
                }
            );
        };
        return !button.disabled;
    }, label);
    if (ready === "missing") {
        throw new Error(`the page has no "${label}" button`);
    }
    if (!ready) {
        throw new Error("the copy button is disabled after a report");
    }
    await driver.click('[data-zefrotest="copia"]');
    await until(driver, "nothing reaches the clipboard", () => driver.evaluate(() => window.zefrocopied.settled), 5000);
    return driver.evaluate(() => ({ text: window.zefrocopied.text, error: window.zefrocopied.error }));
}
