#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class ContentValidator;

namespace engine {
class Engine;
struct TemplateNode;
} // namespace engine

// The content rules of view templates ("UI/<ViewName>", one file per view directly in "UI/"):
//   - the root object's name equals the view name (and so the asset name); no name contains "/";
//   - the root has a layout rectangle, an RVUIPanel and a BaseView whose ViewBind registers
//     "<ViewName>Action", an action that exists; _isUnloadOnClose is false;
//   - whatever the bring-back pieces change, a bring-in piece sets again (a view with only a
//     bring-back piece would stay invisible from its second showing on);
//   - no object inside a view template, below "UIMainRoot/MainCanvas/Root" of the scene, or
//     active anywhere in the scene is named like a view (the manager would take it for one).
namespace viewrules {

using ActionExists = std::function<bool(std::string_view actionName)>;

// The view names: the stems of the ".json" files directly in "UI/" under the asset root.
std::vector<std::string> ViewNames(engine::Engine &engine);
// Problems of one view template, each a message without file and line. The template is
// instantiated at the scene root and destroyed again.
std::vector<std::string> CheckViewTemplate(engine::Engine &engine, const std::string &viewName,
                                           const ActionExists &actionExists);
// Objects of a template tree named like a view: "<path>: ..." messages. Below "MainCanvas/Root"
// every object counts, elsewhere only active ones; skipRoot leaves the root out (a view's own).
std::vector<std::string> CheckNamesakes(const engine::TemplateNode &root,
                                        const std::set<std::string, std::less<>> &views, bool insideCanvasRoot,
                                        bool skipRoot);

// Every rule over the content, reported through the validator (ContentValidator::Run calls it).
void CheckViewTemplates(ContentValidator &validator, engine::Engine &engine);

} // namespace viewrules
