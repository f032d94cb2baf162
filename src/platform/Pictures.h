#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

/// What is known of an SVG file without drawing it.
struct Picture {
    /// The borders that keep their size when the picture is stretched.
    struct Slice {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    std::string file;
    float width = 0;
    float height = 0;
    bool sliced = false;
    Slice slice;
};

/// The pictures of one folder, by name ("jewels/3"). Each keeps its address for as long as the catalogue lives.
class Pictures {
public:
    explicit Pictures(std::string folder) : folder_(std::move(folder)) {}

    /// Null when there is no such file or it states no size.
    const Picture* find(std::string_view name);

private:
    std::string folder_;
    std::map<std::string, Picture, std::less<>> known_;
};

} // namespace platform
