// What every engine's driver offers the suite, so that one test body runs in each.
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
//                        the window's new size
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
