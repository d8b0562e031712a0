// The program's input: bytes taken one at a time from a window its owner refills.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zefro {

/// The rider's bytes, read one at a time through a window over the owner's
/// buffer; when the window is used up, the owner refills it or says that
/// input has ended.
class textin {
  public:
    /// The next byte, or nothing at end of input.
    std::optional<char> get() {
        if (next_ == end_ && !refill()) {
            return std::nullopt;
        }
        if (atlinestart_ && linetaken_) {
            linebegins();
        }
        const char c = *next_++;
        atlinestart_ = c == '\n';
        return c;
    }

    /// `heard` is told of each line as its first byte is taken: its text up
    /// to its line end (as far as the bytes at hand hold it), so that a page
    /// can show each answer after the question that reads it, however early
    /// it was typed.
    void watchlines(std::function<void(std::string_view)> heard) { linetaken_ = std::move(heard); }

    textin(const textin &) = delete;
    textin &operator=(const textin &) = delete;

  protected:
    textin() = default;
    ~textin() = default;

    /// Points the window at more bytes and returns true, or returns false
    /// once input has ended.
    virtual bool refill() = 0;

    void window(const char *begin, const char *end) {
        next_ = begin;
        end_ = end;
    }
    const char *windowbegin() const { return next_; }
    const char *windowend() const { return end_; }

  private:
    void linebegins() {
        linetaken_(std::string_view(next_, static_cast<std::size_t>(std::find(next_, end_, '\n') - next_)));
    }

    const char *next_ = nullptr;
    const char *end_ = nullptr;
    bool atlinestart_ = true;
    std::function<void(std::string_view)> linetaken_;
};

/// Input that is all in memory from the start.
class stringin final : public textin {
  public:
    explicit stringin(std::string text) : text_(std::move(text)) {
        window(text_.data(), text_.data() + text_.size());
    }

  protected:
    bool refill() override { return false; }

  private:
    std::string text_;
};

} // namespace zefro
