#include "ui/screens/meta/resultContracts.h"

#include <functional>

#include "effects/TestImageEffectGrey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/meta/AwardView.h"
#include "ui/screens/meta/LoseView.h"
#include "ui/screens/meta/NewAwardView.h"
#include "ui/screens/meta/WinView.h"
#include "ui/screens/meta/ZuanshiEffectView.h"

namespace resultcontracts {

namespace {

template <class V> struct Row {
    const char *field;
    std::function<bool(const V &)> isSet;
};

#define QUILLON_RESULT_FIELD(V, f)                                                                                     \
    Row<V> {                                                                                                           \
#f, [](const V &v) { return v.f.Get() != nullptr; }                                                            \
    }

template <class V> void CheckRows(const V &view, const std::vector<Row<V>> &rows, std::vector<std::string> &out) {
    for (const Row<V> &row : rows)
        if (!row.isSet(view))
            out.push_back(std::string("field ") + row.field + " is not set");
}

template <class V, class H>
void CheckList(const std::vector<H> &list, const char *field, size_t want, std::vector<std::string> &out) {
    size_t set = 0;
    for (const H &h : list)
        set += h.Get() != nullptr;
    if (set != want)
        out.push_back(std::string("field ") + field + " has " + std::to_string(set) + " set entries, not " +
                      std::to_string(want));
}

template <class V> std::vector<Row<V>> ResultRows() {
    return {QUILLON_RESULT_FIELD(V, okBtn),         QUILLON_RESULT_FIELD(V, bgBtn),
            QUILLON_RESULT_FIELD(V, reGameBtn),     QUILLON_RESULT_FIELD(V, videoBtn),
            QUILLON_RESULT_FIELD(V, videoText),     QUILLON_RESULT_FIELD(V, monngText),
            QUILLON_RESULT_FIELD(V, xinghunText),   QUILLON_RESULT_FIELD(V, winLogo),
            QUILLON_RESULT_FIELD(V, winLogoEnglish)};
}

void CheckWin(const WinView &view, std::vector<std::string> &out) {
    std::vector<Row<WinView>> rows = ResultRows<WinView>();
    for (Row<WinView> row :
         {QUILLON_RESULT_FIELD(WinView, xunzhangImage), QUILLON_RESULT_FIELD(WinView, tianfushiImage),
          QUILLON_RESULT_FIELD(WinView, haopingTrans), QUILLON_RESULT_FIELD(WinView, haopingTitleText),
          QUILLON_RESULT_FIELD(WinView, toHaopingText), QUILLON_RESULT_FIELD(WinView, haopingNextTimeText),
          QUILLON_RESULT_FIELD(WinView, toHaopingBtn), QUILLON_RESULT_FIELD(WinView, nextTimeBtn)})
        rows.push_back(std::move(row));
    CheckRows(view, rows, out);
}

void CheckAward(const AwardView &view, std::vector<std::string> &out) {
    CheckRows(view,
              {QUILLON_RESULT_FIELD(AwardView, coinCount), QUILLON_RESULT_FIELD(AwardView, trans1),
               QUILLON_RESULT_FIELD(AwardView, trans2), QUILLON_RESULT_FIELD(AwardView, trans3),
               QUILLON_RESULT_FIELD(AwardView, trans4), QUILLON_RESULT_FIELD(AwardView, watchBtn),
               QUILLON_RESULT_FIELD(AwardView, watchBigBtn), QUILLON_RESULT_FIELD(AwardView, okBtn),
               QUILLON_RESULT_FIELD(AwardView, btnText), QUILLON_RESULT_FIELD(AwardView, titleText)},
              out);
    CheckList<AwardView>(view.tranList, "tranList", 10, out);
}

void CheckNewAward(const NewAwardView &view, std::vector<std::string> &out) {
    CheckRows(view,
              {QUILLON_RESULT_FIELD(NewAwardView, coinCount), QUILLON_RESULT_FIELD(NewAwardView, jinbiCount),
               QUILLON_RESULT_FIELD(NewAwardView, watchBtn), QUILLON_RESULT_FIELD(NewAwardView, watchBigBtn),
               QUILLON_RESULT_FIELD(NewAwardView, okBtn), QUILLON_RESULT_FIELD(NewAwardView, btnText),
               QUILLON_RESULT_FIELD(NewAwardView, titleText)},
              out);
    CheckList<NewAwardView>(view.tranList, "tranList", 10, out);
}

void CheckEffect(const ZuanshiEffectView &view, std::vector<std::string> &out) {
    CheckRows(view,
              {QUILLON_RESULT_FIELD(ZuanshiEffectView, jiangliBG),
               QUILLON_RESULT_FIELD(ZuanshiEffectView, zuanshiJiangliText),
               QUILLON_RESULT_FIELD(ZuanshiEffectView, jinbiJiangliText)},
              out);
    if (view.zuanshiList.empty())
        out.push_back("field zuanshiList is empty");
    if (view.jinbiList.empty())
        out.push_back("field jinbiList is empty");
}

template <class V>
void CheckView(const engine::GameObject *root, const char *name, void (*check)(const V &, std::vector<std::string> &),
               std::vector<std::string> &out) {
    if (const V *view = root->GetComponent<V>())
        check(*view, out);
    else
        out.push_back(std::string("the root has no ") + name);
}

} // namespace

bool Has(std::string_view viewName) {
    return viewName == WinView::kViewName || viewName == LoseView::kViewName || viewName == AwardView::kViewName ||
           viewName == NewAwardView::kViewName || viewName == ZuanshiEffectView::kViewName;
}

bool Check(std::string_view viewName, const engine::GameObject *root, std::vector<std::string> &out) {
    if (!Has(viewName))
        return false;
    if (!root)
        return true;
    if (viewName == WinView::kViewName)
        CheckView<WinView>(root, WinView::kViewName, CheckWin, out);
    else if (viewName == LoseView::kViewName)
        CheckView<LoseView>(
            root, LoseView::kViewName,
            +[](const LoseView &v, std::vector<std::string> &o) { CheckRows(v, ResultRows<LoseView>(), o); }, out);
    else if (viewName == AwardView::kViewName)
        CheckView<AwardView>(root, AwardView::kViewName, CheckAward, out);
    else if (viewName == NewAwardView::kViewName)
        CheckView<NewAwardView>(root, NewAwardView::kViewName, CheckNewAward, out);
    else
        CheckView<ZuanshiEffectView>(root, ZuanshiEffectView::kViewName, CheckEffect, out);
    return true;
}

} // namespace resultcontracts
