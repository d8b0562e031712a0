// The report's figures to the page: one call with a text and three arrays in
// the program's memory, which the page copies before the call returns.
#include "page/pagereport.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "console/browser/pagecalls.h"
#include "console/textout.h"

namespace zefro {

namespace {

// The header label without the spaces and newline that lay out the header line.
std::string_view trimmed(std::string_view label) {
    const auto end = label.find_last_not_of(" \n");
    return label.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

// Written text kept in fixed room; what would overflow it is dropped.
class fixedtext final : public textsink {
  public:
    void write(std::string_view bytes) override {
        const auto n = std::min(bytes.size(), room_.size() - 1 - size_);
        std::copy_n(bytes.begin(), n, room_.begin() + size_);
        size_ += n;
    }
    void flush() override {}
    const char *text() {
        room_[size_] = '\0';
        return room_.data();
    }

  private:
    // The labels, a word or two; the speeds, 10 characters at most at 3 digits.
    std::array<char, 2048> room_{};
    std::size_t size_ = 0;
};

} // namespace

void pagereport::reportstarts() {
    pagecalls::reportstarts();
}

// Fixed room, no allocation: a layout has five columns at most. The figures
// are written as the report writes them, at the digits it gives each.
void pagereport::reportprinted(const gearing &gears, const tyrefigures &tyre,
                               std::span<const gearfigures> figures) {
    constexpr std::size_t maxcolumns = 5;
    const std::size_t columns = std::min(figures.size(), maxcolumns);
    std::array<int, tablerows> rpms{};
    std::array<double, maxcolumns * tablerows> speeds{};
    std::array<int, maxcolumns> shortfourths{};
    fixedtext texts;
    textout out(texts);
    out << significant{6} << gears.pinion << '\n'
        << gears.bell << '\n'
        << tyre.circumference << '\n';
    for (std::size_t c = 0; c < columns; ++c) {
        out << trimmed(figures[c].column.headerlabel).substr(0, 23) << '\n';
        shortfourths[c] = figures[c].column.shortfourth ? 1 : 0;
    }
    out << significant{3};
    for (int row = 0; row < tablerows; ++row) {
        rpms[row] = tablerpm(row);
        for (std::size_t c = 0; c < columns; ++c) {
            const double speed = roadspeed(rpms[row], figures[c].factor);
            speeds[static_cast<std::size_t>(row) * columns + c] = speed;
            out << speed << '\n';
        }
    }
    pagecalls::report(texts.text(), rpms.data(), tablerows, speeds.data(), shortfourths.data(),
                      static_cast<int>(columns));
}

} // namespace zefro
