// The page's main-thread tasks in a Chromium trace (devtools.timeline): its main thread found among the renderers', and the longest of its tasks.

// The trace events of the page's main thread: of the renderers' main
// threads, the busiest (a task traced as a begin and an end, no duration,
// counts for nothing).
export function mainthread(events) {
    const renderers = new Set(events.filter((e) => e.name === "thread_name" && e.args.name === "CrRendererMain").map((e) => e.tid));
    const busy = new Map();
    for (const e of events.filter((e) => e.name === "RunTask" && renderers.has(e.tid))) {
        busy.set(e.tid, (busy.get(e.tid) || 0) + (e.dur || 0));
    }
    const main = [...busy].sort((a, b) => b[1] - a[1])[0][0];
    return events.filter((e) => e.tid === main && e.dur);
}

// The longest main-thread task of the trace, in milliseconds.
export function longesttask(events) {
    return Math.max(0, ...mainthread(events).filter((e) => e.name === "RunTask").map((e) => e.dur / 1000));
}
