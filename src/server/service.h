// What the stand-in server does, without the network: a request goes in and a reply comes out.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>

#include "server/database.h"
#include "server/fields.h"

namespace server {

constexpr std::string_view kDirectory = "/devoradadavad_mfuwzrdnxlqgsia/";

struct Request {
    std::string method;
    std::string path;
    /// Of the query and the body together, decoded.
    std::multimap<std::string, std::string> fields;
};

struct Reply {
    Status status = Status::Ok;
    std::string body;
    const char* contentType = "text/plain; charset=utf-8";
};

/// Unix seconds. It is read from any thread.
using Clock = std::function<std::int64_t()>;

class Service {
public:
    /// Opens or makes the database in that folder; throws `DatabaseError` when it can't.
    Service(std::filesystem::path dataDir, std::string check, Clock clock);

    /// Any thread. A reply with any status but `Ok` has changed nothing.
    Reply handle(const Request& request);

private:
    Reply route(const Request& request);
    Reply runScript(std::string_view name, const Request& request);
    Reply popupPicture(std::string_view name) const;
    Reply profilePicture(const std::string& id);

    std::filesystem::path dataDir_;
    std::string check_;
    Clock clock_;
    std::mutex mutex_;
    Database database_;
};

}  // namespace server
