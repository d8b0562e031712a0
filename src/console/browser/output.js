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
