// The program's state in the page between waits, and its faults reported to the page.
Module['zefroinput'] = new Uint8Array(0);
Module['zefroended'] = false;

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
