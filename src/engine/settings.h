// The stored settings: small values by key that survive a restart.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    /// A damaged file gives the defaults and a line in the log.
    explicit Settings(std::string path);

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, std::int64_t value);
    void setString(std::string_view key, std::string_view value);

    /// Replaces the file in one step, when anything has changed. A failure is logged.
    void flush();

private:
    std::string path_;
    std::map<std::string, std::string, std::less<>> values_;
    bool changed_ = false;
};

Settings& settings();

}  // namespace engine
