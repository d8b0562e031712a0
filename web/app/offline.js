// The site as an app kept for visits without network, where browsers allow one: its manifest, its service worker, a new build let in for the next visit.
import { whenidle } from "../page/tasks.js";

// Only over http(s) (localhost included) may a page have a service worker;
// opened from disk the page stays as it is. Precaching fetches the whole site
// again, so it waits until the program has reached its first wait for the
// rider, the page has loaded all of its files and the browser is idle: the
// first visit is not slowed by it.
export function keepoffline(ready) {
    if (!/^https?:$/.test(location.protocol)) {
        return;
    }
    // The app's manifest too: from disk, the browser may not read it at all
    // and says so in the console.
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.appendChild(manifest);
    if (!("serviceWorker" in navigator)) {
        return;
    }
    // The program can reach its first wait while the page's last scripts are
    // still loading; a new build let in then would serve them from its cache.
    const loaded = new Promise((resolve) =>
        document.readyState === "complete" ? resolve() : window.addEventListener("load", resolve, { once: true })
    );
    Promise.all([ready, loaded]).then(() =>
        whenidle(() => navigator.serviceWorker.register("serviceworker.js").then(letnewbuildin, unregistered), 10000)
    );
}

// A browser may refuse the worker (a private window, storage turned off, a
// host sending the script with another MIME type). Said in the console, so
// that it is seen; the page goes on online as before, and only the visits
// without network are lost.
function unregistered(error) {
    console.warn("zefro: the service worker was not registered, so the page will not open without network; online nothing is lost.", error);
}

// A new build's worker waits while an older one serves an open page. This
// page has loaded every file it needs, so the new worker may take over now:
// the page goes on as it is, and its next load comes whole from the new
// build. (The very first worker needs no such word: with no page to serve it
// takes over by itself, from the next load on.)
function letnewbuildin(registration) {
    const letin = (worker) => {
        if (navigator.serviceWorker.controller) {
            worker.postMessage("skipwaiting");
        }
    };
    const whenwaiting = (worker) => {
        if (worker.state === "installed") {
            letin(worker);
        } else {
            worker.addEventListener("statechange", () => worker.state === "installed" && letin(worker));
        }
    };
    if (registration.waiting) {
        letin(registration.waiting);
    }
    if (registration.installing) {
        whenwaiting(registration.installing);
    }
    registration.addEventListener("updatefound", () => registration.installing && whenwaiting(registration.installing));
}
