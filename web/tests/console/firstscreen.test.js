// The first screen the page is built with, taken over by the log: the nodes shown kept, the program's same bytes adding nothing, its other bytes winning; and the key pressed at that screen's pause kept for the program.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { bytesattribute, decodebytes, encodebytes } from "../../console/firstscreen.js";
import { LineDiscipline } from "../../console/linediscipline.js";
import { LogView } from "../../console/logview.js";
import { SmallDocument } from "../../tools/smalldocument.mjs";

const bytes = (text) => new TextEncoder().encode(text);

// A start-up screen in small: cyan, empty lines, a two-row mark, its
// caption, the pause's prompt with no line end.
const startup = "\x1b[0;36m\n\n   ***  ***\n    ******\n\n   Caption\n\nPress a key . . . ";
// What comes after the key: the title, then the first question.
const afterkey = "\n\n    *****\n\x1b[0m\nQuestion? ";

let restore;
before(() => {
    restore = { document: globalThis.document, ResizeObserver: globalThis.ResizeObserver, requestAnimationFrame: globalThis.requestAnimationFrame };
    globalThis.document = new SmallDocument();
    globalThis.ResizeObserver = class {
        observe() {}
    };
    globalThis.requestAnimationFrame = () => 0;
});
after(() => Object.assign(globalThis, restore));

// A log element as a page would hold it: empty, or holding the first
// screen made (as the site's build makes it) from `shown`, with `kept` as its
// bytes.
function logelement(shown = null, kept = shown) {
    const element = document.createElement("div");
    if (shown !== null) {
        const made = document.createElement("div");
        new LogView(made).write(shown);
        element.append(...made.childNodes);
        element.setAttribute(bytesattribute, encodebytes(bytes(kept)));
    }
    return element;
}

// The log's markup once the program has written `text` into an empty log,
// in one write, then the rider's `echoes`.
function written(text, echoes = []) {
    const view = new LogView(logelement());
    view.write(text);
    echoes.forEach((echoed) => view.echo(echoed));
    return view.element.innerHTML;
}

// Every element within `element`.
const elements = (element) => element.querySelectorAll("*");

describe("the log takes over the first screen", () => {
    it("keeps the nodes shown, and the program's same bytes, however split, add nothing", () => {
        const element = logelement(startup);
        const shown = elements(element);
        const view = new LogView(element);
        assert.equal(element.getAttribute(bytesattribute), null);
        assert.ok(view.showsahead);
        view.reset();
        const cut = startup.indexOf("Caption");
        for (const piece of [startup.slice(0, 5), startup.slice(5, cut), startup.slice(cut)]) {
            assert.equal(view.write(bytes(piece)), "");
        }
        assert.deepEqual(elements(element), shown);
        assert.equal(view.showsahead, false);
        // From there on the log is what writing the whole output makes.
        view.write(afterkey);
        assert.equal(element.innerHTML, written(startup + afterkey));
        assert.ok(shown.every((node) => elements(element).includes(node)));
    });

    it("writes what follows the screen's bytes in the same write", () => {
        const view = new LogView(logelement(startup));
        assert.equal(view.write(startup + afterkey), "\n\n    *****\n\nQuestion? ");
        assert.equal(view.element.innerHTML, written(startup + afterkey));
    });

    it("lays the bytes out again where the markup shown is not theirs", () => {
        const view = new LogView(logelement("\x1b[0;36m\n\n   Other\n\nPress a key . . . ", startup));
        assert.equal(view.element.innerHTML, written(startup));
        view.write(startup + afterkey);
        assert.equal(view.element.innerHTML, written(startup + afterkey));
    });

    it("shows the program's output where it differs, the rider's lines echoed meanwhile after it", () => {
        const view = new LogView(logelement(startup));
        view.echo("s");
        view.echo("128");
        const other = startup.replace("Caption", "Changed") + afterkey;
        view.write(startup.slice(0, 12));
        view.write(other.slice(12));
        assert.equal(view.element.innerHTML, written(other, ["s", "128"]));
    });

    it("stays for a new run until a run writes to it or the rider answers", () => {
        const element = logelement(startup);
        const view = new LogView(element);
        const shown = elements(element);
        view.reset();
        assert.deepEqual(elements(element), shown);
        view.echo("s");
        view.reset();
        assert.equal(element.innerHTML, "");
        assert.equal(view.showsahead, false);
    });

    it("keeps its bytes on the page as printable text, whatever they are", () => {
        const all = Uint8Array.from({ length: 256 }, (_, byte) => byte);
        const text = encodebytes(all);
        assert.match(text, /^[\x20-\x7e]*$/);
        assert.doesNotMatch(text, /["&<>]/);
        assert.deepEqual(decodebytes(text), all);
        assert.equal(encodebytes(bytes("Premere . . . ")), "Premere . . . ");
        for (const wrong of ["%", "%4", "%zz", "100%", "\x1b"]) {
            assert.equal(decodebytes(wrong), null, wrong);
        }
    });
});

describe("a key pressed at the pause shown ahead of the program", () => {
    const text = (data) => new TextDecoder().decode(data);

    it("is held for the program's pause; the lines typed after it are answers", async () => {
        const line = new LineDiscipline(() => {});
        line.holdkey();
        assert.equal(line.keymode, true);
        line.sendkey("x");
        assert.equal(line.keymode, false);
        line.sendline("s");
        line.sendline("128");
        // The program's pause: key mode, the lines typed before it kept as answers, then its key.
        line.setkeymode(true);
        assert.equal(text(line.takewaiting()), "s\n128\n");
        assert.equal(text(await line.read()), "x");
        line.setkeymode(false);
        assert.equal(line.takewaiting().length, 0);
    });

    it("is the pause's own when the program gets there first", async () => {
        const line = new LineDiscipline(() => {});
        line.holdkey();
        line.setkeymode(true);
        const read = line.read();
        line.sendkey("\r");
        assert.equal(text(await read), "\n");
    });
});
