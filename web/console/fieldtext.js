// The answer field's text worked out apart from the page: the key an input method added at the pause, and a paste of several lines.

// The first character in `now` that is not in `kept`, the field's text
// before: what lies between the two texts' common start and common end.
// Undefined where nothing was added.
export function addedkey(kept, now) {
    let start = 0;
    while (start < kept.length && start < now.length && kept[start] === now[start]) {
        ++start;
    }
    let end = 0;
    while (end < kept.length - start && end < now.length - start && kept.at(-1 - end) === now.at(-1 - end)) {
        ++end;
    }
    return Array.from(now.slice(start, now.length - end))[0];
}

// `text` pasted over the field's `value` from `start` to `end` (its
// selection): the whole lines to send, each without its line end; the text
// left in the field, what follows the last line end and what followed the
// selection; and the caret, between the two.
export function pastedlines(value, start, end, text) {
    const lines = (value.slice(0, start) + text).split(/\r\n|\r|\n/);
    const rest = lines.pop() + value.slice(end);
    return { lines, rest, caret: rest.length - (value.length - end) };
}
