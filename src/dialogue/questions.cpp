// Question routines: every prompt reaches the console before the answer is read.
#include "dialogue/questions.h"

#include "console/terminal.h"

namespace zefro {

void questions::prompt(std::string_view text) {
    out_ << text << std::flush;
}

std::optional<char> questions::askchar(std::string_view text) {
    prompt(text);
    terminal::expectanswer(terminal::answerkind::character);
    const auto answer = readcharanswer(input_);
    out_ << std::endl;
    return answer;
}

numberanswer questions::asknumber(std::string_view text) {
    prompt(text);
    terminal::expectanswer(terminal::answerkind::number);
    const auto answer = readnumberanswer(input_);
    if (answer.status == numberstatus::unreadable) {
        input_.dropline();
    }
    out_ << std::endl;
    return answer;
}

} // namespace zefro
