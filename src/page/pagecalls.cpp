// Every call between the program and its page: the program's side of each,
// as the JavaScript that calls the page (pagecalls.h says what each carries).
#include "page/pagecalls.h"

#include <emscripten.h>
#include <string>

#include "page/reportjson.h"

namespace {

// Bytes the page handed over and the program has not taken yet live in
// Module.zefroinput; Module.zefroended once the page said the input ended.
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

EM_JS(int, pagetakewaiting, (), {
    if (Module.zefroinput.length === 0) {
        Module.zefroinput = Module.zefroterminal.takewaiting();
    }
    return Module.zefroinput.length > 0 ? 1 : 0;
});

EM_JS(void, pagesetkeymode, (int on), { Module.zefroterminal.setkeymode(on !== 0); });

EM_JS(void, pagepassbegins, (), { Module.zefroterminal.passbegins(); });

// What the next read is for, built up a choice a call, then told whole.
EM_JS(void, pageexpectbegins, (const char *question), {
    Module.zefroexpected = {question : question === 0 ? null : UTF8ToString(question), choices : []};
});

EM_JS(void, pageexpectchoice, (const char *answer, int answersize, const char *meaning,
                                int meaningsize), {
    Module.zefroexpected.choices.push(
        {answer : UTF8ToString(answer, answersize), meaning : UTF8ToString(meaning, meaningsize)});
});

EM_JS(void, pageexpectends, (int number), {
    const expected = Module.zefroexpected;
    delete Module.zefroexpected;
    Module.zefroterminal.expectanswer(number !== 0 ? "number" : "character", expected.question,
                                      expected.choices);
});

// The answer's bytes are copied before the call returns.
EM_JS(void, pageanswer, (const char *question, const char *text, int size), {
    const taken = text === 0 ? null : new TextDecoder().decode(HEAPU8.slice(text, text + size));
    Module.zefroterminal.answer(UTF8ToString(question), taken);
});

// The line's bytes are copied before the call returns.
EM_JS(void, pageecho, (const char *text, int size), {
    Module.zefroterminal.echo(new TextDecoder().decode(HEAPU8.slice(text, text + size)));
});

EM_JS(void, pagereportstarts, (), { Module.zefroterminal.reportstarts(); });

// The report arrives as JSON text (copied before the call returns), which
// holds the speeds that are no number as strings: turned back here, after
// the parse. A reviver would do it too, but is called for every value of
// the report, which a grid of 91 passes feels.
EM_JS(void, pagereport, (const char *json, int size), {
    const report = JSON.parse(UTF8ToString(json, size));
    for (const row of report.rows) {
        for (const speed of row.speeds) {
            if (typeof speed.kmh === "string") {
                speed.kmh = Number(speed.kmh);
            }
        }
    }
    Module.zefroterminal.report(report);
});

} // namespace

namespace zefro::pagecalls {

int read(char *to, int size) {
    return pageread(to, size);
}

bool takewaiting() {
    return pagetakewaiting() != 0;
}

void setkeymode(bool on) {
    pagesetkeymode(on ? 1 : 0);
}

void passbegins() {
    pagepassbegins();
}

void expectanswer(const asking &next) {
    pageexpectbegins(next.asked ? questionname(*next.asked) : nullptr);
    for (const auto &offered : next.choices) {
        pageexpectchoice(offered.answer.data(), static_cast<int>(offered.answer.size()),
                         offered.meaning.data(), static_cast<int>(offered.meaning.size()));
    }
    pageexpectends(next.kind == answerkind::number ? 1 : 0);
}

void answer(question asked, std::optional<std::string_view> text) {
    pageanswer(questionname(asked), text ? text->data() : nullptr,
              text ? static_cast<int>(text->size()) : 0);
}

void linetaken(std::string_view text) {
    pageecho(text.data(), static_cast<int>(text.size()));
}

void reports::reportstarts() {
    pagereportstarts();
}

void reports::reportprinted(const speedreport &report) {
    const std::string json = reportjson(report);
    pagereport(json.data(), static_cast<int>(json.size()));
}

} // namespace zefro::pagecalls
