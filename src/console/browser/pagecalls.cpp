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

EM_JS(void, pageexpects, (int number),
      { Module.zefroterminal.expectanswer(number !== 0 ? "number" : "character"); });

// The answer's bytes are copied before the call returns.
EM_JS(void, pagetakes, (const char *question, const char *text, int size), {
    const taken = text === 0 ? null : new TextDecoder().decode(HEAPU8.slice(text, text + size));
    Module.zefroterminal.answer(UTF8ToString(question), taken);
});

EM_JS(void, pagereportstarts, (), { Module.zefroterminal.reportstarts(); });

EM_JS(void, pagereportprinted,
      (const char *texts, const int *rpms, int rows, const double *speeds, const int *shortfourths,
       int columns),
      {
          const lines = UTF8ToString(texts).split("\n");
          const gears = [];
          for (let c = 0; c < columns; ++c) {
              gears.push(
                  {label : lines[3 + c], shortfourth : HEAP32[(shortfourths >> 2) + c] != 0});
          }
          const table = [];
          for (let r = 0; r < rows; ++r) {
              const first = r * columns;
              const start = (speeds >> 3) + first;
              table.push({
                  rpm : HEAP32[(rpms >> 2) + r],
                  printed : lines.slice(3 + columns + first, 3 + columns + first + columns),
                  speeds : Array.from(HEAPF64.subarray(start, start + columns))
              });
          }
          Module.zefroterminal.report({
              pinion : lines[0],
              bell : lines[1],
              circumference : lines[2],
              columns : gears,
              rows : table
          });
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

void expectanswer(bool number) {
    pageexpects(number ? 1 : 0);
}

void answer(const char *question, const char *text, int size) {
    pagetakes(question, text, size);
}

void reportstarts() {
    pagereportstarts();
}

void report(const char *texts, const int *rpms, int rows, const double *speeds,
            const int *shortfourths, int columns) {
    pagereportprinted(texts, rpms, rows, speeds, shortfourths, columns);
}

} // namespace zefro::pagecalls
