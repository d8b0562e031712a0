// Work nobody sees yet, put off until the browser is idle.

// Runs `work` once the browser is idle, or after `limit` milliseconds at most.
export function whenidle(work, limit = 2000) {
    if (typeof requestIdleCallback === "function") {
        requestIdleCallback(() => work(), { timeout: limit });
    } else {
        setTimeout(work, 0);
    }
}
