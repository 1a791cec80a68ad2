#pragma once

#include "foundation/Framework.h"
#include "platform/scene/assets/Asset.h"

namespace CorvexFramework {

/// A settings asset that wraps one plain record, for modules that know the record only by its Type.
class IRecordAsset : public virtual Object {
public:
    virtual const Type& RecordType() const = 0;
    /// A copy.
    virtual Boxed Record() const = 0;

    /// The first of `assets` that is a `Kind` and wraps a `recordType`.
    template <class Kind>
    static Ref<Kind> Find(const std::vector<Ref<Asset>>& assets, const Type& recordType) {
        for (const Ref<Asset>& asset : assets) {
            if (const Ref<Kind> found = asset.As<Kind>();
                found && found->RecordType() == recordType)
                return found;
        }
        return nullptr;
    }
};

} // namespace CorvexFramework
