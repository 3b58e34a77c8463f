// Writing replies.
#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "server/database.h"

namespace server {

class Json {
public:
    void value(const Value& value) {
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            writer.Int64(*number);
        } else {
            // Given no length, `String` stops at the first zero byte.
            writer.String(std::get<std::string>(value).c_str());
        }
    }

    void member(const char* key, const Value& memberValue) {
        writer.Key(key);
        value(memberValue);
    }

    void row(const Row& row) {
        writer.StartArray();
        for (const Value& column : row.columns) value(column);
        writer.EndArray();
    }

    void rows(const std::vector<Row>& rows) {
        writer.StartArray();
        for (const Row& each : rows) row(each);
        writer.EndArray();
    }

    // This is complete JSON only once each object and array that was started has been ended.
    std::string text() const { return buffer.GetString(); }

    // Must be declared before `writer`, which is built on it: members are initialised in the order
    // of their declaration.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};

/// The form in which the game expects most short answers.
inline std::string wrapped(const std::string& payload) {
    return "<body>\n" + payload + "</body>";
}

}  // namespace server
