// Every call between the program and its page, in one place: the program's
// side. The page answers each as the method of the same name of
// Module.zefroterminal, which web/program/pagecalls.js declares on its side;
// a test holds the two lists, and the page's test stand-in, to each other.
#pragma once

#include <optional>
#include <string_view>

#include "dialogue/reportobserver.h"
#include "io/questionlist.h"

namespace zefro::pagecalls {

// write(bytes): the program's output, each flush of it as it happens (a view
// into the program's memory, valid during the call only). Made by the C
// library's fd_write, which pageoutput.js gives the page.

/// read(): waits for the rider's next bytes and puts up to `size` of them at
/// `to`; the number put, 0 once the input has ended. The only call that
/// waits: the program is suspended (Asyncify) until the page answers.
int read(char *to, int size);

/// takewaiting(): hands over every byte the rider sent and the program has
/// not taken, without waiting (read then takes them); whether there were any.
bool takewaiting();

/// setkeymode(on): true while the program waits for one key (the pause),
/// false when it reads whole lines again.
void setkeymode(bool on);

/// passbegins(): a question pass begins, told before its first question. The
/// answers from one to the next are one pass's, its again-answer last, so the
/// page finds where a pass begins without knowing which question opens it.
void passbegins();

/// expectanswer(kind, question, choices): what the next read is for, told
/// before it: "number" or "character"; the question's name, null for the
/// pause's key; and for a choice the answers it acts on, [{ answer, meaning }]
/// (empty for a number or the pause), so that the page offers the keyboard or
/// the answers it needs.
void expectanswer(const asking &next);

/// answer(question, text): an answer the program took, after it read it: the
/// question's name and the text it took; null for an answer it could not
/// take.
void answer(question asked, std::optional<std::string_view> text);

/// echo(text): a line of the rider's input as the program begins to read it,
/// without its line end: the page shows it there, after the question that
/// reads it, however early it was sent.
void linetaken(std::string_view text);

/// reportstarts() right before a report's first byte, and report(report)
/// right after its last: the report just printed, the value the text was
/// printed from, whole in one call (reportjson.h gives its shape).
class reports final : public reportobserver {
  public:
    void reportstarts() override;
    void reportprinted(const speedreport &report) override;
};

} // namespace zefro::pagecalls
