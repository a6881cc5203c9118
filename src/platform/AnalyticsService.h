#pragma once

#include <string>

// The analytics events of the screens: level start, finish and fail (the level number as decimal
// text) and named events ("Enter_Shop_View"). This base is the default and sends nothing: the game
// ships without an analytics service. Tests install a recorder.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void LevelStart(const std::string &level) { (void)level; }
    virtual void LevelFinish(const std::string &level) { (void)level; }
    virtual void LevelFail(const std::string &level) { (void)level; }
    virtual void Event(const std::string &name) { (void)name; }

    // The installed service, else the do-nothing default.
    static AnalyticsService &Get();
    // Not owned; the caller keeps it alive while installed. Null puts the default back.
    static void Install(AnalyticsService *service);
};
