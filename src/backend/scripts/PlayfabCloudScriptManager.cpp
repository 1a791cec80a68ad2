/*
 * Runs a named script through the PlayFab client and turns each outcome into a result with a code;
 * no path here rejects the promise. Without a session the call ends before anything is sent.
 * Otherwise one of two callbacks settles the shared promise: a reply goes through ReadAnswer, a
 * failed request through HandleError.
 */
#include "backend/scripts/PlayfabCloudScriptManager.h"

#include "platform/base/Log.h"

namespace CorvexFramework::Playfab {
namespace {

using Code = CloudScriptResponseCode;
using Outcome = CloudScriptResult<Boxed>;

// For an error reported inside a reply that did arrive. A name other than these two becomes
// BadRequest.
Code CodeOf(const ScriptExecutionError& error) {
    if (error.Error == "CloudScriptNotFound")
        return Code::CloudFunctionNotFound;
    return error.Error == "JavascriptException" ? Code::ScriptException : Code::BadRequest;
}

Outcome ReadAnswer(const Type& answerType, const ExecuteCloudScriptResult& answer) {
    if (answer.Error)
        return {.code = CodeOf(*answer.Error)};
    const Json& result = answer.FunctionResult;
    if (result.IsNull())
        return {.code = Code::EmptyResponse};
    try {
        // A script may return its record, or that record's text.
        const Boxed record =
            ParseRecord(answerType, result.IsString() ? result.AsString() : result.Dump());
        // Text that yields no value gives InvalidJson quietly; a parse that throws ends in the
        // same code, with a log entry.
        return {record, record.value ? Code::OK : Code::InvalidJson};
    } catch (const Error& error) {
        Log::Exception(FormatError(Client().Mask(error.what())));
        return {.code = Code::InvalidJson};
    }
}

} // namespace

// OnInit looks up the module named here as a dependency, so the two have to stay in step.
void PlayfabCloudScriptManager::Describe(TypeBuilder<PlayfabCloudScriptManager>& type) {
    type.Base<Module>()
        .Base<ICloudScriptManager>()
        .Attribute(DependsOn<ICloudAuthentication>())
        .Attribute(Configurable<ModuleConfig>());
}

void PlayfabCloudScriptManager::OnInit() {
    auth = GetApp().GetModule<ICloudAuthentication>();
}

IPromise<Outcome> PlayfabCloudScriptManager::ExecuteCloudScript(const Type& answerType,
                                                                const std::string& method,
                                                                Json args, bool logStreamEvent,
                                                                bool executeLatestRevision) {
    if (!Client().IsClientLoggedIn()) {
        LogError(BackendClient::NotLoggedInMessage);
        return Promise<Outcome>::Resolved({.code = Code::NotLoggedIn});
    }

    const auto outcome = Promise<Outcome>::Create();
    // `answerType` is held by reference and must outlive the request, while `fail` copies
    // `method`, since the caller may have returned by then.
    const auto accept = [this, &answerType, outcome](const ExecuteCloudScriptResult& answer) {
        Log("Cloud Script Call Response: " + Client().ToText(answer));
        outcome.Resolve(ReadAnswer(answerType, answer));
    };
    const auto fail = [this, method, outcome](const ApiError& error) {
        outcome.Resolve({.code = HandleError(method, error)});
    };
    // Null arguments go out as empty Members, so the script is handed an object even when the
    // caller has none.
    Client().Send(
        ExecuteCloudScriptRequest{
            .FunctionName = method,
            .FunctionParameter = args.IsNull() ? Json::Members() : std::move(args),
            .RevisionSelection = executeLatestRevision ? "Latest" : "Live",
            .GeneratePlayStreamEvent = logStreamEvent},
        {this, accept}, {this, fail});
    return outcome;
}

// ServiceUnavailable alone counts as a lost connection. Any other failure is a BadRequest, and the
// authentication module hears nothing of it.
Code PlayfabCloudScriptManager::HandleError(const std::string& method, const ApiError& error) {
    Log(fmt::format("Cloud Script Call Error - {}: {}", method, error.name));
    if (error.code != ErrorCode::ServiceUnavailable)
        return Code::BadRequest;
    if (auth)
        auth->NotifyAboutDisconnect();
    return Code::NoInternet;
}

} // namespace CorvexFramework::Playfab
