// zefro in a browser page: the console's run, with each report, where each
// pass begins, what each answer is for, each line as it is read and each
// answer taken handed to the page.
#include <cstdlib>
#include <emscripten.h>

#include "console/consolerun.h"
#include "page/pagecalls.h"

namespace {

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
    namespace page = zefro::pagecalls;
    page::reports reports;
    return endrun(
        zefro::runonconsole(&reports, {page::passbegins, page::expectanswer, page::answer, page::linetaken}));
}
