#!/usr/bin/env python3
"""Runs a command on input that arrives late, through a non-blocking pipe.

Usage: lateinput.py PIECES COMMAND...

Reads all of its own standard input, then starts COMMAND with standard input
the read end of a pipe set non-blocking, as a program finds it when whatever
started it left it so (node, once its own terminal handle has been used). What
was read is written to the pipe in PIECES pieces of about equal size, cut
anywhere, even inside a number: the first a moment after the program's first
output, once it has started however slowly and is about to read, and each
further after another moment, so that the program finds the pipe empty and
must wait rather than take it for the end of input. The pipe is then closed.
With PIECES 0 nothing is written: the pipe is only closed, as late.

COMMAND's output is passed on unchanged; the exit status is COMMAND's, or 124
when it has not ended within a time limit.
"""
import os
import subprocess
import sys
import threading
import time

# From the program's first output to its first read takes far less than this.
FIRST = 0.4
BETWEEN = 0.3
LIMIT = 15.0
TIMED_OUT = 124


def pieces(data, count):
    size = -(-len(data) // count) if data else 0
    return [data[i:i + size] for i in range(0, len(data), size)] if size else []


def passon(output, started):
    """Copies the program's output to ours, and says when the first came."""
    while chunk := output.read1():
        started.set()
        sys.stdout.buffer.write(chunk)
        sys.stdout.buffer.flush()
    started.set()


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    count = int(sys.argv[1])
    data = sys.stdin.buffer.read()
    readend, writeend = os.pipe()
    os.set_blocking(readend, False)
    program = subprocess.Popen(sys.argv[2:], stdin=readend, stdout=subprocess.PIPE)
    os.close(readend)
    started = threading.Event()
    passer = threading.Thread(target=passon, args=(program.stdout, started))
    passer.start()
    started.wait(LIMIT)
    time.sleep(FIRST)
    for i, piece in enumerate(pieces(data, count) if count > 0 else []):
        if i > 0:
            time.sleep(BETWEEN)
        try:
            os.write(writeend, piece)
        except BrokenPipeError:
            # The program has ended without waiting for the rest: its output
            # and status say what went wrong.
            break
    os.close(writeend)
    try:
        status = program.wait(timeout=LIMIT)
    except subprocess.TimeoutExpired:
        program.kill()
        program.wait()
        print(f"lateinput: the program had not ended {LIMIT:g} s after its input did",
              file=sys.stderr)
        status = TIMED_OUT
    passer.join()
    sys.exit(status)


if __name__ == "__main__":
    main()
