// The program's input: bytes taken one at a time from a window its owner refills.
#pragma once

#include <optional>
#include <string>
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
        return *next_++;
    }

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
    const char *next_ = nullptr;
    const char *end_ = nullptr;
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
