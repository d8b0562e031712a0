// The console's run: standard input's one owner, the pause over it, colour, the dialogue.
#include "console/consolerun.h"

#include <cstdio>

#include "console/color.h"
#include "console/consoleinput.h"
#include "console/pause.h"
#include "console/splash.h"
#include "io/textout.h"
#include "dialogue/run.h"

namespace zefro {

namespace {

// Standard output through the C library's stream, which also carries the
// colour sequences: its buffering, and what a flush writes, are the console's.
class standardoutput final : public textsink {
  public:
    void write(std::string_view bytes) override {
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    }
    void flush() override { std::fflush(stdout); }
};

// The pause at the console, over standard input's one owner.
class consolepause final : public pauser {
  public:
    consolepause(consoleinput &input, textout &out, const answerwatch &watch)
        : input_(input), out_(out), watch_(watch) {}
    void pause() override { zefro::pause(input_, out_, watch_); }

  private:
    consoleinput &input_;
    textout &out_;
    const answerwatch &watch_;
};

} // namespace

int runonconsole(reportobserver *reports, const answerwatch &watch) {
    consoleinput console(0);
    standardoutput screen;
    textout out(screen);
    consolepause consolewait(console, out, watch);
    showsplash(out, consolewait, setcolor);
    return runzefro(console, out, consolewait, reports, watch);
}

} // namespace zefro
