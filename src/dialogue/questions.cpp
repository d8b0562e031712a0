// Question routines: every prompt reaches the console before the answer is read.
#include "dialogue/questions.h"

namespace zefro {

void questions::prompt(std::string_view text, answerkind kind) {
    out_ << text;
    out_.flush();
    if (expect_) {
        expect_(kind);
    }
}

std::optional<char> questions::askchar(std::string_view text) {
    prompt(text, answerkind::character);
    const auto answer = readcharanswer(input_);
    out_ << linebreak;
    return answer;
}

numberanswer questions::asknumber(std::string_view text) {
    prompt(text, answerkind::number);
    const auto answer = readnumberanswer(input_);
    if (answer.status == numberstatus::unreadable) {
        input_.dropline();
    }
    out_ << linebreak;
    return answer;
}

} // namespace zefro
