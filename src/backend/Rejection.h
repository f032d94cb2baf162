#pragma once

#include "backend/GameServer.h"

#include <string>

namespace backend {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    TooLarge = 413,
    KeyReused = 422,
    Fault = 500,
    Unavailable = 503,
};

/// Thrown for a request that cannot be taken as it is. It changes nothing and is not remembered.
struct Rejection {
    Status status;
    /// The server's own words, never a piece of the request.
    std::string message;

    Response response() const {
        return {static_cast<int>(status), R"({"message":")" + message + R"(","result":"error"})"};
    }
};

} // namespace backend
