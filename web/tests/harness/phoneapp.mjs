// What the page does for a phone (the field's keyboard, the service worker),
// read the same way in every engine.
import { pagefield } from "./logpage.mjs";
import { reloadpage, until } from "./logreader.mjs";

// The answer field (#risposta): its focus, and the keyboard it asks a phone for.
export const fieldmodes = (driver) => driver.evaluate(pagefield);

// Whether the page's service worker controls it after a reload; an error when
// the page has no manifest or the engine no service workers.
export async function workercontrols(driver) {
    const has = await driver.evaluate(() => ({
        manifest: document.querySelector('link[rel="manifest"]') !== null,
        workers: "serviceWorker" in navigator,
    }));
    if (!has.manifest) {
        throw new Error("the page links no manifest");
    }
    if (!has.workers) {
        throw new Error(`${driver.name} offers this page no service workers`);
    }
    const active = () =>
        driver.evaluate(async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            return Boolean(registration && registration.active);
        });
    await until(driver, "a service worker to be active", active);
    await reloadpage(driver);
    return driver.evaluate(() => navigator.serviceWorker.controller !== null);
}
