#!/usr/bin/env python3
"""The Windows build at a real console: wine on a pseudo-terminal, read as a terminal shows it.

Usage: ZEFRO_VERSION=X.Y wine_console_test.py EMULATOR... PROGRAM   (for instance: wine zefro.exe)

On a terminal wine gives the program a console of its own; the console redraws
the terminal with cursor moves and colour sequences, so the checks read pyte's
screen (with the lines scrolled off its top), not the bytes. One run, as a rider
at the keyboard: the mark in cyan, the command interpreter's pause, the title
after a key, the first question in the normal colour, a whole pass typed
answer by answer, the closing notes, the last pause and a clean exit.
Exit status 0 when every check holds, 1 at the first that does not (the screen
is printed), 77 when the emulator is not installed.
"""
import fcntl
import os
import pty
import select
import shutil
import signal
import struct
import sys
import termios
import time
from pathlib import Path

SKIP = 77
HERE = Path(__file__).resolve().parent
E2E = HERE.parent / "e2e"

COLUMNS, ROWS = 80, 25
# The whole run must end well inside CTest's limit, so a failure still prints its screen.
BUDGET = 100.0
# The first start of a wine prefix can take this long before the program draws anything.
START = 60.0
# Wine opens its desktop when the console takes its first key; on a machine
# without a display that can hold everything up for about ten seconds.
FIRST_KEY = 45.0
STEP = 30.0
# How long a pause must keep waiting while no key comes.
STILL = 1.0

FIRST_QUESTION = "Se sai la circonferenza del pneumatico premi [s]: "
# Each answer with the end of the question it answers, as that question ends on
# the screen (the gearbox question takes three rows).
ANSWERS = [
    (FIRST_QUESTION.rstrip(), "s"),
    ("Inserisci la circonferenza (in cm):", "128"),
    ("Inserisci il numero dei denti del pignoncino:", "14"),
    ("Inserisci il numero dei denti della campana:", "50"),
    ("premi [i].", "4"),
]
AGAIN = "Vuoi calcolare le velocita' di altri rapporti? (premere [s] per continuare)"
NOTES = " Le velocita' sono espresse in km/h."
# A keyboard's Enter reaches the console as a carriage return.
ENTER = "\r"


class Failure(Exception):
    pass


def splash_parts():
    """The mark with its caption, and the title with its version line, as the e2e
    transcripts expect them, with the version being built (ZEFRO_VERSION) in place
    of their placeholder."""
    text = (E2E / "splash.txt").read_text().replace("@VERSION@", os.environ["ZEFRO_VERSION"])
    lines = [line.rstrip() for line in text.splitlines()]
    caption = next(i for i, line in enumerate(lines) if "Xilografie" in line)
    version = next(i for i, line in enumerate(lines) if line.startswith(" ") and "Versione" in line)
    mark = [line for line in lines[:caption] if "*" in line]
    title = [line for line in lines[caption:version] if "*" in line]
    return mark + ["", lines[caption]], title + ["", lines[version]]


def expected_report():
    """The first report of a run for a 128 cm tyre, primary 14/50 and the four-speed box,
    from the exact rational model the e2e transcripts come from."""
    sys.path.insert(0, str(E2E))
    import reference
    text = reference.report_for(["circ", "128", "14", "50", "4"])
    return [line.rstrip() for line in text.rstrip("\n").split("\n")]


class Console:
    """The program on a pseudo-terminal of COLUMNS x ROWS, and the screen pyte keeps of it."""

    def __init__(self, command, pyte):
        self.screen = pyte.HistoryScreen(COLUMNS, ROWS, history=5000)
        self.stream = pyte.ByteStream(self.screen)
        self.began = time.monotonic()
        self.deadline = self.began + BUDGET
        self.status = None
        self.open = True
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            try:
                fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
                # pyte understands what an xterm is sent.
                os.environ["TERM"] = "xterm"
                os.execvp(command[0], command)
            finally:
                os._exit(127)

    # The screen ------------------------------------------------------------

    def rows(self):
        """Every row so far, those scrolled off the top first: lists of pyte cells."""
        lines = list(self.screen.history.top) + [self.screen.buffer[y] for y in range(ROWS)]
        return [[line[x] for x in range(COLUMNS)] for line in lines]

    def texts(self):
        return ["".join(cell.data for cell in row).rstrip() for row in self.rows()]

    def cursor(self):
        """The cursor's row, counted as rows() counts, and its column."""
        return len(self.screen.history.top) + self.screen.cursor.y, self.screen.cursor.x

    def shown(self):
        texts = self.texts()
        row, column = self.cursor()
        out = [f"--- screen, {len(texts)} rows, cursor at row {row} column {column}; "
               "c marks a row with cyan text ---"]
        for i, (text, cells) in enumerate(zip(texts, self.rows())):
            cyan = "c" if any(cell.fg == "cyan" and cell.data != " " for cell in cells) else " "
            out.append(f"{i:4} {cyan}|{text}")
        out.append("--- end ---")
        return "\n".join(out)

    # Driving it -------------------------------------------------------------

    def read(self, seconds):
        """Takes in what the program writes for up to `seconds`; notes when it has exited."""
        if self.open:
            # The console writes a character at a time: take all that is there
            # before anyone looks at the screen again.
            wait = max(seconds, 0)
            while self.open and select.select([self.fd], [], [], wait)[0]:
                try:
                    data = os.read(self.fd, 65536)
                except OSError:  # EIO: every side of the terminal is closed
                    data = b""
                if data:
                    self.stream.feed(data)
                else:
                    self.open = False
                wait = 0
        else:
            time.sleep(max(seconds, 0))
        if self.status is None:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.status = os.waitstatus_to_exitcode(status)

    def type(self, keys):
        os.write(self.fd, keys.encode())

    def waitfor(self, what, found, timeout):
        """Polls until found() gives something other than None or False, and returns it."""
        limit = min(time.monotonic() + timeout, self.deadline)
        while True:
            result = found()
            if result is not None and result is not False:
                # The time line shows where a slow wine spends it.
                print(f"{time.monotonic() - self.began:5.1f} s  {what}")
                return result
            now = time.monotonic()
            if now >= limit:
                raise Failure(f"{now - self.began:.1f} s into the run, still waiting for {what}")
            self.read(min(limit - now, 0.05))

    def keepsaway(self, what, happened, seconds):
        """Polls for `seconds`, failing as soon as happened() is true."""
        limit = time.monotonic() + seconds
        while time.monotonic() < limit:
            self.read(min(limit - time.monotonic(), 0.05))
            if happened():
                raise Failure(what)

    def close(self):
        if self.status is None:
            try:
                os.killpg(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            os.waitpid(self.pid, 0)
        os.close(self.fd)


def find(texts, block, start=0):
    """Where `block` (consecutive rows) begins at or after `start`, or None."""
    for i in range(start, len(texts) - len(block) + 1):
        if texts[i:i + len(block)] == block:
            return i
    return None


def findrow(texts, test, start=0):
    """The first row at or after `start` whose text passes `test`, or None."""
    return next((i for i in range(start, len(texts)) if test(texts[i])), None)


def colours(console, first, count):
    """The foreground colours of the visible characters of `count` rows from `first`."""
    rows = console.rows()[first:first + count]
    return {cell.fg for row in rows for cell in row if cell.data != " "}


def startup(console):
    """The mark in cyan, the pause, the title in cyan after a key, the first question in
    the normal colour; the first question's row."""
    mark, title = splash_parts()
    at_mark = console.waitfor("the mark and its caption",
                              lambda: find(console.texts(), mark), START)
    if colours(console, at_mark, len(mark)) != {"cyan"}:
        raise Failure(f"the mark is drawn in {colours(console, at_mark, len(mark))}, not cyan")
    below = at_mark + len(mark)

    # Whatever the interpreter says at its pause, nothing of the title comes until a key.
    def title_begun():
        return findrow(console.texts(), lambda t: "*" in t or "Versione" in t, below) is not None

    console.waitfor("the pause's words below the caption",
                    lambda: findrow(console.texts(), bool, below), STEP)
    if title_begun():
        raise Failure("the title came without a key")
    console.keepsaway("the title came without a key", title_begun, STILL)
    if console.status is not None:
        raise Failure(f"the program ended at the pause, status {console.status}")

    console.type(" ")
    at_title = console.waitfor("the title and its version after a key",
                               lambda: find(console.texts(), title, below), FIRST_KEY)
    if colours(console, at_title, len(title)) != {"cyan"}:
        raise Failure(f"the title is drawn in {colours(console, at_title, len(title))}, not cyan")
    below = at_title + len(title)

    question = FIRST_QUESTION.rstrip()
    at_question = console.waitfor("the first question", lambda: findrow(
        console.texts(), lambda t: t == question, below), STEP)
    console.waitfor("the cursor after the first question's closing space",
                    lambda: console.cursor() == (at_question, len(FIRST_QUESTION)), STEP)
    if colours(console, at_question, 1) != {"default"}:
        raise Failure(f"the first question is drawn in {colours(console, at_question, 1)}, "
                      "not the normal colour")
    return at_question


def one_pass(console, below):
    """A whole pass typed answer by answer, each once its question is on the screen
    (the console echoes it there), and its report; the row of the question after it."""
    for question, answer in ANSWERS:
        at = console.waitfor(f"the question ending {question!r}", lambda: findrow(
            console.texts(), lambda t: t.endswith(question), below), STEP)
        echoed = f"{console.texts()[at]} {answer}"
        console.type(answer + ENTER)
        console.waitfor(f"the echo of {answer!r} after {question!r}",
                        lambda: console.texts()[at] == echoed, STEP)
        below = at + 1

    report = expected_report()
    at_report = console.waitfor("the report", lambda: findrow(
        console.texts(), lambda t: t == report[0], below), STEP)
    at_again = console.waitfor("the question after the report", lambda: findrow(
        console.texts(), lambda t: t == AGAIN, at_report), STEP)
    shown = console.texts()[at_report:at_again]
    while shown and not shown[-1]:
        shown.pop()
    if shown != report:
        first = next((i for i, (a, b) in enumerate(zip(shown, report)) if a != b),
                     min(len(shown), len(report)))
        raise Failure(f"the report differs from row {at_report + first}: expected "
                      f"{report[first] if first < len(report) else 'nothing'!r}, got "
                      f"{shown[first] if first < len(shown) else 'nothing'!r}")
    return at_again


def ending(console, at_again):
    """No to another pass; the closing notes, the last pause, and status 0 after a key."""
    console.type("n" + ENTER)
    console.waitfor("the closing notes",
                    lambda: findrow(console.texts(), lambda t: t == NOTES, at_again), STEP)
    console.keepsaway("the program ended without its last pause",
                      lambda: console.status is not None, STILL)
    console.type(" ")
    status = console.waitfor("the program's end after the last key",
                             lambda: console.status, STEP)
    if status != 0:
        raise Failure(f"the program ended with status {status}")


def main(argv):
    command = argv[1:]
    if len(command) < 2 or "ZEFRO_VERSION" not in os.environ:
        print("usage: ZEFRO_VERSION=X.Y wine_console_test.py EMULATOR... PROGRAM", file=sys.stderr)
        return 2
    if shutil.which(command[0]) is None:
        print(f"{command[0]} is not installed: nothing can run the Windows program here")
        return SKIP
    try:
        import pyte
    except ImportError:
        print(f"{sys.executable} has no pyte module (Debian: python3-pyte)")
        return 1
    console = Console(command, pyte)
    try:
        ending(console, one_pass(console, startup(console)))
    except Failure as failure:
        print(f"FAILED: {failure}\n{console.shown()}")
        return 1
    finally:
        console.close()
    print(f"passed in {time.monotonic() - console.began:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
