// Sizes the terminal to its box: the largest font at which 80 columns fit the width, and as many rows as fill the height.
"use strict";

// The program's screens and tables are 80 columns wide, so the width decides
// the font size; the height only decides how many rows show.
const fitcolumns = 80;
const fitmaxfontsize = 32;

// The box's room inside its padding.
function fitroom(box) {
    const style = getComputedStyle(box);
    return {
        width: box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
        height: box.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom),
    };
}

// The font size and rows for a terminal not yet opened, measured as xterm.js
// measures its cell (a run of W's in a span), so that it opens at its final
// size and lays itself out once.
function fittedsize(box, fontfamily) {
    const room = fitroom(box);
    const probe = document.createElement("span");
    probe.textContent = "W".repeat(32);
    probe.style.cssText = "position:absolute;visibility:hidden;white-space:pre;font-kerning:none";
    probe.style.fontFamily = fontfamily;
    box.appendChild(probe);
    const cell = (size) => {
        probe.style.fontSize = size + "px";
        return { width: probe.offsetWidth / 32, height: probe.offsetHeight };
    };
    let size = Math.min(fitmaxfontsize, Math.floor((4 * 100 * room.width) / (fitcolumns * cell(100).width)) / 4);
    while (size > 4 && cell(size).width * fitcolumns > room.width) {
        size -= 0.25;
    }
    const dpr = window.devicePixelRatio || 1;
    const rowheight = Math.ceil(cell(size).height * dpr) / dpr;
    probe.remove();
    return { fontSize: size, rows: Math.max(2, Math.floor(room.height / rowheight)) };
}

// Fits an open terminal: the size its cell is measured to need, checked
// against the terminal's own layout (the font is stepped down should the
// columns not fit after all). Nothing changes when it already fits.
function fitterminal(term, box) {
    const room = fitroom(box);
    if (room.width <= 0 || room.height <= 0) {
        return;
    }
    const screen = term.element.querySelector(".xterm-screen");
    const cellwidth = () => screen.getBoundingClientRect().width / term.cols;
    let size = fittedsize(box, term.options.fontFamily).fontSize;
    term.options.fontSize = size;
    while (size > 4 && cellwidth() * fitcolumns > room.width) {
        size -= 0.25;
        term.options.fontSize = size;
    }
    const cellheight = screen.getBoundingClientRect().height / term.rows;
    term.resize(fitcolumns, Math.max(2, Math.floor(room.height / cellheight)));
}

// Fits whenever the box changes size (the window's size, or the footer's when
// its notice wraps onto another line), once per frame at most. The observer
// also reports the box's first size, in the first frame: the terminal was
// opened at its estimated size and is checked there, not while the page loads.
function fitterminalalways(term, box) {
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
