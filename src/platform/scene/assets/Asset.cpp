/*
 * Registers plain text files as a kind of asset, whose importer keeps the file's bytes unchanged
 * and parses nothing.
 */
#include "platform/scene/assets/Asset.h"

namespace Platform {

void TextAsset::Describe(TypeBuilder<TextAsset>& type) {
    const auto import = [](const AssetFile& file) -> std::unique_ptr<Asset> {
        auto asset = std::make_unique<TextAsset>();
        asset->text = file.bytes;
        return asset;
    };
    type.Base<Asset>().Attribute(Importer{{".txt", ".csv", ".tsv"}, import});
}

} // namespace Platform
