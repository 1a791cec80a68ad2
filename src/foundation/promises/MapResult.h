#pragma once

#include "foundation/promises/Promise.h"

namespace CorvexFramework::Core {

/// A promise of `convert(result)`. The progress and a rejection of `source` pass through.
template <class To, class From, class Convert>
IPromise<To> MapResult(const IPromise<From>& source, Convert convert) {
    const auto mapped = Promise<To>::Create();
    source.Progress([mapped](float progress) { mapped.ReportProgress(progress); });
    source.Done([mapped, convert](const From& result) { mapped.Resolve(convert(result)); });
    source.Catch([mapped](const Exception& error) { mapped.Reject(error); });
    return mapped;
}

} // namespace CorvexFramework::Core
