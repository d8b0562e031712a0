// The width of one character of the log's font, measured, so that the lines in columns can shrink to fit the log (zefro.css).
// A block of column lines is --colonne characters wide; its text size is the
// largest at which that many characters of --avance em each fit the log's
// width, the rider's own size at most. The advance is the font's: half an
// em in Inconsolata, more in the fallbacks shown until it arrives.
export function measureadvance(log) {
    const probe = document.createElement("span");
    probe.className = "misura";
    probe.setAttribute("aria-hidden", "true");
    probe.textContent = "0".repeat(100);
    const measure = () => {
        log.append(probe);
        const size = parseFloat(getComputedStyle(probe).fontSize);
        const advance = probe.getBoundingClientRect().width / (100 * size);
        probe.remove();
        if (advance > 0) {
            log.style.setProperty("--avance", String(Math.ceil(advance * 10000) / 10000));
        }
    };
    // After the first frame, not while the page's script first runs: a
    // measure then would lay the whole page out before it is first drawn.
    // Until then the column lines take the font's own advance (log.css).
    requestAnimationFrame(() => setTimeout(measure));
    // Measured again once the font has come (swapped in, the page never waits for it).
    document.fonts?.addEventListener("loadingdone", measure);
}
