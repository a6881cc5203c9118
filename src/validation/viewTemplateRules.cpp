/*
 * Checks the view templates in "UI/" and the scene template against what the view manager relies
 * on. CheckViewTemplates drives it: ViewNames lists the files, CheckViewTemplate brings each one
 * to life in the engine's scene and inspects the object, and CheckNamesakes walks the template
 * nodes without creating anything. The checks return plain messages; the driver adds the file and
 * passes them to the validator. The full list of names is needed before the first namesake check,
 * because one view may contain an object named like another.
 */
#include "validation/viewTemplateRules.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "app/BaseViewAction.h"
#include "app/SubTypeHelper.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/BaseView.h"
#include "ui/framework/NoneRotateViewAnim.h"
#include "ui/framework/NoneSwitchViewAnim.h"
#include "ui/framework/NormalAlphaViewAnim.h"
#include "ui/framework/NormalSwitchViewAnim.h"
#include "ui/framework/PopupViewBaseAnim.h"
#include "ui/framework/PopupViewSpringAnim.h"
#include "ui/framework/QuickUseViewAnim.h"
#include "ui/framework/RVUIPanel.h"
#include "ui/framework/ViewTweenAnimation.h"
#include "ui/screens/viewContracts.h"
#include "validation/ContentValidator.h"

namespace viewrules {

namespace {

constexpr const char *kSceneTemplate = "Scene/Main";
// Matched one name per level, starting with the children of the template's root, so the root's own
// name is not part of the path.
const std::vector<std::string> kCanvasRootPath = {"UIMainRoot", "MainCanvas", "Root"};

// What an animation piece changes: a property of one object.
using Change = std::pair<const engine::GameObject *, std::string>;

// Names the properties of the root that one switch animation changes. An empty list means there is
// nothing to restore. The type matters only for NoneSwitchViewAnim.
std::vector<std::string> SwitchAnimProperties(const BaseSwitchViewAnim &anim, KMViewAnimType type) {
    bool hasGroup = anim.GetComponent<engine::CanvasGroup>() != nullptr;
    if (dynamic_cast<const NoneRotateViewAnim *>(&anim))
        return {"rotation"};
    if (dynamic_cast<const NoneSwitchViewAnim *>(&anim)) {
        // Only the bring-in is credited with alpha. This lets it make up for a bring-back that
        // fades the same root, such as a NormalAlphaViewAnim.
        if (type == KMViewAnimType::BringIn && hasGroup)
            return {"scale", "alpha"};
        return {"scale"};
    }
    // Without a CanvasGroup there is no alpha to change, so the piece counts for nothing.
    if (dynamic_cast<const NormalAlphaViewAnim *>(&anim))
        return hasGroup ? std::vector<std::string>{"alpha"} : std::vector<std::string>{};
    if (dynamic_cast<const NormalSwitchViewAnim *>(&anim))
        return {};
    return {"scale"}; // QuickUseViewAnim, PopupViewBaseAnim, PopupViewSpringAnim
}

// The words must be spelled as in SwitchAnimProperties, since CheckRestoration compares them as
// text. Move and LocalMove share "position", so either one can undo the other.
std::string TweenProperty(engine::TweenProperty property) {
    switch (property) {
    case engine::TweenProperty::LocalMove:
    case engine::TweenProperty::Move:
        return "position";
    case engine::TweenProperty::Scale:
        return "scale";
    case engine::TweenProperty::LocalRotate:
        return "rotation";
    case engine::TweenProperty::Fade:
        return "alpha";
    case engine::TweenProperty::Color:
        return "color";
    }
    return "?";
}

// Gathers the pairs of object and property each animation type changes, then reports the
// bring-back pairs that no bring-in has. If the bring-back changes the root's alpha and the
// bring-in only its scale, alpha is reported. Changes made only by a bring-in are no problem.
std::vector<std::string> CheckRestoration(engine::GameObject *root, const std::string &rootName) {
    auto switches = root->GetComponents<BaseSwitchViewAnim>();
    auto tweens = root->GetComponents<ViewTweenAnimation>();
    if (switches.empty() && tweens.empty())
        return {}; // The default pop restores its own scale.
    std::map<KMViewAnimType, std::vector<Change>> changes;
    for (BaseSwitchViewAnim *anim : switches)
        for (std::string &p : SwitchAnimProperties(*anim, anim->_KMViewAnimType))
            changes[anim->_KMViewAnimType].emplace_back(root, std::move(p));
    for (ViewTweenAnimation *anim : tweens) {
        // An empty target means the view's root. A target that is set but leads to no object is
        // left out of the comparison.
        const engine::GameObject *target = anim->target.IsEmpty() ? root : anim->target.Get();
        if (target)
            changes[anim->_KMViewAnimType].emplace_back(target, TweenProperty(anim->property));
    }
    std::vector<std::string> problems;
    // This reference stays valid although the lookup in the loop below may add an entry, because a
    // std::map does not move its elements.
    const std::vector<Change> &in = changes[KMViewAnimType::BringIn];
    for (const Change &back : changes[KMViewAnimType::BringBack])
        if (std::find(in.begin(), in.end(), back) == in.end())
            problems.push_back("the bring-back changes the " + back.second + " of \"" +
                               (back.first == root ? rootName : back.first->name()) +
                               "\" and no bring-in piece sets it again; the view would stay hidden from its "
                               "second showing on");
    // Two bring-back pieces changing the same property give the same message. unique drops only
    // neighbours, so the sort has to come first.
    std::sort(problems.begin(), problems.end());
    problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
    return problems;
}

// Visits the tree from the top and carries down how much of the canvas path has been matched.
// Below Main, UIMainRoot gives 1, MainCanvas 2 and Root 3, the full length, so Root and everything
// under it counts as inside. A name that does not match sets the count back to 0.
void WalkNamesakes(const engine::TemplateNode &node, const std::string &path, size_t depthOnCanvasPath,
                   bool insideCanvasRoot, bool active, bool isRoot, bool skipRoot,
                   const std::set<std::string, std::less<>> &views, std::vector<std::string> &out) {
    // Combined with the parents' state, so an object switched on under a switched-off parent
    // counts as inactive.
    active = active && node.active;
    if (!(isRoot && skipRoot) && views.count(node.name) && (insideCanvasRoot || active))
        out.push_back(path + ": the object \"" + node.name + "\" is named like a view" +
                      (insideCanvasRoot ? " and sits where views live" : " and is active in the scene") +
                      "; the view manager would take it for the view");
    for (const engine::TemplateNode &child : node.children) {
        std::string childPath = path + "/" + child.name;
        size_t next = 0;
        bool inside = insideCanvasRoot;
        if (!insideCanvasRoot && depthOnCanvasPath < kCanvasRootPath.size() &&
            child.name == kCanvasRootPath[depthOnCanvasPath]) {
            next = depthOnCanvasPath + 1;
            inside = next == kCanvasRootPath.size();
        }
        // Passes false for isRoot, so skipRoot excuses the top node alone and not a deeper object
        // with the same name.
        WalkNamesakes(child, childPath, next, inside, active, false, skipRoot, views, out);
    }
}

} // namespace

// A folder that cannot be read gives an empty list. The sort is needed for a stable report, as
// directory order is unspecified.
std::vector<std::string> ViewNames(engine::Engine &engine) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::path folder = engine.assets().root() / "UI";
    for (const auto &entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Collects as many problems as it can in one pass; only a template that does not load ends it
// early.
std::vector<std::string> CheckViewTemplate(engine::Engine &engine, const std::string &viewName,
                                           const ActionExists &actionExists) {
    std::vector<std::string> problems;
    if (viewName.find('/') != std::string::npos)
        problems.push_back("the view name \"" + viewName + "\" contains \"/\"");
    std::shared_ptr<engine::Template> prefab;
    {
        engine::LogCapture quiet;
        prefab = engine.assets().Load<engine::Template>("UI/" + viewName);
    }
    if (!prefab) {
        problems.push_back("\"UI/" + viewName + "\" is not an object template");
        return problems;
    }
    if (prefab->name() != viewName)
        problems.push_back("the root object is named \"" + prefab->name() +
                           "\"; a view's root is named after the view (\"" + viewName + "\")");
    if (prefab->root().transformType != "RectTransform")
        problems.push_back("the root has no layout rectangle (RectTransform)");

    engine::GameObject *root = nullptr;
    {
        engine::LogCapture quiet;
        // The root is declared outside this block so that it can be destroyed after the log
        // capture has ended.
        root = engine.Instantiate(*prefab);
        if (root) {
            if (!root->GetComponent<RVUIPanel>())
                problems.push_back("the root has no RVUIPanel");
            if (BaseView *view = root->GetComponent<BaseView>()) {
                // Has to run before the name is read, because this call is what registers the
                // action.
                view->ViewBind();
                std::string expected = viewName + "Action";
                // Whether the action exists is asked only when the name is right: for a view Foo
                // that is "FooAction". An empty actionExists skips the question.
                if (view->RegisteredActionName() != expected)
                    problems.push_back("the view's ViewBind registers \"" + view->RegisteredActionName() +
                                       "\" instead of \"" + expected + "\"");
                else if (actionExists && !actionExists(expected))
                    problems.push_back("there is no view action \"" + expected + "\"");
                if (view->_isUnloadOnClose)
                    problems.push_back("_isUnloadOnClose is set; a game view is kept for reuse after it closes");
            } else {
                problems.push_back("the root has no view component (BaseView)");
            }
            for (std::string &p : viewcontracts::Check(viewName, root))
                problems.push_back(std::move(p));
            for (std::string &p : CheckRestoration(root, prefab->name()))
                problems.push_back(std::move(p));
        }
    }
    if (root) {
        // Reached whatever was found above, as nothing returns once the object exists. Otherwise
        // each checked view would leave an instance in the scene.
        engine.scene().Destroy(root);
        engine.scene().FlushDestroyed();
    }
    return problems;
}

std::vector<std::string> CheckNamesakes(const engine::TemplateNode &root,
                                        const std::set<std::string, std::less<>> &views, bool insideCanvasRoot,
                                        bool skipRoot) {
    std::vector<std::string> out;
    WalkNamesakes(root, root.name, 0, insideCanvasRoot, true, true, skipRoot, views, out);
    return out;
}

void CheckViewTemplates(ContentValidator &validator, engine::Engine &engine) {
    std::vector<std::string> names = ViewNames(engine);
    std::set<std::string, std::less<>> views(names.begin(), names.end());
    const auto &actions = SubTypeHelper::GetAllSubTypes<BaseViewAction>();
    // Holds a reference to actions, which is fine because it is used only within this function.
    auto actionExists = [&actions](std::string_view name) { return actions.Find(name) != nullptr; };
    for (const std::string &name : names) {
        std::string path = "UI/" + name;
        std::string file = validator.TemplateFile(path);
        validator.RequireTemplate(path, file, 0);
        for (std::string &p : CheckViewTemplate(engine, name, actionExists))
            validator.Problem(file, 0, std::move(p));
        std::shared_ptr<engine::Template> prefab;
        {
            engine::LogCapture quiet;
            prefab = engine.assets().Load<engine::Template>(path);
        }
        // Inside a view template inactive objects count too, hence the first true. The second
        // leaves out the root, which has to carry the view's name.
        if (prefab)
            for (std::string &p : CheckNamesakes(prefab->root(), views, true, true))
                validator.Problem(file, 0, std::move(p));
    }
    // Without view names nothing can clash, so the scene need not be loaded.
    if (views.empty())
        return;
    std::shared_ptr<engine::Template> sceneTemplate;
    {
        engine::LogCapture quiet;
        sceneTemplate = engine.assets().Load<engine::Template>(kSceneTemplate);
    }
    // The scene starts outside the canvas root and its own root is not excused: inactive objects
    // count only once the canvas path has been matched.
    if (sceneTemplate)
        for (std::string &p : CheckNamesakes(sceneTemplate->root(), views, false, false))
            validator.Problem(validator.TemplateFile(kSceneTemplate), 0, std::move(p));
}

} // namespace viewrules
