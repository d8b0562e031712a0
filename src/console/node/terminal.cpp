// The console layer under node: its real descriptors (NODERAWFS), and node's
// own word on terminals and TERM, since Emscripten's isatty and getenv only
// know its virtual system.
#include "console/terminal.h"

#include <emscripten.h>

#include "console/descriptor/descriptorread.h"

namespace zefro::terminal {

namespace {

EM_JS(int, nodeisatty, (int fd), { return require('tty').isatty(fd) ? 1 : 0; });

EM_JS(int, nodeshowscolour, (), {
    const term = process.env.TERM;
    return require('tty').isatty(1) && term && term !== "dumb" ? 1 : 0;
});

// Once node's own terminal handle has served a pause, standard input is
// non-blocking: a read that finds nothing waits a moment and tries again.
EM_JS(void, nodenap, (), { Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 10); });

// Whether a read would return at once. Only the key mode's terminal handle
// makes a read that finds nothing return; what such a read finds is kept in
// Module.zefrowaiting for the next read. Without that handle, nothing is
// known to wait.
EM_JS(int, nodewaiting, (int fd), {
    if (Module.zefrowaiting && Module.zefrowaiting.length > 0) {
        return 1;
    }
    if (!Module.zefrokeys) {
        return 0;
    }
    const bytes = Buffer.alloc(4096);
    try {
        Module.zefrowaiting = bytes.subarray(0, require('fs').readSync(fd, bytes, 0, bytes.length, null));
    } catch (e) {
        return e.code === "EAGAIN" ? 0 : 1;
    }
    // An empty result is the end of input, and that too returns at once.
    return 1;
});

// Hands over what nodewaiting found, if anything.
EM_JS(int, nodetakewaiting, (char *to, int size), {
    if (!Module.zefrowaiting || Module.zefrowaiting.length === 0) {
        return 0;
    }
    const n = Math.min(size, Module.zefrowaiting.length);
    HEAPU8.set(Module.zefrowaiting.subarray(0, n), to);
    Module.zefrowaiting = Module.zefrowaiting.subarray(n);
    return n;
});

} // namespace

bool openinput(int fd) {
    return nodeisatty(fd) != 0;
}

long readinput(int fd, char *to, unsigned size) {
    if (const int taken = nodetakewaiting(to, static_cast<int>(size)); taken > 0) {
        return taken;
    }
    return readdescriptor(fd, to, size, [](int) { nodenap(); });
}

bool inputwaiting(int fd) {
    return nodewaiting(fd) != 0;
}

bool showscolour() {
    static const bool yes = nodeshowscolour() != 0;
    return yes;
}

} // namespace zefro::terminal
