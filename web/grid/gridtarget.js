// The rider's target speed: read from what they typed, and the grid's cells nearest to it.

// The km/h typed ("90", "87,5", "87.5"), or null for anything that is not a number.
export function targetspeed(text) {
    const typed = text.trim().replace(",", ".");
    if (!/^\d+(?:\.\d*)?$|^\.\d+$/.test(typed)) {
        return null;
    }
    return Number(typed);
}

// The cells nearest `target`: the three nearest, and every cell as near as
// the third. `speeds` are the cells' km/h as the program printed them, each
// { key, kmh }; a speed that is not a finite number is near nothing.
export function nearestcells(speeds, target, count = 3) {
    if (target === null) {
        return [];
    }
    const near = speeds
        .filter(({ kmh }) => Number.isFinite(kmh))
        .map((cell) => ({ ...cell, distance: Math.abs(cell.kmh - target) }))
        .sort((a, b) => a.distance - b.distance);
    if (near.length <= count) {
        return near;
    }
    const limit = near[count - 1].distance;
    return near.filter(({ distance }) => distance <= limit);
}
