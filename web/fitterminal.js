// Sizes the terminal to its box: the largest font at which 80 columns fit the width, and as many rows as fill the height.
"use strict";

// The program's screens and tables are 80 columns wide, so the width decides
// the font size; the height only decides how many rows show.
const fitcolumns = 80;
const fitmaxfontsize = 32;

function fitterminal(term, box) {
    const style = getComputedStyle(box);
    const width = box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const height = box.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    if (width <= 0 || height <= 0) {
        return;
    }
    const screen = term.element.querySelector(".xterm-screen");
    // xterm.js measures its cell when the font size changes and lays the
    // screen out at once; a cell's width grows in proportion to the font size
    // but for rounding, so a guess from the current cell is tried, then
    // stepped down until the columns fit.
    const cellwidth = () => screen.getBoundingClientRect().width / term.cols;
    let size = Math.min(fitmaxfontsize, Math.floor((4 * term.options.fontSize * width) / (fitcolumns * cellwidth())) / 4);
    term.options.fontSize = size;
    while (size > 4 && cellwidth() * fitcolumns > width) {
        size -= 0.25;
        term.options.fontSize = size;
    }
    const cellheight = screen.getBoundingClientRect().height / term.rows;
    term.resize(fitcolumns, Math.max(2, Math.floor(height / cellheight)));
}

// Fits now and whenever the box changes size: the window's size, or the
// footer's when its notice wraps onto another line. Once per frame at most.
function fitterminalalways(term, box) {
    fitterminal(term, box);
    let pending = false;
    new ResizeObserver(() => {
        if (!pending) {
            pending = true;
            requestAnimationFrame(() => {
                pending = false;
                fitterminal(term, box);
            });
        }
    }).observe(box);
}
