// The few W3C WebDriver commands the tests send, over HTTP with node's fetch.
// A client of our own: a handful of calls, and nothing new in the lock file.

// A session on the WebDriver server at `base` (e.g. http://127.0.0.1:4444).
export async function newsession(base, capabilities) {
    const value = await send(base, "POST", "/session", { capabilities: { alwaysMatch: capabilities } });
    return new Session(base, value.sessionId);
}

// The server's answer's value, or its error as an exception.
async function send(base, method, route, body) {
    const response = await fetch(base + route, {
        method,
        headers: body === undefined ? {} : { "Content-Type": "application/json; charset=utf-8" },
        body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) {
        const { error, message } = answer.value ?? {};
        throw new Error(`${method} ${route}: ${error}: ${message}`);
    }
    return answer.value;
}

// The element reference's key in the protocol's JSON.
const elementkey = "element-6066-11e4-a52e-4f735466cecf";

class Session {
    constructor(base, id) {
        this.base = base;
        this.id = id;
    }

    command(method, route = "", body) {
        return send(this.base, method, `/session/${this.id}${route}`, body);
    }

    close() {
        return this.command("DELETE");
    }

    go(url) {
        return this.command("POST", "/url", { url });
    }

    reload() {
        return this.command("POST", "/refresh", {});
    }

    // Runs `script`, a function body, in the page with `args` as its
    // arguments; a promise it returns is awaited by the browser.
    execute(script, args = []) {
        return this.command("POST", "/execute/sync", { script, args });
    }

    async find(selector) {
        const found = await this.command("POST", "/element", { using: "css selector", value: selector });
        return found[elementkey];
    }

    async click(selector) {
        const element = await this.find(selector);
        return this.command("POST", `/element/${element}/click`, {});
    }

    // Key actions, as the keyboard sends them to whatever has the focus:
    // `keys` are [down|up, key] pairs; a key is a character or one of the
    // protocol's code points for named keys.
    keys(keys) {
        const actions = keys.map(([what, value]) => ({ type: what === "down" ? "keyDown" : "keyUp", value }));
        return this.command("POST", "/actions", { actions: [{ type: "key", id: "keyboard", actions }] });
    }

    resize(width, height) {
        return this.command("POST", "/window/rect", { width, height });
    }

    // The page's screenshot, as PNG bytes.
    async screenshot() {
        return Buffer.from(await this.command("GET", "/screenshot"), "base64");
    }
}

// The protocol's code points for the named keys the tests press.
export const namedkeys = {
    Backspace: "\uE003",
    Enter: "\uE007",
    ArrowUp: "\uE013",
    Control: "\uE009",
};
