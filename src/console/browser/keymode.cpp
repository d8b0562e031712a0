// Key-at-a-time mode in a browser page: the page takes one key by itself (a
// key pressed, an input method's first character, a tap) and hands it over.
#include "console/ansi/keymode.h"

#include "page/pagecalls.h"

namespace zefro {

keymode::keymode(int) : changed_(true) {
    pagecalls::setkeymode(true);
}

keymode::~keymode() {
    if (changed_) {
        pagecalls::setkeymode(false);
    }
}

} // namespace zefro
