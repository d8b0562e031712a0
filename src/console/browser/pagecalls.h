// Every call between the program and its page, in one place: the program's
// side. The page answers each as the method of the same name of
// Module.zefroterminal, which web/program/pagecalls.js declares on its side;
// a test holds the two lists, and the page's test stand-in, to each other.
#pragma once

#include "dialogue/report.h"
#include "io/questionlist.h"

namespace zefro::pagecalls {

// write(bytes): the program's output, each flush of it as it happens (a view
// into the program's memory, valid during the call only). Made by the C
// library's fd_write, which pageoutput.js gives the page.

/// read(): waits for the rider's next bytes and puts up to `size` of them at
/// `to`; the number put, 0 once the input has ended. The only call that
/// waits: the program is suspended (Asyncify) until the page answers.
int read(char *to, int size);

/// takewaiting(): whether the rider has sent bytes the program has not taken;
/// the page hands them all over at once, and read takes them without waiting.
bool inputwaiting();

/// setkeymode(on): true while the program waits for one key (the pause),
/// false when it reads whole lines again.
void setkeymode(bool on);

/// expectanswer(kind, question, choices): what the next read is for, told
/// before it: "number" or "character"; the question's name, null for the
/// pause's key; and for a choice the answers it acts on, [{ answer, meaning }]
/// (empty for a number or the pause), so that the page offers the keyboard or
/// the answers it needs.
void expectanswer(const asking &next);

/// answer(question, text): an answer the program took, after it read it: the
/// question's name and the text it took, `size` bytes at `text`; a null text
/// for an answer it could not take.
void answer(const char *question, const char *text, int size);

/// reportstarts(): a report's text begins in the output.
void reportstarts();

/// report(figures): the report just printed, the same value the text was
/// printed from, as { pinion, bell, circumference, columns: [{ label,
/// shortfourth }], rows: [{ rpm, printed, speeds }] }: the setup's texts as
/// the summary printed them, each column's header label, and each row's
/// engine speed with its speeds as the table printed them and as doubles.
void report(const speedreport &report);

} // namespace zefro::pagecalls
