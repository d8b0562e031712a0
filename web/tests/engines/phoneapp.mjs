// What the page does for a phone (the field's keyboard, the service worker),
// read the same way in every engine. Each reader answers null where the page
// does not have the feature, so that its test can say so and skip.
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
