// The console layer in a browser page: input comes from the page's answer
// field, which hands over bytes when its line discipline has them.
#include "console/terminal.h"

#include "page/pagecalls.h"

namespace zefro::terminal {

// The page is a terminal a rider types at.
bool openinput(int) {
    return true;
}

long readinput(int, char *to, unsigned size) {
    return pagecalls::read(to, static_cast<int>(size));
}

bool inputwaiting(int) {
    return pagecalls::takewaiting();
}

bool showscolour() {
    return true;
}

} // namespace zefro::terminal
