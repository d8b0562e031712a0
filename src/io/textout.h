// The program's output: texts and numbers in right-aligned fields, line breaks that flush.
#pragma once

#include <string>
#include <string_view>

namespace zefro {

/// Where written bytes go, and what a flush means there.
class textsink {
  public:
    virtual void write(std::string_view bytes) = 0;
    /// Sees that everything written so far has reached the console.
    virtual void flush() = 0;

  protected:
    textsink() = default;
    ~textsink() = default;
    textsink(const textsink &) = default;
    textsink &operator=(const textsink &) = default;
};

/// The width of the next item's field: the item is padded with spaces on the
/// left up to it, never cut. It applies to that one item only.
struct fieldwidth {
    int columns;
};

/// The significant digits of every real written from now on.
struct significant {
    int digits;
};

/// The significant digits reals are written with until they are set: the C
/// library's own for %g.
inline constexpr int startdigits = 6;

/// A newline, then a flush.
struct linebreakmark {};
inline constexpr linebreakmark linebreak{};

/// Writes to a sink as the console's text stream always has: reals in general
/// notation (the C library's %g) at a precision that stays until it is set
/// again, startdigits at the start; integers in decimal; each item right-aligned in the
/// field width given just before it.
class textout {
  public:
    explicit textout(textsink &sink) : sink_(sink) {}

    textout &operator<<(std::string_view text);
    textout &operator<<(char c);
    textout &operator<<(int n);
    textout &operator<<(double x);
    textout &operator<<(fieldwidth w) {
        width_ = w.columns;
        return *this;
    }
    textout &operator<<(significant p) {
        precision_ = p.digits;
        return *this;
    }
    textout &operator<<(linebreakmark);

    void flush() { sink_.flush(); }

    /// The significant digits reals are written with now.
    int digits() const { return precision_; }

  private:
    // Writes one item in the pending field width, which it uses up.
    void item(std::string_view text);

    textsink &sink_;
    int width_ = 0;
    int precision_ = startdigits;
};

/// A real as textout writes it at `digits` significant digits, unpadded.
std::string generaltext(double x, int digits);

/// Output kept in memory, whole; each flush counted.
class textcapture final : public textsink {
  public:
    void write(std::string_view bytes) override { text += bytes; }
    void flush() override { ++flushes; }

    std::string text;
    int flushes = 0;
};

} // namespace zefro
