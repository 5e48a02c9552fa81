/*
 * Appends JSON to one string as the calls come in. Begin, Key and the Value overloads go through a
 * shared step that decides on a comma, using a stack with one flag per open level and a flag for a
 * key just written. The caller must pair every Begin with its End and give each key one value.
 */
#include "kits/shooter/save/CompactJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace MGInventory {

void CompactJson::Separate() {
    // A value straight after its key takes no comma. For {"x":1,"y":2} the key x finds the level
    // empty, the 1 clears this flag, and the key y finds the level filled and writes the comma.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!filled_.empty()) {
        if (filled_.back()) text_ += ',';
        filled_.back() = true;
    }
}

CompactJson& CompactJson::BeginObject() {
    Separate();
    text_ += '{';
    filled_.push_back(false);
    return *this;
}

CompactJson& CompactJson::EndObject() {
    text_ += '}';
    filled_.pop_back();
    return *this;
}

CompactJson& CompactJson::BeginArray() {
    Separate();
    text_ += '[';
    filled_.push_back(false);
    return *this;
}

CompactJson& CompactJson::EndArray() {
    text_ += ']';
    filled_.pop_back();
    return *this;
}

CompactJson& CompactJson::Key(std::string_view name) {
    // Writing the name as a string value gives it the comma and the escaping; the flag is set
    // afterwards so that only the next value skips the comma.
    Value(name);
    text_ += ':';
    afterKey_ = true;
    return *this;
}

CompactJson& CompactJson::Value(int value) {
    Separate();
    text_ += std::to_string(value);
    return *this;
}

CompactJson& CompactJson::Value(bool value) {
    Separate();
    text_ += value ? "true" : "false";
    return *this;
}

CompactJson& CompactJson::Value(float value) {
    Separate();
    // Negative zero is written as 0, which is how it reads back.
    if (!std::isfinite(value) || value == 0) value = 0;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end comes from result.ptr.
    text_.append(buffer, result.ptr);
    return *this;
}

CompactJson& CompactJson::Value(std::string_view value) {
    Separate();
    text_ += '"';
    for (const char c : value) {
        switch (c) {
            case '"':
                text_ += "\\\"";
                break;
            case '\\':
                text_ += "\\\\";
                break;
            case '\n':
                text_ += "\\n";
                break;
            case '\r':
                text_ += "\\r";
                break;
            case '\t':
                text_ += "\\t";
                break;
            default:
                // char may be signed, so without the cast the bytes of UTF-8 from 0x80 up would
                // compare as negative and be escaped.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    text_ += escaped;
                } else {
                    text_ += c;
                }
        }
    }
    text_ += '"';
    return *this;
}

CompactJson& CompactJson::Value(engine::Vector2 value) {
    return BeginObject().Field("x", value.x).Field("y", value.y).EndObject();
}

CompactJson& CompactJson::Value(engine::Vector3 value) {
    return BeginObject().Field("x", value.x).Field("y", value.y).Field("z", value.z).EndObject();
}

CompactJson& CompactJson::Value(engine::Quaternion value) {
    return BeginObject()
        .Field("x", value.x)
        .Field("y", value.y)
        .Field("z", value.z)
        .Field("w", value.w)
        .EndObject();
}

CompactJson& CompactJson::Field(std::string_view name, const std::vector<bool>& values) {
    Key(name).BeginArray();
    for (const bool value : values) Value(value);
    return EndArray();
}

}  // namespace MGInventory
