// The one file that pays for the parser's header.

#include "platform/base/Errors.h"
#include "platform/base/Json.h"
#include "platform/base/Math.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

/// Builds a value from the parser's calls, whose names the parser fixes.
class Builder {
public:
    Json root;

    // Each handler returns true to let the parser go on; false would stop it.
    bool null() { return Add(nullptr); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(std::int64_t number) { return Add(number); }
    // The parser reports integers without a minus sign here, and they can exceed the signed range.
    bool number_unsigned(std::uint64_t number) { return Add(Saturate<std::int64_t>(number)); }
    bool number_float(double number, const std::string&) { return Add(number); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        // The null holds the place until Add overwrites it with the value that follows the name.
        open.back().members.emplace_back(std::move(name), nullptr);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        const std::string message = error.what(); // "[the library's code] the reason"
        // Were there no space, find would give npos, and adding 1 wraps to 0, which keeps the
        // whole message.
        throw FormatError(message.substr(message.find(' ') + 1));
    }

private:
    static constexpr std::size_t MaxDepth = 64;

    // Only the list that matches `isObject` is filled.
    struct Container {
        bool isObject;
        Json::Members members;
        Json::Items items;
    };

    bool Add(Json value) {
        if (open.empty())
            root = std::move(value);
        else if (open.back().isObject)
            open.back().members.back().second = std::move(value);
        else
            open.back().items.push_back(std::move(value));
        return true;
    }

    bool Open(bool isObject) {
        // The check precedes the push, so 64 open containers are allowed and the 65th throws.
        if (open.size() == MaxDepth)
            throw FormatError("the JSON is nested too deeply");
        open.push_back({isObject});
        return true;
    }

    bool Close() {
        // The container must leave the stack before Add runs, so that Add sees its parent. In
        // `{"a":[1]}` the closing bracket puts the list in place of the null under `a`, and the
        // closing brace then finds the stack empty and sets the root.
        Container done = std::move(open.back());
        open.pop_back();
        return Add(done.isObject ? Json(std::move(done.members)) : Json(std::move(done.items)));
    }

    std::vector<Container> open;
};

} // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    // Strict parsing refuses text after the value. The result can go unread because bad syntax
    // leaves as an exception from `parse_error`.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json,
                              /*strict=*/true, /*ignore_comments=*/true);
    return std::move(builder.root);
}

} // namespace Platform
