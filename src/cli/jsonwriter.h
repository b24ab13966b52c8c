#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>

namespace tarvelo::cli {

// Writes JSON to the end of a growing text, one value after another: commas and colons are
// put in by the writer. Every string is encoded correctly for every character: UTF-8, with
// a character beyond the Basic Multilingual Plane (a surrogate pair) as one character, a
// lone surrogate as U+FFFD, and the control characters and U+007F as escapes.
//
// The writer gathers its bytes in a block of its own and adds them to the text when the
// block is full and when the writer ends, so a batch of many files costs little per value.
class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : out_(out) {}
    ~JsonWriter() { Spill(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    // A key of an object; keys are plain ASCII names written as they are.
    void Key(QByteArrayView name) {
        BeforeValue();
        char* p = Room(static_cast<size_t>(name.size()) + 3);
        *p++ = '"';
        std::memcpy(p, name.data(), static_cast<size_t>(name.size()));
        p += name.size();
        *p++ = '"';
        *p++ = ':';
        used_ = static_cast<size_t>(p - block_);
        afterKey_ = true;
    }

    void String(QStringView text);
    // A number written as the given decimal text ("631.9", "-0.0"), or null when the text
    // is not a plain decimal number (empty, "NaN", "Infinity", "1E+20").
    void Number(QStringView decimalText);
    void Integer(int value);
    void Bool(bool value) { Plain(value ? QByteArrayView("true") : QByteArrayView("false")); }
    void Null() { Plain("null"); }
    // Ends a line of JSON; one object per line.
    void EndLine() { Put('\n'); }

    // A key and its value in one call: every writer names its members this way.
    void BeginObject(QByteArrayView key) {
        Key(key);
        BeginObject();
    }
    void BeginArray(QByteArrayView key) {
        Key(key);
        BeginArray();
    }
    void String(QByteArrayView key, QStringView text) {
        Key(key);
        String(text);
    }
    // A word, or null when there is none (the empty text).
    void Word(QByteArrayView key, QStringView text) {
        OrNull(key, text.isEmpty() ? std::nullopt : std::optional(text), &JsonWriter::String);
    }
    void Number(QByteArrayView key, QStringView decimalText) {
        Key(key);
        Number(decimalText);
    }
    void Integer(QByteArrayView key, int value) {
        Key(key);
        Integer(value);
    }
    void Bool(QByteArrayView key, bool value) {
        Key(key);
        Bool(value);
    }
    // The value, or null when there is none.
    void Integer(QByteArrayView key, std::optional<int> value) {
        OrNull(key, value, &JsonWriter::Integer);
    }
    void Bool(QByteArrayView key, std::optional<bool> value) {
        OrNull(key, value, &JsonWriter::Bool);
    }

  private:
    template <typename T>
    void OrNull(QByteArrayView key, const std::optional<T>& value,
                std::type_identity_t<void (JsonWriter::*)(T)> write) {
        Key(key);
        if (value) {
            (this->*write)(*value);
        } else {
            Null();
        }
    }
    // Room for n more bytes in the block; a block too small for them is added to the text
    // first. n never exceeds the block: longer strings go to the text directly.
    char* Room(size_t n) {
        if (sizeof block_ - used_ < n) Spill();
        return block_ + used_;
    }
    void Spill() {
        out_.append(block_, used_);
        used_ = 0;
    }
    void Put(char c) { *Room(1) = c, ++used_; }
    void Plain(QByteArrayView word) {
        BeforeValue();
        std::memcpy(Room(static_cast<size_t>(word.size())), word.data(),
                    static_cast<size_t>(word.size()));
        used_ += static_cast<size_t>(word.size());
    }
    void Open(char bracket) {
        BeforeValue();
        Put(bracket);
        ++depth_;
        filled_[static_cast<size_t>(depth_)] = false;
    }
    void Close(char bracket) {
        --depth_;
        Put(bracket);
    }
    void BeforeValue() {
        if (afterKey_) {
            afterKey_ = false;
        } else if (depth_ > 0) {
            bool& filled = filled_[static_cast<size_t>(depth_)];
            if (filled) Put(',');
            filled = true;
        }
    }

    std::string& out_;
    char block_[16 * 1024];
    size_t used_ = 0;
    // Per open bracket, whether a value has been written into it; nesting stays shallow.
    std::array<bool, 16> filled_{};
    int depth_ = 0;
    bool afterKey_ = false;
};

}  // namespace tarvelo::cli
