// Standard output and the end of a run, handed to the page's terminal.
// Emscripten's own standard output holds text back until a newline, and a
// prompt has none: every byte is kept here instead, and all of them go to the
// page at once before the program waits, and at the latest when the script
// next gets its turn.
Module['zefroinput'] = new Uint8Array(0);
Module['zefroended'] = false;
(function () {
    var pending = [];
    function flush() {
        if (pending.length > 0) {
            var bytes = new Uint8Array(pending);
            pending = [];
            Module['zefroterminal'].write(bytes);
        }
    }
    Module['zefroflush'] = flush;
    Module['stdout'] = function (byte) {
        if (pending.push(byte) === 1) {
            queueMicrotask(flush);
        }
    };
    var pageexit = Module['onExit'];
    Module['onExit'] = function (status) {
        flush();
        if (pageexit) {
            pageexit(status);
        }
    };
})();

// A fault in the program once it has waited surfaces where the page cannot
// see it (in a promise's callback): report it through abort, which tells the
// page through onAbort. Leaving by exit, or waiting again, is no fault.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    var rewind = Asyncify.doRewind;
    Asyncify.doRewind = function (ptr) {
        try {
            return rewind(ptr);
        } catch (e) {
            if (!(e instanceof ExitStatus) && e !== 'unwind') {
                abort(e);
            }
            throw e;
        }
    };
});
