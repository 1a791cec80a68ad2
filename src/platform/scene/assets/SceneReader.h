#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/assets/TemplateExpander.h"

namespace Platform {

/// Turns one JSON file into a scene, a template or a settings asset. It logs each fault with the
/// file, the object and the field, and goes on with the rest.
class SceneReader final : private ReadContext {
public:
    /// `path` is without its extension.
    SceneReader(Resources& resources, std::string path);

    /// An inactive object whose children are the scene's; null when the file cannot be read at all.
    std::unique_ptr<SceneObject> ReadScene();

    /// Fills `slot` with a template or a settings asset before it follows any reference, since a
    /// reference may lead back here.
    void ReadAsset(std::unique_ptr<Object>& slot);

private:
    /// Something that exists already and still needs its fields.
    struct Unread {
        Object* target;
        SceneObject* owner;
        const Json* fields;
        std::string place;
    };

    bool RejectsUnknownMembers() const override { return true; }
    Object& Resolve(const std::string& reference, const Type& wanted) override;
    Object& ResolveObject(const std::string& reference, const Type& wanted) const;

    const Json* Open();
    std::unique_ptr<Object> BuildSettings(const Json& json);
    std::unique_ptr<SceneObject> BuildObject(const Json& json);
    void BuildMember(SceneObject& object, const std::string& member, const Json& value,
                     const std::string& place);
    void ReadFields();
    void Attempt(const std::string& place, const std::function<void()>& step) const;

    Resources& resources;
    std::string path;
    TemplateExpander expander;
    std::vector<Unread> unread;
    /// The object whose component is being read, where "#" references start.
    SceneObject* referrer = nullptr;
};

} // namespace Platform
