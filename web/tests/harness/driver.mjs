// What every engine's driver offers the suite, so that one test body runs in each.
import { until } from "./logreader.mjs";

// Its members:
//
//   name                 the engine, as the tests' messages name it
//   errors               the page's errors heard since it was opened (uncaught,
//                        rejected and unhandled, or logged with console.error)
//   go(url), reload()    load the page; resolve once it has loaded
//   evaluate(fn, ...args)
//                        run fn in the page (no closure: it is sent as text),
//                        awaiting a promise it returns; its answer as JSON
//   press(key), presseach(keys)
//                        keys pressed at whatever has the focus: a character,
//                        or "Enter", "Backspace" or "ArrowUp"
//   ctrl(key)            the key with Control held down
//   click(selector)      a pointer's click on the element
//   resize(width, height)
//                        the window's new size; resolves once the page has it
//   offline(on)          the browser's own offline mode, or null where the
//                        engine has none (the tests stop the server instead)
//   screenshot(file)     the page as a PNG, for looking at it
//   close()              the browser and all it started, gone
const members = ["name", "errors", "go", "reload", "evaluate", "press", "presseach", "ctrl", "click", "resize", "offline", "screenshot", "close"];

// The driver, once it is seen to have every member.
export function asdriver(driver) {
    const missing = members.filter((member) => !(member in driver));
    if (missing.length > 0) {
        throw new Error(`${driver.name}'s driver lacks ${missing.join(", ")}`);
    }
    return driver;
}

// Once the page's window has the size asked for, as `widthname` and
// `heightname` of its window tell it (innerWidth, outerWidth): the browser
// hands a new size to the page on a way of its own, after the call that asked.
export const untilsized = (driver, widthname, heightname, width, height) =>
    until(driver, `the page's window to be ${width}×${height}`, () =>
        driver.evaluate((names, size) => window[names[0]] === size[0] && window[names[1]] === size[1], [widthname, heightname], [width, height])
    );
