/*
 * Connects the rendering, UI, input and tween modules to the engine in two separate steps.
 * RegisterPresentationTypes binds field names to component members and file extensions to asset
 * loaders; the engine's constructor runs it, so these types are known even to an engine that never
 * gets a presentation. InstallPresentation then adds the four systems to a constructed engine and
 * picks the input source according to whether the renderer really has a window. The engine owns
 * the systems, and the returned struct only points at them.
 */
#include "engine/runtime/Presentation.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/materialFields.h"
#include "engine/runtime/CanvasPass.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SdlInputSource.h"
#include "engine/runtime/scriptObjectLookup.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RaycastNull.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

namespace {

// The strings are the names that templates use, while the member pointers are checked by the
// compiler. Renaming a member therefore needs a change only on its line here, but changing a
// string breaks the templates that mention it. Transform and SpriteRenderer are registered in the
// engine's constructor instead.
void RegisterRendering(ComponentRegistry &r) {
    r.Register<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("rect", &Camera::rect);
    // Field names belong to their component type, so sortingLayerName and sortingOrder can appear
    // again for the particle system, each bound to that class's own member.
    r.Register<LineRenderer>("LineRenderer")
        .Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("texture", &LineRenderer::texture)
        .Field("textureMode", &LineRenderer::textureMode)
        .Field("textureScale", &LineRenderer::textureScale)
        .Field("textureOffset", &LineRenderer::textureOffset)
        .Field("sortingLayerName", &LineRenderer::sortingLayerName)
        .Field("sortingOrder", &LineRenderer::sortingOrder);
    r.Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("fadeOut", &ParticleSystem::fadeOut)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("sortingLayerName", &ParticleSystem::sortingLayerName)
        .Field("sortingOrder", &ParticleSystem::sortingOrder);
}

// Base types are registered ahead of the types that name them as the second template argument. A
// derived entry lists just the fields it adds, so a field shared by all graphics or all layout
// groups belongs in the base entry and not in each derived one.
void RegisterCanvas(ComponentRegistry &r) {
    // The template name anchoredPosition is bound to authoredAnchoredPosition, the one field here
    // whose name differs from its member. Keep the two apart when renaming either.
    r.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("anchoredPosition", &RectTransform::authoredAnchoredPosition);
    r.Register<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingOrder", &Canvas::sortingOrder);
    r.Register<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
    r.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // Registered without fields: the name alone lets a template ask for the component.
    r.Register<RectMask2D>("RectMask2D");
    // Base entry for the graphics below, which is why color, raycastTarget and material are not
    // repeated for Image, RawImage, Text or BitmapText. The material is not a plain member
    // pointer; Graphic supplies its own accessor for it through MaterialField().
    r.Register<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("material", Graphic::MaterialField());
    r.Register<RaycastNull, Graphic>("RaycastNull");
    r.Register<Image, Graphic>("Image")
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("border", &Image::border);
    r.Register<RawImage, Graphic>("RawImage").Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
    r.Register<Text, Graphic>("Text")
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("richText", &Text::richText);
    r.Register<BitmapText, Graphic>("BitmapText")
        .Field("text", &BitmapText::text)
        .Field("font", &BitmapText::font)
        .Field("fontSize", &BitmapText::fontSize)
        .Field("spacing", &BitmapText::spacing)
        .Field("alignment", &BitmapText::alignment);
    r.Register<LayoutGroup>("LayoutGroup")
        .Field("paddingLeft", &LayoutGroup::paddingLeft)
        .Field("paddingRight", &LayoutGroup::paddingRight)
        .Field("paddingTop", &LayoutGroup::paddingTop)
        .Field("paddingBottom", &LayoutGroup::paddingBottom)
        .Field("childAlignment", &LayoutGroup::childAlignment);
    // A middle layer: padding and childAlignment come from LayoutGroup, and the horizontal and
    // vertical groups below add nothing to what is listed here. The grid derives from LayoutGroup
    // directly and so declares a spacing of its own.
    r.Register<HorizontalOrVerticalLayoutGroup, LayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
    r.Register<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>("HorizontalLayoutGroup");
    r.Register<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>("VerticalLayoutGroup");
    r.Register<GridLayoutGroup, LayoutGroup>("GridLayoutGroup")
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

// Follows the same base-first pattern as the canvas types: Button, Toggle and Slider name
// Selectable as their base and leave interactable and targetGraphic to its entry. ToggleGroup,
// ScrollRect and TweenAnimation stand alone and list everything they expose.
void RegisterControls(ComponentRegistry &r) {
    r.Register<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic);
    r.Register<Button, Selectable>("Button");
    r.Register<Toggle, Selectable>("Toggle")
        .Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group);
    r.Register<ToggleGroup>("ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Field("groupId", &ToggleGroup::groupId);
    r.Register<Slider, Selectable>("Slider")
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect);
    r.Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate);
    // Three pairs of end values are exposed side by side (from and to, fromValue and toValue,
    // fromColor and toColor), so a new pair has to be added here as well as in the class before a
    // template can set it.
    r.Register<TweenAnimation>("TweenAnimation")
        .Field("property", &TweenAnimation::property)
        .Field("target", &TweenAnimation::target)
        .Field("useFrom", &TweenAnimation::useFrom)
        .Field("from", &TweenAnimation::from)
        .Field("to", &TweenAnimation::to)
        .Field("fromValue", &TweenAnimation::fromValue)
        .Field("toValue", &TweenAnimation::toValue)
        .Field("fromColor", &TweenAnimation::fromColor)
        .Field("toColor", &TweenAnimation::toColor)
        .Field("duration", &TweenAnimation::duration)
        .Field("delay", &TweenAnimation::delay)
        .Field("ease", &TweenAnimation::ease)
        .Field("overshoot", &TweenAnimation::overshoot)
        .Field("unscaledTime", &TweenAnimation::unscaledTime);
}

} // namespace

// Three asset types share two extensions: .png serves both Texture and Sprite, so the type asked
// for in Load, not the file name, decides which loader runs. A loader reports failure by returning
// a null pointer.
void RegisterPresentationTypes(ComponentRegistry &components, AssetStore &assets) {
    RegisterRendering(components);
    RegisterCanvas(components);
    RegisterControls(components);
    namespace fs = std::filesystem;
    assets.RegisterType<Texture>({".png"},
                                 [](AssetStore &, const std::string &, const fs::path &file) -> std::shared_ptr<Asset> {
                                     return Texture::LoadPng(file.string());
                                 });
    assets.RegisterType<Sprite>(
        {".png"}, [](AssetStore &store, const std::string &path, const fs::path &) -> std::shared_ptr<Asset> {
            // The sprite shares the texture asset, so a raw image of the same key reuses its pixels.
            std::shared_ptr<Texture> texture = store.Load<Texture>(path);
            // Without a texture there is no size to build the sprite from, so the failure is
            // passed on as a null sprite.
            if (!texture)
                return nullptr;
            // The sprite covers the whole image: a 64x32 texture gives the rectangle (0, 0, 64,
            // 32).
            return std::make_shared<Sprite>(
                texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
        });
    assets.RegisterType<BitmapFont>(
        {".json"}, [](AssetStore &store, const std::string &path, const fs::path &file) -> std::shared_ptr<Asset> {
            // The font loader gets the store and the asset path besides the text. An unreadable
            // file gives null before any parsing is tried.
            std::optional<std::string> text = AssetStore::ReadFile(file);
            return text ? BitmapFont::Load(store, path, *text) : nullptr;
        });
}

// The order of the AddSystem calls matters, because Step runs each hook over the systems in the
// order they were added. Systems added to the engine earlier, such as those from its constructor,
// come before these four in every hook. Calling this twice on one engine would add a second set.
Presentation InstallPresentation(Engine &engine, const PresentationOptions &options) {
    Presentation p;
    p.input = engine.AddSystem(std::make_unique<InputSystem>(engine));
    // Holds a reference to the input system, which must therefore exist first.
    p.events = engine.AddSystem(std::make_unique<EventSystem>(engine, *p.input));
    p.tweens = engine.AddSystem(std::make_unique<TweenManager>(engine.time()));
    p.render = engine.AddSystem(std::make_unique<RenderSystem>(engine, options.renderer));
    // The canvas pass is handed to the render system, which owns it from here on.
    p.render->AddPass(std::make_unique<CanvasPass>());
    p.render->SetDrawEveryFrame(options.drawEveryFrame);
    // Asks the renderer and not the options, since a window can be requested and still not be
    // there, for example on a machine without a display. The input source has to match what was
    // actually opened.
    if (p.render->renderer().hasWindow()) {
        p.input->SetSource(std::make_unique<SdlInputSource>(p.render->renderer()));
    } else {
        // Logged only when a window was asked for; a run that is offscreen by choice stays quiet.
        if (options.renderer.window)
            Log::Info("Running offscreen at " + std::to_string(options.renderer.width) + "x" +
                      std::to_string(options.renderer.height));
        // Stays empty when no script is named or the file cannot be read. The second case is
        // logged, and the run goes on without scripted input instead of stopping.
        std::optional<ScriptedInputSource> script;
        if (!options.inputScript.empty()) {
            if (std::optional<std::string> text = AssetStore::ReadFile(options.inputScript))
                script = ScriptedInputSource::FromJson(*text, options.inputScript.string());
            else
                Log::Error("Input script could not be read: " + options.inputScript.string());
        }
        // An input source is installed even without a script: a default-constructed one takes its
        // place, so the input system gets a source on both branches.
        auto source = std::make_unique<ScriptedInputSource>(script ? std::move(*script) : ScriptedInputSource());
        // Lets script steps name scene objects by path. The lookup refers to the engine's scene
        // and does not copy it, so it sees objects that are created after this point.
        source->SetObjectLookup(ScriptObjectsOf(engine.scene()));
        p.input->SetSource(std::move(source));
    }
    // An empty path means no screenshot, and then the frame number and the quit option have no
    // effect.
    if (!options.screenshot.empty())
        p.render->RequestScreenshot(options.screenshot, options.screenshotFrame, options.quitAfterScreenshot);
    return p;
}

} // namespace engine
