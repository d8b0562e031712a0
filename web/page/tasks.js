// Work split into tasks of its own, so that no one task holds the page for long: the browser draws and takes input between them.

// Resolves in a later task (scheduler.yield where there is one: its
// continuation comes before other queued work).
export function nexttask() {
    if (globalThis.scheduler && typeof scheduler.yield === "function") {
        return scheduler.yield();
    }
    return new Promise((resolve) => setTimeout(resolve, 0));
}

// Runs `work` once the browser is idle, or after `limit` milliseconds at most.
export function whenidle(work, limit = 2000) {
    if (typeof requestIdleCallback === "function") {
        requestIdleCallback(() => work(), { timeout: limit });
    } else {
        setTimeout(work, 0);
    }
}
