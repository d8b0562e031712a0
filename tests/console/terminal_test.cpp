// The real program on a terminal: colours, the pause, typed-ahead answers, signals, hang-ups.
#include <csignal>
#include <string>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "console/banners.h"
#include "ptyrun.h"
#include "texts.h"

namespace zefro::testing {
namespace {

using texts::pauseprompt;

using namespace std::chrono_literals;

const char *const program[] = {ZEFRO_COMMAND, nullptr};

// The screen as text a failure message can show, escapes made visible.
std::string shown(const ptyrun &run) {
    std::string text = "\n--- screen ---\n";
    for (const char c : run.screen()) {
        if (c == '\x1b') {
            text += "\\e";
        } else if (c != '\r') {
            text += c;
        }
    }
    return text + "\n--- end ---";
}

std::size_t count(const std::string &text, std::string_view what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// The colour sequence in force at `at`: the last one written before it, if any.
std::string colourat(const std::string &screen, std::size_t at) {
    const auto start = screen.rfind("\x1b[", at);
    if (start == std::string::npos) {
        return "";
    }
    return screen.substr(start, screen.find('m', start) + 1 - start);
}

const std::string cyan = "\x1b[0;36m";
const std::string plain = "\x1b[0m";

const std::string_view firstquestion = "Se sai la circonferenza del pneumatico premi [s]: ";

TEST(terminal, splashInCyanDialogueInDefaultColour) {
    ptyrun run(program);
    ASSERT_TRUE(run.waitfor(pauseprompt)) << shown(run);
    run.type(" ");
    ASSERT_TRUE(run.waitfor(firstquestion)) << shown(run);
    const std::string &screen = run.screen();
    const std::size_t positions[] = {
        screen.find("\x1b[0;36m"),   screen.find(markrows()[0]),      screen.find(pauseprompt),
        screen.find(titlerows()[0]), screen.find(texts::versionline), screen.find("\x1b[0m"),
        screen.find(firstquestion),
    };
    for (std::size_t i = 0; i + 1 < std::size(positions); ++i) {
        EXPECT_LT(positions[i], positions[i + 1]) << "item " << i << shown(run);
    }
    EXPECT_EQ(count(screen, "\x1b"), 2u) << shown(run);
}

// A key ends the last pause: the run ends normally, the terminal as it was.
void keyendsthelastpause(ptyrun &run) {
    run.type(" ");
    const auto status = run.waitend();
    ASSERT_TRUE(status) << shown(run);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    EXPECT_TRUE(samesettings(run.settings(), run.initial()));
}

TEST(terminal, pauseWaitsForANewKeyAndKeepsTypedAheadAnswers) {
    ptyrun run(program, {.typedahead = "s\n120\n14\n50\n4\nn\n"});
    const auto first = run.waitfor(pauseprompt);
    ASSERT_TRUE(first) << shown(run);
    EXPECT_TRUE(run.quiet(300ms)) << shown(run);
    EXPECT_EQ(run.screen().substr(*first), pauseprompt) << shown(run);

    run.type(" ");
    const auto last = run.waitfor(pauseprompt, *first + 1);
    ASSERT_TRUE(last) << shown(run);
    EXPECT_TRUE(run.quiet(300ms)) << shown(run);
    const std::string &screen = run.screen();
    EXPECT_EQ(screen.substr(*last), pauseprompt) << shown(run);
    // Every typed-ahead answer reached its question, and only once through.
    EXPECT_EQ(count(screen, firstquestion), 1u) << shown(run);
    EXPECT_EQ(count(screen, "Hai scelto la primaria 14/50."), 1u) << shown(run);
    EXPECT_EQ(count(screen, "La circonferenza di rotolamento e' 120cm."), 1u) << shown(run);
    EXPECT_EQ(count(screen, "Quarta"), 2u) << shown(run);
    EXPECT_EQ(count(screen, "non valid"), 0u) << shown(run);
    keyendsthelastpause(run);
}

TEST(terminal, keysPastedWithThePauseKeyAreAnswers) {
    ptyrun run(program);
    ASSERT_TRUE(run.waitfor(pauseprompt)) << shown(run);
    run.type("xs\n120\n14\n50\n4\nn\n");
    const auto report = run.waitfor("Hai scelto la primaria 14/50.");
    ASSERT_TRUE(report) << shown(run);
    ASSERT_TRUE(run.waitfor(pauseprompt, *report)) << shown(run);
    EXPECT_EQ(count(run.screen(), "La circonferenza di rotolamento e' 120cm."), 1u) << shown(run);
    EXPECT_EQ(count(run.screen(), "non valid"), 0u) << shown(run);
    run.type(" ");
    const auto status = run.waitend();
    ASSERT_TRUE(status) << shown(run);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
}

struct stopcase {
    const char *name;
    void (*send)(ptyrun &);
    int signal;
};

// The start-up screens are cyan while the pause waits: a signal that ends the
// run there gives the rider's shell its own colours and settings back.
TEST(terminal, signalDuringThePauseRestoresTheTerminalAndItsColour) {
    const stopcase cases[] = {
        {"Ctrl-C", [](ptyrun &run) { run.type("\x03"); }, SIGINT},
        {"SIGTERM", [](ptyrun &run) { kill(run.pid(), SIGTERM); }, SIGTERM},
        {"SIGHUP", [](ptyrun &run) { kill(run.pid(), SIGHUP); }, SIGHUP},
    };
    for (const stopcase &c : cases) {
        SCOPED_TRACE(c.name);
        ptyrun run(program);
        const auto prompt = run.waitfor(pauseprompt);
        ASSERT_TRUE(prompt) << shown(run);
        ASSERT_FALSE(samesettings(run.settings(), run.initial()));
        c.send(run);
        const auto status = run.waitend();
        ASSERT_TRUE(status) << shown(run);
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == c.signal) << *status;
        EXPECT_TRUE(samesettings(run.settings(), run.initial()));
        EXPECT_TRUE(run.waitfor("\x1b[0m", *prompt)) << shown(run);
    }
}

// A key ends the waiting pause. End of input at the first question then ends
// the run; the last pause cannot wait, and the terminal is as it was.
void keythenendofinput(ptyrun &run) {
    run.type(" ");
    ASSERT_TRUE(run.waitfor(firstquestion)) << shown(run);
    run.type("\x04");
    const auto status = run.waitend();
    ASSERT_TRUE(status) << shown(run);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    EXPECT_TRUE(samesettings(run.settings(), run.initial()));
}

// Stopped during the pause and continued, it waits again in key mode. The
// keyboard's stop signal it sees, and gives the terminal back as it was; a
// stop it cannot see leaves that to the shell, which sets its own mode.
TEST(terminal, stoppedDuringThePauseAndContinuedItWaitsAgain) {
    const struct {
        const char *name;
        void (*stop)(ptyrun &);
        bool shellresets;
    } cases[] = {
        {"Ctrl-Z", [](ptyrun &run) { run.type("\x1a"); }, false},
        {"SIGSTOP", [](ptyrun &run) { kill(run.pid(), SIGSTOP); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ptyrun run(program, {.asjob = true});
        ASSERT_TRUE(run.waitfor(pauseprompt)) << shown(run);
        ASSERT_TRUE(run.waitkeymode());
        c.stop(run);
        ASSERT_TRUE(run.waitstopped()) << shown(run);
        if (c.shellresets) {
            run.setsettings(run.initial());
        }
        EXPECT_TRUE(samesettings(run.settings(), run.initial()));

        kill(run.pid(), SIGCONT);
        EXPECT_TRUE(run.waitkeymode());
        EXPECT_TRUE(run.quiet(300ms)) << shown(run);
        keythenendofinput(run);
        // The stop came between the two screens: the title is still cyan.
        const std::string &screen = run.screen();
        EXPECT_EQ(colourat(screen, screen.find(titlerows()[0])), cyan) << shown(run);
    }
}

// Started as a session leader, as a terminal window starts it, the program's
// process group is orphaned: the keyboard's stop signal cannot stop it, and the
// pause must go on waiting for one key, unseen.
TEST(terminal, stopKeyThatCannotStopLeavesThePauseWaiting) {
    ptyrun run(program);
    ASSERT_TRUE(run.waitfor(pauseprompt)) << shown(run);
    run.type("\x1a");
    EXPECT_TRUE(run.quiet(300ms)) << shown(run);
    EXPECT_TRUE(run.waitkeymode());
    keythenendofinput(run);
}

// Output piped to a program that ends while the pause waits: the line break
// after the key meets a closed pipe, and the terminal must not stay in key mode.
TEST(terminal, closedOutputDuringThePauseRestoresTheTerminal) {
    ptyrun run(program, {.outputtopipe = true});
    ASSERT_TRUE(run.waitkeymode());
    run.closeoutput();
    run.type(" ");
    const auto status = run.waitend();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGPIPE) << *status;
    EXPECT_TRUE(samesettings(run.settings(), run.initial()));
}

TEST(terminal, hangUpDuringThePauseEndsTheRun) {
    for (const bool ignored : {false, true}) {
        SCOPED_TRACE(ignored ? "hang-ups ignored" : "hang-ups as by default");
        ptyrun run(program, {.ignorehangup = ignored});
        ASSERT_TRUE(run.waitfor(pauseprompt)) << shown(run);
        run.hangup();
        const auto status = run.waitend();
        ASSERT_TRUE(status) << shown(run);
        if (ignored) {
            // The pause and the questions see the end of input; the run closes normally.
            EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
        } else {
            EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGHUP) << *status;
        }
    }
}

// Colour only where TERM names a terminal that shows it. Each run goes on to
// the last pause and a signal ends it there, where a terminal that showed
// colour would get its reset: a terminal without colour gets no sequence at all.
TEST(terminal, colourOnlyWhereTermShowsIt) {
    const struct {
        const char *name;
        const char *term;
        bool colour;
    } cases[] = {
        {"unset", nullptr, false},
        {"empty", "", false},
        {"dumb", "dumb", false},
        {"xterm-256color", "xterm-256color", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ptyrun run(program, {.term = c.term});
        const auto first = run.waitfor(pauseprompt);
        ASSERT_TRUE(first) << shown(run);
        run.type(" ");
        const auto question = run.waitfor(firstquestion);
        ASSERT_TRUE(question) << shown(run);
        // A tyre size, then a notation that is neither 1 nor 2: the pass ends
        // there, and "n" ends the run.
        run.type("n\n3\nn\n");
        ASSERT_TRUE(run.waitfor(pauseprompt, *first + 1)) << shown(run);
        run.type("\x03");
        const auto status = run.waitend();
        ASSERT_TRUE(status) << shown(run);
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT) << *status;
        const std::string &screen = run.screen();
        if (c.colour) {
            EXPECT_EQ(colourat(screen, *first), cyan) << shown(run);
            EXPECT_EQ(colourat(screen, *question), plain) << shown(run);
        } else {
            EXPECT_EQ(count(screen, "\x1b"), 0u) << shown(run);
        }
    }
}

} // namespace
} // namespace zefro::testing
