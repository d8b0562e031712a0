// Text to the clipboard, for the page's copy buttons: the run's link, the last report.

// Without the clipboard's API (a page served over plain http from another
// machine), a selected hidden text area is copied instead.
export async function toclipboard(text) {
    if (navigator.clipboard && window.isSecureContext) {
        await navigator.clipboard.writeText(text);
        return;
    }
    const area = document.createElement("textarea");
    area.value = text;
    area.setAttribute("readonly", "");
    area.style.cssText = "position:fixed;opacity:0;pointer-events:none";
    document.body.append(area);
    area.select();
    const done = document.execCommand("copy");
    area.remove();
    if (!done) {
        throw new Error("copy refused");
    }
}
