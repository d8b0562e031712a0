// WebKitGTK's MiniBrowser, driven by WebKitWebDriver on a virtual X display, behind the engines' common driver (see driver.mjs).
import { spawn } from "node:child_process";
import { existsSync, readdirSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { asdriver, untilsized } from "./driver.mjs";
import { namedkeys, newsession } from "./webdriver.mjs";

export const webdriverpath = process.env.ZEFRO_WEBKITDRIVER || "/usr/bin/WebKitWebDriver";
// Debian puts the browser in the library's folder, under the machine's own triplet.
export const minibrowserpath =
    process.env.ZEFRO_MINIBROWSER ||
    readdirSync("/usr/lib")
        .map((triplet) => `/usr/lib/${triplet}/webkit2gtk-4.1/MiniBrowser`)
        .find((file) => existsSync(file));

// A display of its own: Xvfb picks a free number and tells it on fd 3.
function xvfb() {
    const server = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], {
        stdio: ["ignore", "ignore", "ignore", "pipe"],
    });
    return new Promise((resolve, reject) => {
        let told = "";
        server.stdio[3].on("data", (data) => {
            told += data;
            if (told.includes("\n")) {
                resolve({ server, display: `:${told.trim()}` });
            }
        });
        server.on("error", reject);
        server.on("exit", (code) => reject(new Error(`Xvfb exited (${code}) before naming its display`)));
    });
}

// A port nobody listens on now.
function freeport() {
    return new Promise((resolve) => {
        const probe = createServer().listen(0, "127.0.0.1", () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

// Until the WebDriver server answers its status.
async function untilready(base, driver) {
    for (let tries = 0; tries < 100; ++tries) {
        if (driver.exitCode !== null) {
            throw new Error(`WebKitWebDriver exited (${driver.exitCode})`);
        }
        try {
            const status = await (await fetch(`${base}/status`)).json();
            if (status.value?.ready) {
                return;
            }
        } catch {
            // Not listening yet.
        }
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    throw new Error("WebKitWebDriver does not answer");
}

const keyvalue = (key) => namedkeys[key] ?? key;

// A MiniBrowser window of its own, on a display of its own.
export async function webkit() {
    const { server: display, display: name } = await xvfb();
    const stops = [() => display.kill()];
    try {
        const port = await freeport();
        const server = spawn(webdriverpath, [`--port=${port}`], { env: { ...process.env, DISPLAY: name }, stdio: "ignore" });
        stops.unshift(() => server.kill());
        const base = `http://127.0.0.1:${port}`;
        await untilready(base, server);
        const session = await newsession(base, {
            browserName: "MiniBrowser",
            "webkitgtk:browserOptions": { binary: minibrowserpath, args: ["--automation"] },
        });
        stops.unshift(() => session.close());
        await session.resize(1280, 800);
        const errors = [];
        // WebDriver tells nothing of the page's errors: listeners, and a
        // console.error that tells them too, are put in as soon as the page
        // has loaded, and what they heard is read back with every evaluate.
        // So are breaches of the page's Content-Security-Policy: from then on
        // only (WebKit keeps no report of earlier ones for a ReportingObserver;
        // Chromium and Firefox hear them from the page's first script on).
        const listen = () =>
            session.execute(`window.zefroerrors = [];
                document.addEventListener("securitypolicyviolation", (event) =>
                    window.zefroerrors.push("securitypolicyviolation: " + event.effectiveDirective + " refused " + (event.blockedURI || "inline")));
                window.addEventListener("error", (event) => window.zefroerrors.push(String(event.message)));
                window.addEventListener("unhandledrejection", (event) => window.zefroerrors.push(String(event.reason)));
                const logerror = console.error.bind(console);
                console.error = (...words) => {
                    window.zefroerrors.push(words.join(" "));
                    logerror(...words);
                };`);
        const driver = asdriver({
            name: "WebKit",
            errors,
            async go(url) {
                errors.length = 0;
                await session.go(url);
                await listen();
            },
            async reload() {
                errors.length = 0;
                await session.reload();
                await listen();
            },
            // The function's answer, and the errors heard since the last look.
            async evaluate(fn, ...args) {
                const [value, heard] = await session.execute(
                    `return Promise.resolve((${fn}).apply(null, arguments)).then((value) =>
                        [value, window.zefroerrors ? window.zefroerrors.splice(0) : []]);`,
                    args
                );
                errors.push(...heard);
                return value;
            },
            press: (key) => session.keys([["down", keyvalue(key)], ["up", keyvalue(key)]]),
            // One action sequence: still a key at a time, in one request.
            presseach: (keys) => session.keys(keys.flatMap((key) => [["down", keyvalue(key)], ["up", keyvalue(key)]])),
            ctrl: (key) =>
                session.keys([["down", namedkeys.Control], ["down", key], ["up", key], ["up", namedkeys.Control]]),
            click: (selector) => session.click(selector),
            // The window's size: the page gets what its toolbar leaves. The
            // window may not go as small as asked (MiniBrowser's is at least
            // 447 px wide): the page is waited for at the size it was given.
            async resize(width, height) {
                const given = await session.resize(width, height);
                await untilsized(driver, "outerWidth", "outerHeight", given.width, given.height);
            },
            // No offline mode in WebDriver: the test stops the server instead.
            offline: null,
            async screenshot(file) {
                writeFileSync(file, await session.screenshot());
            },
            close: () => stopall(stops),
        });
        return driver;
    } catch (error) {
        await stopall(stops);
        throw error;
    }
}

// The session, the WebDriver server and the display, in that order, each
// whether or not the one before stopped cleanly.
async function stopall(stops) {
    for (const stop of stops) {
        try {
            await stop();
        } catch {
            // Stopped already, or stops with what comes after it.
        }
    }
}
