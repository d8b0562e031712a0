// The start-up screens: empty lines, the mark and its caption, a pause, the title.
#include "console/splash.h"

#include "console/banners.h"
#include "console/color.h"
#include "texts.h"

namespace zefro {

namespace {

// Each line break reaches the console at once.
void linebreaks(textout &out, int count) {
    for (int i = 0; i < count; ++i) {
        out << linebreak;
    }
}

void rows(textout &out, const bannerrows &banner) {
    for (const std::string &row : banner) {
        out << row << '\n';
    }
}

} // namespace

void showsplash(textout &out, pauser &pause, const std::function<void(std::uint16_t)> &color) {
    out.flush();
    color(ATTR_SPLASH);
    linebreaks(out, 8);
    rows(out, markrows());
    linebreaks(out, 1);
    out << markcaption() << '\n';
    linebreaks(out, 8);
    pause.pause();
    linebreaks(out, 11);
    rows(out, titlerows());
    linebreaks(out, 1);
    out << texts::versionline << '\n';
    linebreaks(out, 7);
    out.flush();
    color(ATTR_NORMAL);
}

} // namespace zefro
