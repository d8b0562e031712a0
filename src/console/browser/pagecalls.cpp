// Every call between the program and its page: the program's side of each,
// as the JavaScript that calls the page (pagecalls.h says what each carries).
#include "console/browser/pagecalls.h"

#include <emscripten.h>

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

EM_JS(int, pagewaiting, (), {
    if (Module.zefroinput.length === 0) {
        Module.zefroinput = Module.zefroterminal.takewaiting();
    }
    return Module.zefroinput.length > 0 ? 1 : 0;
});

EM_JS(void, pagekeymode, (int on), { Module.zefroterminal.setkeymode(on !== 0); });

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
EM_JS(void, pagetakes, (const char *question, const char *text, int size), {
    const taken = text === 0 ? null : new TextDecoder().decode(HEAPU8.slice(text, text + size));
    Module.zefroterminal.answer(UTF8ToString(question), taken);
});

EM_JS(void, pagereportstarts, (), { Module.zefroterminal.reportstarts(); });

// The report is built up here, a piece a call (each text copied before its
// call returns), and handed to the page whole.
EM_JS(void, pagereportbegins,
      (const char *pinion, const char *bell, const char *circumference), {
          Module.zefroreport = {
              pinion : UTF8ToString(pinion),
              bell : UTF8ToString(bell),
              circumference : UTF8ToString(circumference),
              columns : [],
              rows : []
          };
      });

EM_JS(void, pagereportcolumn, (const char *label, int size, int shortfourth), {
    Module.zefroreport.columns.push(
        {label : UTF8ToString(label, size), shortfourth : shortfourth !== 0});
});

EM_JS(void, pagereportrow, (int rpm),
      { Module.zefroreport.rows.push({rpm : rpm, printed : [], speeds : []}); });

EM_JS(void, pagereportspeed, (double kmh, const char *printed), {
    const row = Module.zefroreport.rows[Module.zefroreport.rows.length - 1];
    row.speeds.push(kmh);
    row.printed.push(UTF8ToString(printed));
});

EM_JS(void, pagereportends, (), {
    const figures = Module.zefroreport;
    delete Module.zefroreport;
    Module.zefroterminal.report(figures);
});

} // namespace

namespace zefro::pagecalls {

int read(char *to, int size) {
    return pageread(to, size);
}

bool inputwaiting() {
    return pagewaiting() != 0;
}

void setkeymode(bool on) {
    pagekeymode(on ? 1 : 0);
}

void expectanswer(const asking &next) {
    pageexpectbegins(next.asked ? questionname(*next.asked) : nullptr);
    for (const auto &offered : next.choices) {
        pageexpectchoice(offered.answer.data(), static_cast<int>(offered.answer.size()),
                         offered.meaning.data(), static_cast<int>(offered.meaning.size()));
    }
    pageexpectends(next.kind == answerkind::number ? 1 : 0);
}

void answer(const char *question, const char *text, int size) {
    pagetakes(question, text, size);
}

void reportstarts() {
    pagereportstarts();
}

void report(const speedreport &report) {
    pagereportbegins(report.pinion.c_str(), report.bell.c_str(), report.circumference.c_str());
    for (const auto &gear : report.columns) {
        const auto label = gear.column.headerlabel;
        pagereportcolumn(label.data(), static_cast<int>(label.size()),
                         gear.column.shortfourth ? 1 : 0);
    }
    for (const auto &row : report.rows) {
        pagereportrow(row.rpm);
        for (const auto &speed : row.speeds) {
            pagereportspeed(speed.kmh, speed.printed.c_str());
        }
    }
    pagereportends();
}

} // namespace zefro::pagecalls
