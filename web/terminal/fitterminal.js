// Sizes the terminal to its box: as many columns as stay legible, between the program's widest line and 80, and as many rows as fill the height.
// 80 columns when they fit at a legible size. The program's widest fixed
// lines, the title screen's, take 68 columns: 67 to their last star and the
// blank the program prints after it (with fewer, each of them would wrap, its
// star or its blank on a row of its own). So a narrower box keeps as many
// columns as fit at the legible size, never fewer than 68, and only below
// that does the text get smaller. Prompts and closing notes wrap anywhere.
const fitwidest = 80;
const fitnarrowest = 68;
const fitlegible = 12;
const fitmaxfontsize = 32;

// The box's room inside its padding, to the fraction of a pixel (a footer of
// 14 px text at line height 1.3 leaves the box a fractional height, which
// clientHeight would round up).
function fitroom(box) {
    const style = getComputedStyle(box);
    const { width, height } = box.getBoundingClientRect();
    return {
        width: width - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
        height: height - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom),
    };
}

// The largest font size, in quarter pixels, at which `cols` cells of
// cellwidth(size) fit `width`.
function fitfontsize(width, cols, cellwidth) {
    let size = Math.min(fitmaxfontsize, Math.floor((4 * 100 * width) / (cols * cellwidth(100))) / 4);
    while (size > 4 && cellwidth(size) * cols > width) {
        size -= 0.25;
    }
    return size;
}

// Columns and font size for a width, by the rule above.
export function fitcolumns(width, cellwidth) {
    const wide = fitfontsize(width, fitwidest, cellwidth);
    if (wide >= fitlegible) {
        return { cols: fitwidest, fontSize: wide };
    }
    const cols = Math.floor(width / cellwidth(fitlegible));
    if (cols >= fitnarrowest) {
        return { cols, fontSize: fitlegible };
    }
    return { cols: fitnarrowest, fontSize: fitfontsize(width, fitnarrowest, cellwidth) };
}

// The columns, font size and rows (and the width they are for) for a terminal not yet opened, measured as
// xterm.js measures its cell (a run of W's in a span), so that it opens at
// its final size and lays itself out once.
export function fittedsize(box, fontfamily) {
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
    const fit = fitcolumns(room.width, (size) => cell(size).width);
    const dpr = window.devicePixelRatio || 1;
    const rowheight = Math.ceil(cell(fit.fontSize).height * dpr) / dpr;
    probe.remove();
    return { ...fit, rows: Math.max(2, Math.floor(room.height / rowheight)), width: room.width };
}

// Fits an open terminal. The columns and font size are chosen again only
// when the width has changed since `chosen.width` (each choice measures the
// font several times, each time a layout of the page); either way they are
// checked against the terminal's own layout, and the font stepped down should
// the columns not fit after all. Nothing changes when it already fits. Fewer
// or more columns reflow what the terminal holds; the cursor's row stays in
// sight when rows are taken away (a phone's keyboard opening).
function fitterminal(term, box, chosen) {
    const room = fitroom(box);
    if (room.width <= 0 || room.height <= 0) {
        return;
    }
    const screen = term.element.querySelector(".xterm-screen");
    const cellwidth = () => screen.getBoundingClientRect().width / term.cols;
    if (room.width !== chosen.width) {
        const fit = fittedsize(box, term.options.fontFamily);
        Object.assign(chosen, { width: room.width, cols: fit.cols });
        term.options.fontSize = fit.fontSize;
    }
    let size = term.options.fontSize;
    while (size > 4 && cellwidth() * chosen.cols > room.width) {
        size -= 0.25;
        term.options.fontSize = size;
    }
    const cellheight = screen.getBoundingClientRect().height / term.rows;
    const rows = Math.max(2, Math.floor(room.height / cellheight));
    if (rows !== term.rows || chosen.cols !== term.cols) {
        const fewer = rows < term.rows;
        term.resize(chosen.cols, rows);
        if (fewer) {
            term.scrollToBottom();
        }
    }
}

// Fits whenever the box changes size (the window's size, or the footer's when
// its notice wraps onto another line), once per frame at most. The observer
// also reports the box's first size, in the first frame: the terminal was
// opened at `opened` (fittedsize's estimate) and is checked there, not while
// the page loads.
export function fitterminalalways(term, box, opened) {
    const chosen = { width: opened.width, cols: opened.cols };
    let pending = false;
    new ResizeObserver(() => {
        if (!pending) {
            pending = true;
            requestAnimationFrame(() => {
                pending = false;
                fitterminal(term, box, chosen);
            });
        }
    }).observe(box);
}

// Where the page is not resized when a phone's keyboard opens (Safari ignores
// interactive-widget=resizes-content), only the visual viewport shrinks: the
// page takes that height, so the terminal's last rows, where the question is,
// stay above the keyboard. Pinch zoom shrinks the visual viewport too, by its
// scale, and is no reason to shrink the page.
export function fitvisualviewport(element) {
    const viewport = window.visualViewport;
    if (!viewport) {
        return;
    }
    const follow = () => element.style.setProperty("--visibleheight", viewport.height * viewport.scale + "px");
    follow();
    viewport.addEventListener("resize", follow);
}
