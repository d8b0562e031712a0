// zefro in a browser page: the console's run, with each report's figures, the
// kind of each answer and each answer taken handed to the page as well.
#include <cstdlib>
#include <emscripten.h>
#include <optional>
#include <string_view>

#include "console/browser/pagecalls.h"
#include "console/consolerun.h"
#include "page/pagereport.h"

namespace {

void answertaken(zefro::question asked, std::optional<std::string_view> text) {
    zefro::pagecalls::answer(zefro::questionname(asked), text ? text->data() : nullptr,
                             text ? static_cast<int>(text->size()) : 0);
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
    return endrun(zefro::runonconsole(&page, {zefro::pagecalls::expectanswer, answertaken}));
}
