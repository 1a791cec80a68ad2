/*
 * Builds the full JSON of an asset by laying each node over the template it names. ExpandFile
 * reads and caches whole files, Expand starts a node from its template or from nothing, and Apply
 * merges the node's members on top. Children are matched by name in ApplyChildren, which calls
 * back into Apply or Expand, so nesting of any depth unwinds through the same few methods. Errors
 * gain the file and object names on their way out.
 */
#include "platform/scene/assets/TemplateExpander.h"

#include "platform/base/Text.h"
#include "platform/scene/Engine.h"
#include "platform/scene/assets/Mounts.h"

#include <fmt/format.h>

#include <algorithm>

namespace Platform {
namespace {

/// The object at a path of child names, looking only among the first `count` children of `parent`.
Json* FindChild(Json& parent, std::string_view path, std::size_t count = SIZE_MAX) {
    // `count` limits this level only, since the recursive call leaves it out. The first child with
    // a matching name decides: if the rest of the path is not below it, a later namesake is not
    // tried.
    if (!parent.Has("children"))
        return nullptr;
    const std::size_t slash = path.find('/');
    Json::Items& children = parent.Edit("children").AsArray();
    for (Json& child : std::span(children).first(std::min(count, children.size()))) {
        if (child["name"] == Json(path.substr(0, slash)))
            return slash == path.npos ? &child : FindChild(child, path.substr(slash + 1));
    }
    return nullptr;
}

/// For a child only: the top object of a file is named after that file, whatever it nests.
Json NamedAfterTemplate(Json child) {
    // With the template "Sdk/TestAdCard" the name becomes "TestAdCard". Without a slash, rfind
    // gives npos, which plus one wraps to 0 and keeps the whole path.
    if (!child.Has("name") && child.Has("template")) {
        const std::string path = child["template"].AsString();
        child.Set("name", path.substr(path.rfind('/') + 1));
    }
    return child;
}

} // namespace

const Json& TemplateExpander::ExpandFile(const std::string& path) {
    if (const auto known = expanded.find(path); known != expanded.end())
        return known->second;
    // `open` holds the files now being expanded, outermost first, so meeting one again means a
    // circle. Finished files were already answered from the cache above.
    if (std::ranges::find(open, path) != open.end())
        throw FormatError(fmt::format("{}.json nests itself", path));
    const std::optional<std::string> text = Service<Mounts>().ReadFile(resources, path + ".json");
    if (!text)
        throw FormatError(fmt::format("there is no file {}.json", path));

    open.push_back(path);
    try {
        Json content = Expand(Json::Parse(*text));
        open.pop_back();
        return expanded[path] = std::move(content);
    } catch (const FormatError& error) {
        // The entry must go on failure too, or a later request for this file would be reported as
        // a circle.
        open.pop_back();
        throw FormatError(fmt::format("{}.json: {}", path, error.what()));
    }
}

Json TemplateExpander::Expand(const Json& node) {
    // The result is a copy, so laying members over it leaves the cached file unchanged for its
    // other users.
    Json result = node.Has("template") ? ExpandFile(node["template"].AsString()) : Json::Members();
    Apply(result, node);
    return result;
}

void TemplateExpander::Apply(Json& base, const Json& overrides) {
    for (const auto& [member, value] : overrides.AsObject()) {
        // Children of an object are matched by name. Where the base has a "class", "children" is
        // an ordinary field and is merged like the rest.
        if (member == "children" && !base.Has("class"))
            ApplyChildren(base, value.AsArray());
        else
            base.Edit(member).Merge(value);
    }
}

void TemplateExpander::ApplyChildren(Json& base, const Json::Items& children) {
    if (!base.Has("children"))
        base.Set("children", Json::Items());
    // Counted before anything is added, so new entries in this list are not matched with each
    // other, and two of the same name give two objects.
    const std::size_t inherited = base["children"].AsArray().size();

    for (Json child : children) {
        const std::string name = child["name"].IsString() ? child["name"].AsString() : "";
        try {
            // An entry with its own "template" is a new object, even when an inherited child has
            // the same name.
            Json* existing = child.Has("template") ? nullptr : FindChild(base, name, inherited);
            if (existing) {
                // The name served as a path, such as "Panel/Title"; left in, it would be merged
                // and rename the object found.
                child.Erase("name");
                Apply(*existing, child);
            } else if (Text::Contains(name, "/")) {
                throw FormatError("the template has no such object");
            } else {
                base.Edit("children").AsArray().push_back(NamedAfterTemplate(Expand(child)));
            }
        } catch (const FormatError& error) {
            throw FormatError(fmt::format("object \"{}\": {}", name, error.what()));
        }
    }
}

} // namespace Platform
