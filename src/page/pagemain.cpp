// zefro in a browser page: the console's run, with each report's figures, the
// kind of each answer and each answer taken handed to the page as well.
#include <cstdlib>
#include <emscripten.h>
#include <optional>
#include <string_view>

#include "console/consolerun.h"
#include "page/pagereport.h"

namespace {

// The page offers the keyboard for the kind of answer: 0 a number, 1 a character.
EM_JS(void, pageexpects, (int kind), { Module.zefroterminal.expectanswer(kind === 0 ? "number" : "character"); });

// The answer's bytes are copied before the call returns; no text (null) is
// an answer the program could not take.
EM_JS(void, pagetakes, (const char *question, const char *text, int size), {
    const taken = text === 0 ? null : new TextDecoder().decode(HEAPU8.slice(text, text + size));
    Module.zefroterminal.answer(UTF8ToString(question), taken);
});

void expectanswer(zefro::answerkind kind) {
    pageexpects(kind == zefro::answerkind::number ? 0 : 1);
}

void answertaken(zefro::question asked, std::optional<std::string_view> text) {
    pagetakes(zefro::questionname(asked), text ? text->data() : nullptr,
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
    return endrun(zefro::runonconsole(&page, {expectanswer, answertaken}));
}
