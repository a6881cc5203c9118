#pragma once

#include <string>

#include "engine/core/FieldTraits.h"

// One companion view of a BindPersistViewContainer: shown with its host, behind the other views
// when isBackShow.
struct BindViewInfo {
    std::string viewName;
    bool isBackShow = false;
};

// In templates: {"viewName": "TopBarView", "isBackShow": false}.
template <> struct engine::FieldTraits<BindViewInfo> {
    static bool Read(const nlohmann::json &j, BindViewInfo &out, const FieldReadContext &ctx) {
        if (!j.is_object() || !j.contains("viewName") || !j["viewName"].is_string())
            return false;
        out.viewName = j["viewName"].get<std::string>();
        if (j.contains("isBackShow") && !FieldTraits<bool>::Read(j["isBackShow"], out.isBackShow, ctx))
            return false;
        return true;
    }
    static void Copy(const BindViewInfo &src, BindViewInfo &dst, const FieldCopyContext &) { dst = src; }
};
