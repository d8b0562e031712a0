// Key-at-a-time mode in a browser page: the page's line discipline stops
// echoing and editing, and hands over each key as it comes.
#include "console/keymode.h"

#include <emscripten.h>

namespace zefro {

namespace {

EM_JS(void, pagekeymode, (int on), { Module.zefroterminal.setkeymode(on !== 0); });

} // namespace

keymode::keymode(int) : changed_(true) {
    pagekeymode(1);
}

keymode::~keymode() {
    if (changed_) {
        pagekeymode(0);
    }
}

} // namespace zefro
