/*
 * Binds the fields of the cloud scripts' plain records to the names they are described by. The
 * claim records are templates and describe themselves in the header.
 */
#include "progress/CloudRecords.h"

namespace CorvexFramework::ProgressTracker {

void GetVersionResponse::Describe(TypeBuilder<GetVersionResponse>& type) {
    // The version is text here, while the progress record and the claim requests hold a number.
    type.Field("code", &GetVersionResponse::code).Field("version", &GetVersionResponse::version);
}

void GetSummaryResponse::Describe(TypeBuilder<GetSummaryResponse>& type) {
    type.Field("totalProgress", &GetSummaryResponse::totalProgress)
        .Field("md5", &GetSummaryResponse::md5);
}

void GetProgressDataResponse::Describe(TypeBuilder<GetProgressDataResponse>& type) {
    // The base brings in the progress fields, so they are described together with the four below.
    type.Base<ProgressData>()
        .Field("totalProgress", &GetProgressDataResponse::totalProgress)
        .Field("md5", &GetProgressDataResponse::md5)
        .Field("bundle", &GetProgressDataResponse::bundle)
        .Field("version", &GetProgressDataResponse::version);
}

void UploadProgressResponse::Describe(TypeBuilder<UploadProgressResponse>& type) {
    type.Field("code", &UploadProgressResponse::code);
}

void IncrementRequest::Describe(TypeBuilder<IncrementRequest>& type) {
    type.Field("id", &IncrementRequest::id).Field("amount", &IncrementRequest::amount);
}

} // namespace CorvexFramework::ProgressTracker
