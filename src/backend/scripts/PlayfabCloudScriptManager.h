/*
 * Declares the cloud script module, which serves calls through ICloudScriptManager and keeps only
 * a reference to the authentication module.
 */
#pragma once

#include "backend/Playfab.h"
#include "kernel/module/Module.h"
#include "kernel/services/cloud/ICloudAuthentication.h"
#include "kernel/services/cloud/ICloudScriptManager.h"

namespace CorvexFramework::Playfab {

/// It never logs in by itself: without a session a call ends at once with NotLoggedIn.
class PlayfabCloudScriptManager final : public Module, public ICloudScriptManager {
public:
    static void Describe(TypeBuilder<PlayfabCloudScriptManager>& type);

    using ICloudScriptManager::ExecuteCloudScript;

    // This would hide any other overload of the name in the interface, but for the
    // using-declaration above.
    IPromise<CloudScriptResult<Boxed>> ExecuteCloudScript(const Type& answerType,
                                                          const std::string& method, Json args,
                                                          bool logStreamEvent,
                                                          bool executeLatestRevision) override;

private:
    void OnInit() override;
    // Picks the code for a failed request, and may notify `auth` on the way.
    CloudScriptResponseCode HandleError(const std::string& method, const ApiError& error);

    // Filled in OnInit; checked for null before use.
    Ref<ICloudAuthentication> auth;
};

} // namespace CorvexFramework::Playfab
