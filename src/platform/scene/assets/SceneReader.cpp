/*
 * Builds scene objects or a settings asset from a JSON file in two passes. The first creates the
 * objects and components and puts them in their tree, noting in unread which fields are still to
 * be read. ReadFields then fills these in, when the objects that they may refer to exist, and
 * Resolve turns each reference into an object. Attempt logs the error of one step so that the
 * steps after it still run.
 */
#include "platform/scene/assets/SceneReader.h"

#include "platform/base/Text.h"
#include "platform/base/reflection/Serialization.h"
#include "platform/scene/assets/Mounts.h"

namespace Platform {
namespace {

const Type& FindClass(std::string_view name) {
    if (const Type* type = GetTypes().Find(name))
        return *type;
    throw FormatError(fmt::format("there is no class \"{}\"", name));
}

std::string PlaceOf(const Json& object) {
    const std::string place = fmt::format("object {}", object["name"].Dump());
    return object["template"].IsString()
               ? fmt::format("{} (from {}.json)", place, object["template"].AsString())
               : place;
}

/// The shallowest object of that name at or below `top`.
SceneObject* FindNearest(SceneObject& top, std::string_view name) {
    // Searches one level at a time, so a name among the children hides the same name among the
    // grandchildren. Two on one level are an error, as neither is nearer.
    for (std::vector level{&top}; !level.empty();) {
        SceneObject* found = nullptr;
        std::vector<SceneObject*> below;
        for (SceneObject* object : level) {
            // The exchange records this match and yields the one before it on the same level, so a
            // second match throws.
            if (object->Name() == name && std::exchange(found, object))
                throw FormatError(fmt::format("several objects are named \"{}\"", name));
            for (const auto& child : object->Children())
                below.push_back(child.get());
        }
        if (found)
            return found;
        level = std::move(below);
    }
    return nullptr;
}

} // namespace

SceneReader::SceneReader(Resources& resources, std::string path)
    : resources(resources), path(std::move(path)), expander(resources) {}

const Json* SceneReader::Open() {
    try {
        // Entries in unread will point into this JSON, so it has to stay in place until ReadFields
        // is done.
        return &expander.ExpandFile(path);
    } catch (const FormatError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

std::unique_ptr<SceneObject> SceneReader::ReadScene() {
    const Json* json = Open();
    if (!json)
        return nullptr;
    std::unique_ptr<SceneObject> scene = BuildObject(*json);
    ReadFields();
    return scene;
}

void SceneReader::ReadAsset(std::unique_ptr<Object>& slot) {
    const Json* json = Open();
    if (!json)
        return;
    // A class member tells a settings asset from a template, which is an object.
    if (json->Has("class")) {
        Attempt("settings", [&] { slot = BuildSettings(*json); });
    } else {
        std::unique_ptr<SceneObject> root = BuildObject(*json);
        // A nameless template is called after its file: "Props/Coin" gives "Coin". A path without
        // a slash is taken whole, since npos + 1 is 0.
        if (root->Name().empty())
            root->SetName(path.substr(path.rfind('/') + 1));
        slot = std::move(root);
    }
    // The slot is filled by now, so an asset loaded on the way that refers back to this one finds
    // it.
    ReadFields();
}

std::unique_ptr<Object> SceneReader::BuildSettings(const Json& json) {
    const Type& type = FindClass(json["class"].AsString());
    std::unique_ptr<Object> settings = type.CreateObject();
    auto* asset = dynamic_cast<Asset*>(settings.get());
    if (!asset)
        throw FormatError(fmt::format("{} is not an asset", type.Name()));
    asset->SetPath(path);
    // The null owner marks settings. ReadFields then passes over their class member, and
    // references that start with # fail, as there is no object to search from.
    unread.push_back({asset, nullptr, &json, "settings"});
    return settings;
}

std::unique_ptr<SceneObject> SceneReader::BuildObject(const Json& json) {
    std::unique_ptr<SceneObject> object(new SceneObject(""));
    const std::string place = PlaceOf(json);
    // Each member has an attempt of its own, so a bad position leaves the default one in place and
    // the other members are still read.
    for (const auto& member : json.AsObject())
        Attempt(place, [&] { BuildMember(*object, member.first, member.second, place); });
    return object;
}

void SceneReader::BuildMember(SceneObject& object, const std::string& member, const Json& value,
                              const std::string& place) {
    Transform& transform = object.GetTransform();
    if (member == "components") {
        for (const auto& component : value.AsObject()) {
            // What follows a colon only tells two components of one class apart.
            const std::string name = component.first.substr(0, component.first.find(':'));
            Attempt(place, [&] {
                // An unknown class throws before anything is noted, so its fields are dropped
                // while the next component still gets its turn.
                unread.push_back(
                    {&object.Attach(FindClass(name)), &object, &component.second, place});
            });
        }
    } else if (member == "children") {
        for (const Json& child : value.AsArray())
            object.Attach(BuildObject(child));
    } else if (member == "name") {
        object.name = value.AsString();
    } else if (member == "tag") {
        object.tag = value.AsString();
    } else if (member == "active") {
        // Written straight to the field, so nothing reacts to it while the tree is unfinished.
        object.activeSelf = value.AsBool();
    } else if (member == "position") {
        transform.SetLocalPosition(FromJson<Vector3>(value));
    } else if (member == "rotation") {
        transform.SetLocalRotation(FromEuler(FromJson<Vector3>(value)));
    } else if (member == "scale") {
        // A single number scales the three axes alike: 2 gives (2, 2, 2).
        transform.SetLocalScale(value.IsNumber() ? Vector3(FromJson<float>(value))
                                                 : FromJson<Vector3>(value));
    } else if (member != "template") {
        // The template member is let through, as it is no field of the object; PlaceOf uses it to
        // say where the object came from.
        throw FormatError(fmt::format("an object has no field \"{}\"", member));
    }
}

void SceneReader::ReadFields() {
    for (const Unread& next : unread) {
        // ResolveObject starts its search here, so it must be set before the fields are read.
        // Assets loaded on the way have readers of their own and leave it alone.
        referrer = next.owner;
        const Type& type = next.target->GetType();
        void* address = AddressOf(*next.target);
        Attempt(next.place, [&] {
            for (const auto& member : next.fields->AsObject()) {
                // In settings these two names are meant for the reader; in a component they are
                // fields like others.
                if (next.owner || (member.first != "class" && member.first != "template")) {
                    Attempt(next.place,
                            [&] { type.ReadMember(address, member.first, member.second, *this); });
                }
            }
            // A member that fails is logged by the inner attempt, so loading is still finished
            // with the members that could be read.
            type.FinishLoading(address);
        });
    }
}

Object& SceneReader::Resolve(const std::string& reference, const Type& wanted) {
    if (reference.starts_with('#'))
        return ResolveObject(reference, wanted);
    // Without a # the text is an asset path, looked for from the resources that this file came
    // from.
    if (const Ref<Object> asset = Service<Mounts>().Load(resources, reference, wanted))
        return *asset;
    throw FormatError(fmt::format("there is no {} at \"{}\"", wanted.Name(), reference));
}

Object& SceneReader::ResolveObject(const std::string& reference, const Type& wanted) const {
    SceneObject* found = referrer;
    // A lone # means the object whose component is being read.
    if (reference != "#") {
        const std::vector<std::string> names = Text::Split(reference.substr(1), '/');
        found = nullptr;
        // The whole path is tried from the referrer, then from each parent in turn. For
        // "#Panel/Icon" a scope looks for the nearest Panel at or below itself, then for the
        // nearest Icon at or below that; when either is missing, the next scope up is tried. An
        // ambiguous name throws at once instead of moving on.
        for (SceneObject* scope = referrer; scope && !found; scope = scope->parent) {
            found = scope;
            for (const std::string& name : names)
                found = found ? FindNearest(*found, name) : nullptr;
        }
    }
    if (!found)
        throw FormatError(fmt::format("there is no object \"{}\"", reference));
    // The object itself is the answer when its own type is wanted; otherwise one of its components
    // has to match.
    if (wanted.IsInstance(*found))
        return *found;
    if (const Ref<Component> component = found->GetComponent(wanted))
        return *component;
    throw FormatError(fmt::format("\"{}\" has no {}", reference, wanted.Name()));
}

void SceneReader::Attempt(const std::string& place, const std::function<void()>& step) const {
    // Errors of other kinds than Error are not caught here and go on to the caller.
    try {
        step();
    } catch (const Error& error) {
        Log::Error("{}.json: {}: {}", path, place, error.what());
    }
}

} // namespace Platform
