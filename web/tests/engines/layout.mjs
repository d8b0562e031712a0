// Whether the page's terminal fits its box and the window, read the same way in every engine.
import assert from "node:assert/strict";

// The terminal has 80 columns that fill its box's width to less than a pixel
// a column, rows that fill its height to less than a row, and nothing in the
// window scrolls. Tried for a few seconds: the page fits itself again a frame
// or two after a change of the window's size reaches it.
export async function fitted(driver) {
    const measure = () =>
        driver.evaluate(() => {
            const term = window.zefropage.terminal;
            const screen = term.element.querySelector(".xterm-screen").getBoundingClientRect();
            const box = document.getElementById("terminale");
            const style = getComputedStyle(box);
            const outer = box.getBoundingClientRect();
            return {
                cols: term.cols,
                rowheight: screen.height / term.rows,
                screen: { left: screen.left, right: screen.right, bottom: screen.bottom },
                room: {
                    left: outer.left + parseFloat(style.paddingLeft),
                    right: outer.right - parseFloat(style.paddingRight),
                    bottom: outer.bottom - parseFloat(style.paddingBottom),
                },
                window: { width: window.innerWidth, height: window.innerHeight },
                scroll: { width: document.documentElement.scrollWidth, height: document.documentElement.scrollHeight },
            };
        });
    const fits = (shape) =>
        shape.cols === 80 &&
        shape.screen.left >= shape.room.left &&
        shape.screen.right <= shape.room.right &&
        shape.screen.bottom <= shape.room.bottom &&
        shape.room.bottom - shape.screen.bottom < shape.rowheight &&
        // Each column narrower than the room allows by a pixel at most.
        shape.screen.right - shape.screen.left > shape.room.right - shape.room.left - 80 &&
        shape.scroll.width === shape.window.width &&
        shape.scroll.height === shape.window.height;
    let shape = await measure();
    for (let tries = 0; tries < 20 && !fits(shape); ++tries) {
        await new Promise((resolve) => setTimeout(resolve, 150));
        shape = await measure();
    }
    assert.ok(fits(shape), `${driver.name}: ${JSON.stringify(shape)}`);
}
