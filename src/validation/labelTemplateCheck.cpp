/*
 * Checks that the templates named by Label3DManager exist and carry the components and children
 * expected for their kind. CheckLabelTemplates walks a fixed table of paths; for each one that
 * exists it calls RequireTemplate and then CheckParts, which builds a real instance in the current
 * engine's scene, looks for the parts and destroys the instance. Findings go to the validator as
 * problems, so one broken template does not stop the others from being checked.
 */
#include "validation/labelTemplateCheck.h"

#include <string>
#include <string_view>

#include "core/Util.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Slider.h"
#include "ui/framework/DirectionUI3D.h"
#include "ui/framework/Label3D.h"
#include "ui/framework/Label3DManager.h"
#include "ui/framework/Progress2D.h"
#include "ui/framework/Progress3D.h"
#include "validation/ContentValidator.h"

namespace {

// Selects the set of parts CheckParts asks for. A new template kind needs a value here, a case
// there and a row in the table of CheckLabelTemplates.
enum class Kind { Label, Bar, Pickup, Arrow };

// Instantiates the template, asks for its parts, and removes it again.
void CheckParts(ContentValidator &v, std::string_view path, Kind kind) {
    std::string file = v.TemplateFile(path);
    engine::Engine &engine = engine::Engine::Current();
    engine::GameObject *go = nullptr;
    {
        // The capture lives just for this block, so it has ended before the parts are looked up
        // and problems are reported.
        engine::LogCapture quiet;
        go = engine.Instantiate(path);
    }
    // Without an instance there is nothing to inspect or destroy.
    if (!go)
        return;
    // Records a problem and carries on, so one run lists all the parts a template lacks.
    auto require = [&](bool present, const std::string &what) {
        if (!present)
            v.Problem(file, 0, "world-label template \"" + std::string(path) + "\" lacks " + what);
    };
    switch (kind) {
    case Kind::Label: {
        // GetComponent asks the root itself, while the text below may sit on a child.
        require(go->GetComponent<Label3D>() != nullptr, "a Label3D on its root");
        // Its font is checked with the template's other art.
        require(go->GetComponentInChildren<engine::BitmapText>(true) != nullptr, "a BitmapText");
        break;
    }
    case Kind::Bar:
        require(go->GetComponentInChildren<engine::Slider>(true) != nullptr, "a Slider");
        require(go->GetComponentInChildren<Progress3D>(true) != nullptr, "a Progress3D");
        // These children are looked up by name, so renaming one in the template is reported here
        // even if its components are intact.
        for (const char *child : {"NameLabel", "TitleLabel", "Backdrop", "Progress"})
            require(Lattice::Util::GetObject(go, child, true) != nullptr, std::string("a child \"") + child + "\"");
        break;
    case Kind::Pickup:
        // The two components share one message, so it appears when either or both are absent.
        require(go->GetComponent<Progress2D>() != nullptr && go->GetComponent<engine::Slider>() != nullptr,
                "a Progress2D and a Slider on its root");
        break;
    case Kind::Arrow:
        require(go->GetComponent<DirectionUI3D>() != nullptr, "a DirectionUI3D on its root");
        break;
    }
    // Destroy is followed by a flush so that the instance does not linger in the scene while the
    // next template is built. A new early return above this point would skip both.
    engine.scene().Destroy(go);
    engine.scene().FlushDestroyed();
}

} // namespace

void CheckLabelTemplates(ContentValidator &v) {
    // Pairs each path with the kind of parts it must have; templates of one kind are held to the
    // same list.
    const std::pair<std::string_view, Kind> templates[] = {
        {Label3DManager::kBloodLabelPath, Kind::Label},      {Label3DManager::kHeadLabelPath, Kind::Label},
        {Label3DManager::kMonsterProgressPath, Kind::Bar},   {Label3DManager::kHeroProgressPath, Kind::Bar},
        {Label3DManager::kPickupProgressPath, Kind::Pickup}, {Label3DManager::kDirectionUIPath, Kind::Arrow},
        {Label3DManager::kDirectionUIGoPath, Kind::Arrow},
    };
    for (const auto &[path, kind] : templates) {
        std::string p(path);
        // A missing template is reported under its own path and skipped, so it does not also
        // produce complaints about its parts.
        if (!engine::Engine::Current().assets().Exists<engine::Template>(p)) {
            v.Problem(p, 0, "world-label template \"" + p + "\" is missing");
            continue;
        }
        v.RequireTemplate(p, v.TemplateFile(p), 0);
        CheckParts(v, path, kind);
    }
}
