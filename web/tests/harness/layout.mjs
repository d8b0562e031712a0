// Whether the page's log fits the window, read the same way in every engine, and the page's height following the window.
import { pagelayout } from "./logpage.mjs";
import { until, untilholds } from "./logreader.mjs";

// Nothing in the window scrolls sideways, no prose word is broken across
// lines, and every line in columns is whole on one line inside the log; the
// layout it was read from. Waited for: the page lays itself out again a frame
// or two after a change of the window's size reaches it.
export function fitted(driver) {
    const fits = (shape) => !shape.sideways && shape.brokenwords.length === 0 && shape.wrappedcolumns.length === 0 && shape.outside.length === 0;
    return untilholds(driver, "the log to fit the window", () => driver.evaluate(pagelayout), fits);
}

// Once the page's height is the visual viewport's, which the page follows
// (page/viewport.js) in the frame after the window changes size.
export const untilviewport = (driver) =>
    until(driver, "the page's height to follow the window", () =>
        driver.evaluate(() => {
            const viewport = window.visualViewport;
            return document.documentElement.style.getPropertyValue("--visibleheight") === `${viewport.height * viewport.scale}px`;
        })
    );
