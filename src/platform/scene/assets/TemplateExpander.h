#pragma once

#include "platform/base/Json.h"

#include <map>

namespace Platform {

class Resources;

/// Replaces each "template" member of an asset's JSON by the content of the file that it names,
/// with the other members laid over it. What remains of the member is the name of the file, for
/// messages.
class TemplateExpander {
public:
    explicit TemplateExpander(const Resources& resources) : resources(resources) {}

    /// Throws FormatError for a missing or broken file, and for templates that nest in a circle.
    const Json& ExpandFile(const std::string& path);

private:
    Json Expand(const Json& node);
    void Apply(Json& base, const Json& overrides);
    void ApplyChildren(Json& base, const Json::Items& children);

    const Resources& resources;
    std::map<std::string, Json> expanded;
    std::vector<std::string> open;
};

} // namespace Platform
