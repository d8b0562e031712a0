// Functions that run in the page and read its log and answer field as a rider would, sent there by every engine's tests.

// The log's text as lines, as the program wrote them with the rider's
// answers echoed; trailing spaces trimmed. The last is the line being
// written (a question waiting for its answer), empty after a line end.
export function pagelines() {
    return document
        .getElementById("registro")
        .textContent.split("\n")
        .map((line) => line.replace(/ +$/, ""));
}

// The line the program is writing: the question it waits at, or the pause.
export function pagecursorline() {
    const lines = document.getElementById("registro").textContent.split("\n");
    return lines[lines.length - 1].replace(/ +$/, "");
}

// Whether the log is scrolled to its end, where its newest line shows; within
// a pixel, as a phone's screen scrolls by fractions of one.
export function pagelogatend() {
    const log = document.getElementById("registro");
    return Math.abs(log.scrollHeight - log.clientHeight - log.scrollTop) <= 1;
}

// The colour of every character of the first line that contains `needle`:
// [{ char, colour }], colour as the browser computes it ("rgb(…)").
export function pagerowcolours(needle) {
    const line = Array.from(document.querySelectorAll("#registro .riga")).find((row) => row.textContent.includes(needle));
    if (!line) {
        return [];
    }
    const cells = [];
    const walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const colour = getComputedStyle(node.parentElement).color;
        for (const char of node.data) {
            if (char !== "\n") {
                cells.push({ char, colour });
            }
        }
    }
    return cells;
}

// The colour the log gives ordinary text, and cyan, as computed in the page.
export function pagecolours() {
    const probe = document.createElement("span");
    probe.className = "ciano";
    document.getElementById("registro").append(probe);
    const colours = { plain: getComputedStyle(document.getElementById("registro")).color, cyan: getComputedStyle(probe).color };
    probe.remove();
    return colours;
}

// The answer field: whether it has the focus, the keyboard it asks a phone
// for, and what the keyboard may do to the text.
export function pagefield() {
    const field = document.getElementById("risposta");
    const attributes = ["inputmode", "enterkeyhint", "autocapitalize", "autocorrect", "autocomplete", "spellcheck"];
    return { focused: document.activeElement === field, ...Object.fromEntries(attributes.map((name) => [name, field.getAttribute(name)])) };
}

// The field focused at a question that wants letters: the text keyboard, and
// nothing a phone's keyboard would change ("S" would mean no).
export const restingfield = {
    focused: true,
    inputmode: "text",
    enterkeyhint: "send",
    autocapitalize: "off",
    autocorrect: "off",
    autocomplete: "off",
    spellcheck: "false",
};

// Text pasted into the answer field as the clipboard hands it over, lines and all.
export function pagepaste(text) {
    const field = document.getElementById("risposta");
    field.focus();
    const data = new DataTransfer();
    data.setData("text/plain", text);
    const event = new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true });
    if (event.clipboardData?.getData("text/plain") !== text) {
        // Firefox makes the event without the data it was given, as if
        // nothing had been copied; a real paste has it.
        Object.defineProperty(event, "clipboardData", { value: data });
    }
    if (field.dispatchEvent(event)) {
        // Not taken by the page: the browser would insert it as it is.
        field.setRangeText(text, field.selectionStart, field.selectionEnd, "end");
    }
}

// How the log's lines are laid out, measured from the rendered characters:
// the words of prose lines that were broken across two rendered lines, the
// column lines that wrapped or reach past the log's edges, the text size of
// prose and of the narrowest column block, and whether the page scrolls
// sideways. Each character's rectangle comes from a range over it alone.
export function pagelayout() {
    const log = document.getElementById("registro");
    const style = getComputedStyle(log);
    const box = log.getBoundingClientRect();
    const inner = { left: box.left + parseFloat(style.paddingLeft) - 0.5, right: box.right - parseFloat(style.paddingRight) + 0.5 };
    const range = document.createRange();
    const chars = (line) => {
        const out = [];
        const walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            for (let i = 0; i < node.data.length; ++i) {
                if (node.data[i] === "\n") {
                    continue;
                }
                range.setStart(node, i);
                range.setEnd(node, i + 1);
                // The character's own box: at a wrap, some engines add an
                // empty one at the end of the line before.
                const rect = [...range.getClientRects()].filter((box) => box.width > 0).at(-1) ?? range.getBoundingClientRect();
                out.push({ char: node.data[i], top: Math.round(rect.top), left: rect.left, right: rect.right });
            }
        }
        return out;
    };
    const brokenwords = [];
    const wrappedcolumns = [];
    const outside = [];
    let prosesize = null;
    let columnsize = Infinity;
    for (const line of log.querySelectorAll(".riga")) {
        const shown = chars(line);
        if (shown.length === 0) {
            continue;
        }
        const incolumns = line.closest(".colonne") !== null;
        const size = parseFloat(getComputedStyle(line).fontSize);
        if (incolumns) {
            columnsize = Math.min(columnsize, size);
            if (new Set(shown.map((c) => c.top)).size > 1) {
                wrappedcolumns.push(line.textContent);
            }
        } else {
            prosesize ??= size;
            for (let i = 1; i < shown.length; ++i) {
                if (shown[i].char !== " " && shown[i - 1].char !== " " && shown[i].top !== shown[i - 1].top) {
                    brokenwords.push(line.textContent.trim());
                    break;
                }
            }
        }
        const visible = shown.filter((c) => c.char !== " ");
        if (visible.some((c) => c.left < inner.left || c.right > inner.right)) {
            outside.push(line.textContent.trimEnd());
        }
    }
    return {
        brokenwords,
        wrappedcolumns,
        outside,
        prosesize,
        columnsize: columnsize === Infinity ? null : columnsize,
        sideways: document.documentElement.scrollWidth > window.innerWidth,
    };
}
