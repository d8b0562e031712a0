// What the page adds around its terminal (the field's keyboard, the service
// worker, the chart and the copy button), read the same way in every engine.
// Each reader answers null where the page does not have the feature, so that
// its test can say so and skip.
import { readFileSync } from "node:fs";
import { questions } from "../browser/transcripts.mjs";
import { reloadpage, until } from "./terminal.mjs";

// The questions whose answer is a number.
export const numberquestions = questions.slice(2, 8);

// The terminal's text field: the keyboard it asks a phone for, and what the
// keyboard may do to the text.
export const fieldmodes = (driver) =>
    driver.evaluate(() => {
        const field = window.zefropage.terminal.textarea;
        const attributes = ["inputmode", "autocapitalize", "autocorrect", "spellcheck"];
        return Object.fromEntries(attributes.map((name) => [name, field.getAttribute(name)]));
    });

// Whether the page's service worker controls it after a reload: null when
// the page has no manifest (and so no worker).
export async function workercontrols(driver) {
    const has = await driver.evaluate(() => ({
        manifest: document.querySelector('link[rel="manifest"]') !== null,
        workers: "serviceWorker" in navigator,
    }));
    if (!has.manifest) {
        return null;
    }
    if (!has.workers) {
        throw new Error(`${driver.name} offers this page no service workers`);
    }
    const active = () =>
        driver.evaluate(async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            return Boolean(registration && registration.active);
        });
    await until(driver, "no service worker is active", active);
    await reloadpage(driver);
    return driver.evaluate(() => navigator.serviceWorker.controller !== null);
}

// The accessible names of the chart's lines, in the order they are drawn:
// null when the page has no chart (an SVG with a name outside the terminal).
export const chartlines = (driver) =>
    driver.evaluate(() => {
        const name = (element) => element.getAttribute("aria-label") ?? element.querySelector(":scope > title")?.textContent ?? null;
        const chart = [...document.querySelectorAll("svg")].find((svg) => !svg.closest("#terminale") && name(svg));
        if (!chart) {
            return null;
        }
        return [...chart.querySelectorAll("path, polyline, line")].map(name).filter((label) => label);
    });

// Presses the "Copia prospetto" button as a rider would and answers the text
// it handed to the clipboard, and the error, if any, with which the engine
// refused it; null when there is no such button.
export async function copiedtext(driver) {
    const ready = await driver.evaluate(() => {
        const button = [...document.querySelectorAll("button")].find((element) => element.textContent.trim() === "Copia prospetto");
        if (!button) {
            return null;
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
    });
    if (ready === null) {
        return null;
    }
    if (!ready) {
        throw new Error("the copy button is disabled after a report");
    }
    await driver.click('[data-zefrotest="copia"]');
    await until(driver, "nothing reaches the clipboard", () => driver.evaluate(() => window.zefrocopied.settled), 5000);
    return driver.evaluate(() => ({ text: window.zefrocopied.text, error: window.zefrocopied.error }));
}

// The first report of a native case as the program printed it, each line
// with its own spaces: from the primary to the table's last row.
export function reportlines(name) {
    const output = readFileSync(new URL(`../../../tests/e2e/cases/${name}/expected`, import.meta.url), "latin1").split("\n");
    const first = output.findIndex((line) => line.startsWith("Hai scelto la primaria"));
    const last = output.findIndex((line, index) => index > first && line.startsWith(" 12000:"));
    return output.slice(first, last + 1);
}

// The table's column labels, as its header line gives them.
export function tablelabels(output) {
    const header = output.find((line) => /^ +Prima /.test(line));
    return header.trim().split(/ {2,}/);
}
