// The grid's part of the page's address, and the engine speed it shows until the rider chooses one.
import { viewfragment } from "../link/linkformat.js";

export const cruising = "7500"; // the engine speed a rider asks about most

// The view's part of the address before the grid is made: as the address
// asked (`opened`), or the defaults.
export function openingfragment(opened) {
    return viewfragment({ gear: opened?.gear ?? null, rpm: opened?.rpm ?? cruising, target: opened?.target ?? "" });
}
