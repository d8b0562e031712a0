// Key-at-a-time mode under node, through node's own terminal handle.
#include "console/ansi/keymode.h"

#include <emscripten.h>

namespace zefro {

namespace {

// Node's raw mode also turns off the keys that send signals: during the pause
// Ctrl-C is a key like any other.
EM_JS(int, noderawmode, (int fd, int on), {
    const tty = require('tty');
    if (!tty.isatty(fd)) {
        return 0;
    }
    if (!Module.zefrokeys) {
        Module.zefrokeys = new tty.ReadStream(fd);
        Module.zefrokeys.pause();
    }
    Module.zefrokeys.setRawMode(on !== 0);
    return 1;
});

int keyfd = -1;

} // namespace

keymode::keymode(int fd) {
    changed_ = noderawmode(fd, 1) != 0;
    keyfd = fd;
}

keymode::~keymode() {
    if (changed_) {
        noderawmode(keyfd, 0);
    }
}

} // namespace zefro
