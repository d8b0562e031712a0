// Console colour as ANSI sequences, where the console has no text attributes of its own.
#include "console/color.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "console/terminal.h"

namespace zefro {

namespace {

// Whether the terminal shows another colour than its own, for a signal
// handler to read.
volatile std::sig_atomic_t tinted = 0;

} // namespace

void setcolor(std::uint16_t attribute) {
    std::fflush(stdout);
    if (!terminal::showscolour()) {
        return;
    }
    const std::string sequence = ansicolor(attribute);
    std::fputs(sequence.c_str(), stdout);
    std::fflush(stdout);
    tinted = sequence != ansicolor(ATTR_NORMAL) ? 1 : 0;
}

void resetcolorfromsignal() {
    if (tinted != 0) {
        static constexpr char reset[] = "\x1b[0m";
        // The text already on its way has been flushed: every colour change
        // and every wait flushes first.
        [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, reset, sizeof reset - 1);
        tinted = 0;
    }
}

} // namespace zefro
