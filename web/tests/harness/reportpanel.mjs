// The report's panel (the chart and its buttons), readied and its copy button pressed the same way in every engine.
import { until } from "./logreader.mjs";

// The chart and the report's buttons are set up once the browser is idle,
// the chart first, which then draws its empty axes in a frame of its own:
// resolves once they are drawn, the buttons ready with them. Not on a phone
// held upright, where the chart, out of view, draws nothing.
export const untilpanel = (driver) =>
    until(driver, "the chart's axes", () => driver.evaluate(() => document.querySelector("#graficosvg .assi") !== null));

// Presses the button named `label` ("Copia prospetto", "Copia link") as a
// rider would, once a report has enabled it, and answers the text it handed
// to the clipboard, and the error, if any, with which the engine refused it.
// The report's buttons are set up once the browser is idle: until then the
// copy button stays disabled.
export async function copiedtext(driver, label = "Copia prospetto") {
    const ready = await until(driver, `the "${label}" button to be enabled`, () =>
        driver.evaluate((label) => {
            const button = [...document.querySelectorAll("button")].find((element) => element.textContent.trim() === label);
            return button === undefined ? "missing" : !button.disabled;
        }, label)
    );
    if (ready === "missing") {
        throw new Error(`the page has no "${label}" button`);
    }
    await driver.evaluate((label) => {
        const button = [...document.querySelectorAll("button")].find((element) => element.textContent.trim() === label);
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
    }, label);
    await driver.click('[data-zefrotest="copia"]');
    await until(driver, "the clipboard to take the text", () => driver.evaluate(() => window.zefrocopied.settled));
    return driver.evaluate(() => ({ text: window.zefrocopied.text, error: window.zefrocopied.error }));
}
