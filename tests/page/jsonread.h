// A strict reader of the JSON texts the program writes for its page, for the
// tests that read them back.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace zefro::jsonread {

// A JSON value as read back: an object's fields in their order, an array's
// items, a string decoded, and any other scalar as the text that wrote it.
struct json {
    enum kind { object, array, string, scalar } is = scalar;
    std::vector<std::pair<std::string, json>> fields;
    std::vector<json> items;
    std::string text;

    const json &operator[](const std::string &name) const {
        for (const auto &[key, value] : fields) {
            if (key == name) {
                return value;
            }
        }
        throw std::out_of_range(name);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> keys;
        for (const auto &field : fields) {
            keys.push_back(field.first);
        }
        return keys;
    }
};

// A strict reader of what the program writes (no blanks, \u escapes of one
// byte only): anything else in the text fails the test that reads it.
class reader {
  public:
    explicit reader(std::string_view text) : text_(text) {}

    json whole() {
        json value = next();
        if (at_ != text_.size()) {
            ADD_FAILURE() << "text after the value at " << at_;
        }
        return value;
    }

  private:
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    void expect(char c) {
        if (peek() != c) {
            throw std::runtime_error("expected " + std::string(1, c) + " at " +
                                     std::to_string(at_) + " in " + std::string(text_));
        }
        ++at_;
    }

    std::string quoted() {
        expect('"');
        std::string decoded;
        while (peek() != '"') {
            char c = text_.at(at_++);
            if (static_cast<unsigned char>(c) < 0x20) {
                throw std::runtime_error("a raw control character in a string");
            }
            if (c == '\\') {
                c = text_.at(at_++);
                if (c == 'u') {
                    c = static_cast<char>(
                        std::stoi(std::string(text_.substr(at_, 4)), nullptr, 16));
                    at_ += 4;
                } else if (c != '"' && c != '\\') {
                    throw std::runtime_error("an escape this reader does not expect");
                }
            }
            decoded += c;
        }
        expect('"');
        return decoded;
    }

    json next() {
        json value;
        if (peek() == '{') {
            value.is = json::object;
            ++at_;
            while (peek() != '}') {
                if (!value.fields.empty()) {
                    expect(',');
                }
                std::string name = quoted();
                expect(':');
                value.fields.emplace_back(std::move(name), next());
            }
            ++at_;
        } else if (peek() == '[') {
            value.is = json::array;
            ++at_;
            while (peek() != ']') {
                if (!value.items.empty()) {
                    expect(',');
                }
                value.items.push_back(next());
            }
            ++at_;
        } else if (peek() == '"') {
            value.is = json::string;
            value.text = quoted();
        } else {
            const auto end = text_.find_first_of(",]}", at_);
            value.text = std::string(text_.substr(at_, end - at_));
            at_ = end;
        }
        return value;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace zefro::jsonread
