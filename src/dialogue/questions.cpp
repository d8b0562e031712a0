// Question routines: every prompt reaches the console before the answer is read.
#include "dialogue/questions.h"

namespace zefro {

// Puts each question through the same steps: write and flush the prompt, tell the watch what is
// expected, read, tell the watch what was taken, break the line. Each callback is tested first,
// since calling an empty std::function throws.
void questions::passbegins() {
    if (watch_.passbegins) {
        watch_.passbegins();
    }
}

void questions::prompt(std::string_view text, answerkind kind, question asked) {
    out_ << text;
    out_.flush();
    if (watch_.expect) {
        watch_.expect({kind, asked, choices(asked)});
    }
}

void questions::taken(question asked, std::optional<std::string_view> text) {
    if (watch_.taken) {
        watch_.taken(asked, text);
    }
}

std::optional<char> questions::askchar(question asked, std::string_view text) {
    prompt(text, answerkind::character, asked);
    const auto answer = readcharanswer(input_);
    // The view points into the local answer, so a watch that keeps the text must copy it during
    // the call.
    taken(asked,
          answer ? std::optional<std::string_view>(std::string_view(&*answer, 1)) : std::nullopt);
    out_ << linebreak;
    return answer;
}

numberanswer questions::asknumber(question asked, std::string_view text) {
    prompt(text, answerkind::number, asked);
    auto answer = readnumberanswer(input_);
    // Only unreadable input is dropped; after a good number the rest of the line stays for the
    // next question.
    if (answer.status == numberstatus::unreadable) {
        input_.dropline();
    }
    taken(asked, answer.status == numberstatus::ok ? std::optional<std::string_view>(answer.text)
                                                   : std::nullopt);
    out_ << linebreak;
    return answer;
}

} // namespace zefro
