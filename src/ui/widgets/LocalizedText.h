#pragma once

#include "foundation/Framework.h"
#include "platform/widgets/Label.h"

namespace CorvexFramework::Utils::UI {

/// Keeps a label showing the text of a key in the player's language.
class LocalizedText final : public Component {
public:
    static void Describe(TypeBuilder<LocalizedText>& type);

    void SetKey(std::string newKey);

private:
    void WhenEnabled() override;
    void FirstFrame() override;

    void FollowLanguage();
    void Translate();

    std::string key;
    /// By default the one on its own object.
    Ref<Label> text;
};

} // namespace CorvexFramework::Utils::UI
