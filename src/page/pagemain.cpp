// zefro in a browser page: the console's run, with each report's figures and
// the kind of each answer handed to the page as well.
#include <cstdlib>
#include <emscripten.h>

#include "console/consolerun.h"
#include "page/pagereport.h"

namespace {

// The page offers the keyboard for the kind of answer: 0 a number, 1 a character.
EM_JS(void, pageexpects, (int kind), { Module.zefroterminal.expectanswer(kind === 0 ? "number" : "character"); });

void expectanswer(zefro::answerkind kind) {
    pageexpects(kind == zefro::answerkind::number ? 0 : 1);
}

// Once main has waited for the page, its return ends nothing: the runtime
// only exits, telling the page through onExit, when exit is called. Called
// from a task of its own, exit's unwinding stays out of the program's stack.
int endrun(int status) {
    static int ending = 0;
    ending = status;
    emscripten_async_call([](void *) { std::exit(ending); }, nullptr, 0);
    return status;
}

} // namespace

int main() {
    zefro::pagereport page;
    return endrun(zefro::runonconsole(&page, expectanswer));
}
