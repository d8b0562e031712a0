// Standard input's buffer and the pause, on a pipe and on a pseudo-terminal.
#include "console/consoleinput.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <pty.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "console/pause.h"
#include "dialogue/answerinput.h"
#include "texts.h"

namespace zefro {
namespace {

using texts::pauseprompt;

void put(int fd, std::string_view text) {
    ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

std::string readall(textin &in) {
    std::string text;
    for (auto c = in.get(); c; c = in.get()) {
        text += *c;
    }
    return text;
}

bool samesettings(int fd, const termios &before) {
    termios now{};
    tcgetattr(fd, &now);
    return now.c_lflag == before.c_lflag && now.c_iflag == before.c_iflag &&
           std::memcmp(now.c_cc, before.c_cc, sizeof now.c_cc) == 0;
}

// Output that tells another thread when the pause's prompt has been flushed.
class promptwatch final : public textsink {
  public:
    void write(std::string_view bytes) override { text += bytes; }
    void flush() override {
        if (text.find(pauseprompt) != std::string::npos) {
            prompted = true;
        }
    }
    std::string text;
    std::atomic<bool> prompted{false};
};

// Waits until `done` holds; false after ten seconds.
template <typename Done> bool waituntil(Done done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool linemode(int fd) {
    termios now{};
    tcgetattr(fd, &now);
    return (now.c_lflag & ICANON) != 0;
}

class onaterminal : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        tcgetattr(slave, &before);
    }
    void TearDown() override {
        if (master >= 0) {
            close(master);
        }
        close(slave);
    }

    int master = -1;
    int slave = -1;
    termios before{};
};

TEST(consoleinput, onAPipeReadsEverythingAndThePauseNeverWaits) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    consoleinput input(fds[0]);
    EXPECT_FALSE(input.isterminal());
    put(fds[1], "s 120\n");
    // The writer is still open: a pause that waited would hang here.
    textcapture captured;
    textout out(captured);
    pause(input, out);
    EXPECT_EQ(captured.text, "");
    close(fds[1]);
    EXPECT_EQ(readall(input), "s 120\n");
    EXPECT_TRUE(input.ended());
    close(fds[0]);
}

TEST_F(onaterminal, pauseKeepsAnswersTypedBeforeItEvenAnUnfinishedLine) {
    consoleinput input(slave);
    put(master, "s\n12");
    promptwatch shown;
    textout out(shown);
    bool waited = false;
    bool restored = false;
    std::thread rider([&] {
        // The key comes once the pause waits, the rest of the line after it.
        // Whatever happens, the key is pressed, so the test cannot hang.
        waited = waituntil([&] { return shown.prompted.load(); });
        put(master, "k");
        restored = waituntil([&] { return linemode(slave); });
        put(master, "0\n");
    });
    pause(input, out);
    rider.join();
    EXPECT_TRUE(waited);
    EXPECT_TRUE(restored);
    EXPECT_EQ(shown.text, std::string(pauseprompt) + "\n");
    EXPECT_TRUE(samesettings(slave, before));
    answerinput answers(input);
    EXPECT_EQ(readcharanswer(answers), 's');
    const auto number = readnumberanswer(answers);
    EXPECT_EQ(number.status, numberstatus::ok);
    EXPECT_EQ(number.value, 120);
}

TEST_F(onaterminal, pauseTakesOnlyItsKeyFromWhatArrivesWithIt) {
    // A paste, or fast typing: the key that ends the pause and the next
    // answers come in one read. The key goes, whatever its length; the rest stays.
    for (const std::string_view key : {"x", "\x1b[A", "\xc3\xa8", "\n"}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(key)));
        consoleinput input(slave);
        promptwatch shown;
        textout out(shown);
        std::thread rider([&] {
            waituntil([&] { return shown.prompted.load(); });
            put(master, std::string(key) + "s 128\n");
        });
        pause(input, out);
        rider.join();
        answerinput answers(input);
        EXPECT_EQ(readcharanswer(answers), 's');
        const auto number = readnumberanswer(answers);
        EXPECT_EQ(number.status, numberstatus::ok);
        EXPECT_EQ(number.value, 128);
        EXPECT_EQ(answers.get(), '\n');
    }
}

TEST_F(onaterminal, pauseReturnsAtOnceWithoutPromptOnceInputHasEnded) {
    consoleinput input(slave);
    put(master, "\x04"); // end of input on an empty line
    EXPECT_EQ(readall(input), "");
    EXPECT_TRUE(input.ended());
    textcapture captured;
    textout out(captured);
    pause(input, out);
    EXPECT_EQ(captured.text, "");
}

TEST_F(onaterminal, pauseReturnsAtOnceWithoutPromptOnAHungUpTerminal) {
    consoleinput input(slave);
    close(master);
    master = -1;
    textcapture captured;
    textout out(captured);
    pause(input, out);
    EXPECT_EQ(captured.text, "");
    EXPECT_TRUE(input.ended());
}

} // namespace
} // namespace zefro
