// Functions that run in the page and read its terminal, sent there by every engine's tests.

// The terminal's buffer as logical lines: rows that xterm.js wrapped are
// joined again, and trailing spaces trimmed.
export function pagelines() {
    const buffer = window.zefropage.terminal.buffer.active;
    const lines = [];
    for (let y = 0; y < buffer.length; ++y) {
        const row = buffer.getLine(y);
        const next = buffer.getLine(y + 1);
        const text = row.translateToString(!(next && next.isWrapped));
        if (row.isWrapped && lines.length > 0) {
            lines[lines.length - 1] += text;
        } else {
            lines.push(text);
        }
    }
    return lines.map((line) => line.replace(/ +$/, ""));
}

// The line the cursor is on, rows that xterm.js wrapped joined, trailing spaces trimmed.
export function pagecursorline() {
    const buffer = window.zefropage.terminal.buffer.active;
    let y = buffer.baseY + buffer.cursorY;
    let text = buffer.getLine(y).translateToString();
    while (y > 0 && buffer.getLine(y).isWrapped) {
        text = buffer.getLine(--y).translateToString() + text;
    }
    return text.replace(/ +$/, "");
}

// The foreground colour of every cell on the first row that contains `needle`.
export function pagerowcolours(needle) {
    const buffer = window.zefropage.terminal.buffer.active;
    for (let y = 0; y < buffer.length; ++y) {
        const row = buffer.getLine(y);
        if (row.translateToString().includes(needle)) {
            const cells = [];
            for (let x = 0; x < row.length; ++x) {
                const cell = row.getCell(x);
                cells.push({ char: cell.getChars(), mode: cell.getFgColorMode(), colour: cell.getFgColor(), palette: cell.isFgPalette() });
            }
            return cells;
        }
    }
    return [];
}

// The terminal's text field: whether it has the focus, the keyboard it asks a
// phone for, and what the keyboard may do to the text.
export function pagefield() {
    const field = window.zefropage.terminal.textarea;
    const attributes = ["inputmode", "autocapitalize", "autocorrect", "autocomplete", "spellcheck"];
    return { focused: document.activeElement === field, ...Object.fromEntries(attributes.map((name) => [name, field.getAttribute(name)])) };
}

// The field focused at a question that wants letters: the text keyboard, and
// nothing a phone's keyboard would change ("S" would mean no).
export const restingfield = { focused: true, inputmode: "text", autocapitalize: "off", autocorrect: "off", autocomplete: "off", spellcheck: "false" };
