#pragma once

#include "kernel/services/cloud/Wallet.h"
#include "progress/ProgressData.h"

/// The arguments and answers of the tracker's cloud scripts; see docs/backend.md.
namespace CorvexFramework::ProgressTracker {

/// The `code` of a script that did its work, and that of an answer without one.
inline constexpr int ScriptSucceeded = 200, ScriptFailed = 500;

struct GetVersionResponse {
    static void Describe(TypeBuilder<GetVersionResponse>& type);

    int code = 0;
    std::string version;
};

struct GetSummaryResponse {
    static void Describe(TypeBuilder<GetSummaryResponse>& type);

    int totalProgress = 0;
    std::string md5;
};

/// What "GetProgress" answers and "UploadProgress" takes.
struct GetProgressDataResponse : ProgressData {
    static void Describe(TypeBuilder<GetProgressDataResponse>& type);

    int totalProgress = 0;
    std::string md5, bundle;
    int version = 0;
};

struct UploadProgressResponse {
    static void Describe(TypeBuilder<UploadProgressResponse>& type);

    int code = ScriptFailed;
};

template <class Data>
struct ClaimRequest {
    static void Describe(TypeBuilder<ClaimRequest>& type) {
        type.Field("data", &ClaimRequest::data)
            .Field("version", &ClaimRequest::version)
            .Field("bundle", &ClaimRequest::bundle);
    }

    Data data;
    int version = 0;
    std::string bundle;
};

using ClaimAchievementRequest = ClaimRequest<AchievementData>;
using ClaimQuestRequest = ClaimRequest<QuestData>;

template <class Data>
struct ClaimResponse {
    static void Describe(TypeBuilder<ClaimResponse>& type) {
        type.Field("code", &ClaimResponse::code)
            .Field(std::same_as<Data, QuestData> ? "quest" : "achievement", &ClaimResponse::record)
            .Field("wallet", &ClaimResponse::wallet);
    }

    int code = ScriptFailed;
    /// Both as they are after the payment.
    std::optional<Data> record;
    std::optional<Wallet> wallet;
};

using ClaimAchievementRewardResponse = ClaimResponse<AchievementData>;
using ClaimQuestRewardResponse = ClaimResponse<QuestData>;

/// For a backend that counts progress itself. The tracker uploads whole records instead.
struct IncrementRequest {
    static void Describe(TypeBuilder<IncrementRequest>& type);

    IncrementRequest() = default;
    IncrementRequest(int amount, std::string id) : id(std::move(id)), amount(amount) {}

    std::string id;
    int amount = 0;
};

} // namespace CorvexFramework::ProgressTracker
