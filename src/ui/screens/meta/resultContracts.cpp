/*
 * Tests whether the templates of the victory, defeat and reward views fill the fields their code
 * needs, and reports each gap as a line of text. Check looks the name up through Has, then passes
 * the root object and the routine for that view type to contractchecks::CheckView. The routines
 * keep no state of their own: what they find goes into the caller's list, which is appended to and
 * not cleared here.
 */
#include "ui/screens/meta/resultContracts.h"

#include "effects/TestImageEffectGrey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/contractChecks.h"
#include "ui/screens/meta/AwardView.h"
#include "ui/screens/meta/LoseView.h"
#include "ui/screens/meta/NewAwardView.h"
#include "ui/screens/meta/WinView.h"
#include "ui/screens/meta/ZuanshiEffectView.h"

namespace resultcontracts {

namespace {

// The parts the victory and the defeat screen share.
template <class V> void RequireResult(const V &v, std::vector<std::string> &out) {
    // The template accepts any view type that has members with these names, so WinView and
    // LoseView need no common base for it. Renaming one of them in only one of the two classes
    // stops the build here.
    contractchecks::Require({QUILLON_FIELD(v, okBtn), QUILLON_FIELD(v, bgBtn), QUILLON_FIELD(v, reGameBtn),
                             QUILLON_FIELD(v, videoBtn), QUILLON_FIELD(v, videoText), QUILLON_FIELD(v, monngText),
                             QUILLON_FIELD(v, xinghunText), QUILLON_FIELD(v, winLogo),
                             QUILLON_FIELD(v, winLogoEnglish)}, out);
}

void CheckWin(const WinView &view, std::vector<std::string> &out) {
    // The shared fields are tested first; the second call covers what WinView has beyond LoseView.
    RequireResult(view, out);
    contractchecks::Require({QUILLON_FIELD(view, xunzhangImage), QUILLON_FIELD(view, tianfushiImage),
                             QUILLON_FIELD(view, haopingTrans), QUILLON_FIELD(view, haopingTitleText),
                             QUILLON_FIELD(view, toHaopingText), QUILLON_FIELD(view, haopingNextTimeText),
                             QUILLON_FIELD(view, toHaopingBtn), QUILLON_FIELD(view, nextTimeBtn)}, out);
}

void CheckAward(const AwardView &view, std::vector<std::string> &out) {
    contractchecks::Require({QUILLON_FIELD(view, coinCount), QUILLON_FIELD(view, trans1), QUILLON_FIELD(view, trans2),
                             QUILLON_FIELD(view, trans3), QUILLON_FIELD(view, trans4), QUILLON_FIELD(view, watchBtn),
                             QUILLON_FIELD(view, watchBigBtn), QUILLON_FIELD(view, okBtn), QUILLON_FIELD(view, btnText),
                             QUILLON_FIELD(view, titleText)}, out);
    // The list is checked with a count of 10, separately from the single fields trans1 to trans4
    // above.
    contractchecks::RequireList(view.tranList, "tranList", 10, out);
}

void CheckNewAward(const NewAwardView &view, std::vector<std::string> &out) {
    contractchecks::Require({QUILLON_FIELD(view, coinCount), QUILLON_FIELD(view, jinbiCount),
                             QUILLON_FIELD(view, watchBtn), QUILLON_FIELD(view, watchBigBtn),
                             QUILLON_FIELD(view, okBtn), QUILLON_FIELD(view, btnText), QUILLON_FIELD(view, titleText)}, out);
    contractchecks::RequireList(view.tranList, "tranList", 10, out);
}

void CheckEffect(const ZuanshiEffectView &view, std::vector<std::string> &out) {
    contractchecks::Require({QUILLON_FIELD(view, jiangliBG), QUILLON_FIELD(view, zuanshiJiangliText),
                             QUILLON_FIELD(view, jinbiJiangliText)}, out);
    // One entry is enough for each of these lists; only emptiness is tested here, not the entries
    // themselves.
    if (view.zuanshiList.empty())
        out.push_back("field zuanshiList is empty");
    if (view.jinbiList.empty())
        out.push_back("field jinbiList is empty");
}

} // namespace

bool Has(std::string_view viewName) {
    return viewName == WinView::kViewName || viewName == LoseView::kViewName || viewName == AwardView::kViewName ||
           viewName == NewAwardView::kViewName || viewName == ZuanshiEffectView::kViewName;
}

bool Check(std::string_view viewName, const engine::GameObject *root, std::vector<std::string> &out) {
    if (!Has(viewName))
        return false;
    // A true result says that the view has a contract, not that it passed: with a null root, out
    // stays as it was.
    if (!root)
        return true;
    // Has admits five names and the branches below test four, so the final else can only be
    // ZuanshiEffectView. A name added to Has without its own branch would be checked as that view.
    if (viewName == WinView::kViewName)
        contractchecks::CheckView<WinView>(root, CheckWin, out);
    else if (viewName == LoseView::kViewName)
        contractchecks::CheckView<LoseView>(root, RequireResult<LoseView>, out);
    else if (viewName == AwardView::kViewName)
        contractchecks::CheckView<AwardView>(root, CheckAward, out);
    else if (viewName == NewAwardView::kViewName)
        contractchecks::CheckView<NewAwardView>(root, CheckNewAward, out);
    else
        contractchecks::CheckView<ZuanshiEffectView>(root, CheckEffect, out);
    return true;
}

} // namespace resultcontracts
