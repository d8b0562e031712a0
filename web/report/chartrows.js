// Which table row the chart reads: the nearest to an engine speed under the pointer, or the next one from the keyboard.

// The index of the row whose engine speed is nearest `rpm`; of two as near,
// the lower. Beyond either end, the row at that end.
export function nearestrow(rows, rpm) {
    let nearest = 0;
    rows.forEach((row, i) => {
        if (Math.abs(row.rpm - rpm) < Math.abs(rows[nearest].rpm - rpm)) {
            nearest = i;
        }
    });
    return nearest;
}

// The row an arrow key moves to (`step` -1 or 1) from `row`, among `count`
// rows, stopping at the ends; with no row read yet, ArrowRight reads the
// first row and ArrowLeft the last.
export function steprow(row, step, count) {
    const from = row ?? (step > 0 ? -1 : count);
    return Math.min(count - 1, Math.max(0, from + step));
}
