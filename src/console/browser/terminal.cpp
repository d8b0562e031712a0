// The console layer in a browser page: input comes from the page's terminal,
// which hands over bytes when its line discipline has them.
#include "console/terminal.h"

#include <emscripten.h>

namespace zefro::terminal {

namespace {

// Bytes the page handed over and the program has not taken yet live in
// Module.zefroinput.

// Waits for the page's next bytes, unless some are already at hand. An empty
// answer from the page means input has ended.
EM_ASYNC_JS(int, pageread, (char *to, int size), {
    if (Module.zefroinput.length === 0 && !Module.zefroended) {
        Module.zefroinput = await Module.zefroterminal.read();
        Module.zefroended = Module.zefroinput.length === 0;
    }
    const n = Math.min(size, Module.zefroinput.length);
    HEAPU8.set(Module.zefroinput.subarray(0, n), to);
    Module.zefroinput = Module.zefroinput.subarray(n);
    return n;
});

EM_JS(int, pagewaiting, (), {
    if (Module.zefroinput.length === 0) {
        Module.zefroinput = Module.zefroterminal.takewaiting();
    }
    return Module.zefroinput.length > 0 ? 1 : 0;
});

} // namespace

// The page is a terminal a rider types at.
bool openinput(int) {
    return true;
}

long readinput(int, char *to, unsigned size) {
    return pageread(to, static_cast<int>(size));
}

bool inputwaiting(int) {
    return pagewaiting() != 0;
}

bool showscolour() {
    return true;
}

} // namespace zefro::terminal
