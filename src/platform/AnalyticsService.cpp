/*
 * Hands callers the installed analytics service, or a shared do-nothing one while none is
 * installed.
 */
#include "platform/AnalyticsService.h"

namespace {

AnalyticsService *installed = nullptr;

} // namespace

AnalyticsService &AnalyticsService::Get() {
    static AnalyticsService none;
    return installed ? *installed : none;
}

void AnalyticsService::Install(AnalyticsService *service) {
    installed = service;
}
