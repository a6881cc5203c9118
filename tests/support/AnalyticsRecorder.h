#pragma once

#include <string>
#include <vector>

#include "platform/AnalyticsService.h"

namespace test {

// Installs itself as the analytics service while it lives and records every call, in order, as
// "start 3", "finish 3", "fail 3" or "event Enter_Shop_View".
class AnalyticsRecorder : public AnalyticsService {
public:
    AnalyticsRecorder() { Install(this); }
    ~AnalyticsRecorder() override { Install(nullptr); }
    AnalyticsRecorder(const AnalyticsRecorder &) = delete;
    AnalyticsRecorder &operator=(const AnalyticsRecorder &) = delete;

    void LevelStart(const std::string &level) override { calls.push_back("start " + level); }
    void LevelFinish(const std::string &level) override { calls.push_back("finish " + level); }
    void LevelFail(const std::string &level) override { calls.push_back("fail " + level); }
    void Event(const std::string &name) override { calls.push_back("event " + name); }

    std::vector<std::string> calls;
};

} // namespace test
