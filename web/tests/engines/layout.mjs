// Whether the page's log fits the window, read the same way in every engine.
import assert from "node:assert/strict";
import { pagelayout } from "../browser/logpage.mjs";

// Nothing in the window scrolls sideways, no prose word is broken across
// lines, and every line in columns is whole on one line inside the log. Tried
// for a few seconds: the page lays itself out again a frame or two after a
// change of the window's size reaches it.
export async function fitted(driver) {
    const fits = (shape) => !shape.sideways && shape.brokenwords.length === 0 && shape.wrappedcolumns.length === 0 && shape.outside.length === 0;
    let shape = await driver.evaluate(pagelayout);
    for (let tries = 0; tries < 20 && !fits(shape); ++tries) {
        await new Promise((resolve) => setTimeout(resolve, 150));
        shape = await driver.evaluate(pagelayout);
    }
    assert.ok(fits(shape), `${driver.name}: ${JSON.stringify(shape)}`);
    return shape;
}
