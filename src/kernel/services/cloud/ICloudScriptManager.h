#pragma once

#include "foundation/promises/MapResult.h"
#include "kernel/module/IModule.h"
#include "kernel/services/Unbox.h"

namespace CorvexFramework::Core {

enum class CloudScriptResponseCode {
    OK = 200,
    BadRequest = 400,
    NotLoggedIn = 403,
    EmptyResponse = 404,
    CloudFunctionNotFound = 405,
    ScriptException = 500,
    InvalidJson = 501,
    NoInternet = 502
};

template <class T>
struct CloudScriptResult {
    /// The default unless the code is OK.
    T value = T();
    CloudScriptResponseCode code = CloudScriptResponseCode::BadRequest;
};

/// Runs the backend's functions. The promises never reject: a failure is a code.
class ICloudScriptManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<ICloudScriptManager>& type) { type.Base<IModule>(); }

    /// Null `args` are sent as an empty object. The box holds an `answerType` when the code is OK.
    virtual IPromise<CloudScriptResult<Boxed>> ExecuteCloudScript(const Type& answerType,
                                                                  const std::string& method,
                                                                  Json args, bool logStreamEvent,
                                                                  bool executeLatestRevision) = 0;

    template <class T>
    IPromise<CloudScriptResult<T>> ExecuteCloudScript(const std::string& method, Json args = {},
                                                      bool logStreamEvent = false,
                                                      bool executeLatestRevision = false) {
        return MapResult<CloudScriptResult<T>>(
            ExecuteCloudScript(TypeOf<T>(), method, std::move(args), logStreamEvent,
                               executeLatestRevision),
            [](const CloudScriptResult<Boxed>& answer) -> CloudScriptResult<T> {
                return {Unbox<T>(answer.value).value_or(T()), answer.code};
            });
    }
};

} // namespace CorvexFramework::Core

template <>
inline constexpr int Platform::EnumLimit<CorvexFramework::Core::CloudScriptResponseCode> = 503;
