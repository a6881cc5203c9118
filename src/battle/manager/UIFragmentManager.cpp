/*
 * Captures what the UI camera draws, puts the picture on the pre-cut pieces, explodes them and
 * later restores them. StartBreak starts the sequence on Main; StartBreakCor borrows the camera
 * for one frame, copies the result into a texture and triggers the explosion, and ResetPieces puts
 * back the poses recorded at set-up. Scene objects are held through handles, which Get checks on
 * each call, so the set-up runs again when they are gone. isReseted tells StartBreak whether the
 * pieces are still out of place.
 */
#include "battle/manager/UIFragmentManager.h"

#include "app/Main.h"
#include "battle/manager/FracturedObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RawImage.h"

UIFragmentManager &UIFragmentManager::Get() {
    static UIFragmentManager instance;
    if (!instance.Found())
        instance.UIFragmentManagerInit();
    return instance;
}

// Only the fragment root and the camera are required; the fracture component and the quad may be
// missing.
bool UIFragmentManager::Found() const {
    return UIFragmentTrans.Get() && _UICamera.Get();
}

// The three piece lists are parallel: one index means the same piece in each, so they are cleared
// and filled together.
void UIFragmentManager::UIFragmentManagerInit() {
    piecesTransList.clear();
    piecesPosList.clear();
    piecesRotationList.clear();
    isReseted = true;
    // Textures of an earlier scene belong to its renderer.
    _captureTarget.reset();
    _picture.reset();
    engine::Engine *engine = engine::Engine::CurrentOrNull();
    if (!engine)
        return;
    engine::GameObject *canvas = engine->scene().FindIncludingInactive("MainCanvas");
    engine::GameObject *camera = engine->scene().FindIncludingInactive("UICamera");
    _UICamera = camera ? camera->GetComponent<engine::Camera>() : nullptr;
    engine::Transform *fragment = canvas ? canvas->transform()->Find("Root/UIFragment") : nullptr;
    UIFragmentTrans = fragment;
    if (!fragment || !_UICamera.Get()) {
        engine::Log::Error("UIFragmentManager: the scene has no \"MainCanvas/Root/UIFragment\" or \"UICamera\"");
        return;
    }
    _fracturedObject = fragment->gameObject()->GetComponent<FracturedObject>();
    engine::Transform *quad = fragment->parent() ? fragment->parent()->Find("Quad") : nullptr;
    quadObj = quad ? quad->gameObject() : nullptr;
    for (int i = 0; i < fragment->childCount(); ++i) {
        engine::Transform *piece = fragment->GetChild(i);
        piecesTransList.emplace_back(piece);
        // Rotation and position are taken relative to the fragment root, and ResetPieces writes
        // them back the same way.
        piecesRotationList.push_back(piece->localEulerAngles());
        piecesPosList.push_back(piece->localPosition());
    }
}

void UIFragmentManager::StartBreak() {
    if (!isReseted)
        ResetPieces();
    // Stopping the earlier sequence also cancels its pending reset, which would otherwise cut the
    // new shatter short.
    _cor.Stop();
    Main *host = Main::GetInstance();
    if (!host || !Found()) {
        engine::Log::Error("UIFragmentManager: nothing to shatter");
        return;
    }
    _cor = host->StartSequence(StartBreakCor());
}

engine::Sequence UIFragmentManager::StartBreakCor() {
    UIFragmentManager &self = Get();
    engine::Camera *camera = self._UICamera.Get();
    if (!camera)
        co_return;
    const int width = engine::Screen::width(), height = engine::Screen::height();
    // The target is reused while the screen size holds; a change from 1280x720 to 1920x1080, for
    // example, makes a new one.
    if (!self._captureTarget || self._captureTarget->width() != width || self._captureTarget->height() != height)
        self._captureTarget = std::make_shared<engine::RenderTexture>(width, height);
    // Kept in the sequence's own locals across the wait, to be put back once the picture has been
    // read.
    const engine::CameraClearFlags clearFlags = camera->clearFlags;
    const engine::Rect viewport = camera->rect;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->targetTexture = self._captureTarget;
    camera->rect = engine::Rect(0, 0, 1, 1);
    // The camera has to draw a frame into the target before its pixels can be read.
    co_await engine::WaitForEndOfFrame{};

    UIFragmentManager &after = Get();
    if ((camera = after._UICamera.Get())) {
        if (engine::RenderSystem *render = engine::RenderSystem::Current()) {
            engine::PixelBuffer drawn = render->ReadPixels(*after._captureTarget);
            engine::PixelBuffer picture(drawn.width(), drawn.height());
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x) {
                    uint32_t p = drawn.GetPixel(x, y);
                    // Only red, green and blue are carried over; the alpha the camera left in the
                    // target is dropped.
                    picture.SetPixel(x, y,
                                     engine::PixelBuffer::Pack(engine::PixelBuffer::R(p), engine::PixelBuffer::G(p),
                                                               engine::PixelBuffer::B(p)));
                }
            // The previous shot's picture is released here.
            after._picture = std::make_shared<engine::Texture>(std::move(picture));
        }
        // Without this the camera would go on drawing into the capture target with the solid
        // clear.
        camera->targetTexture = nullptr;
        camera->clearFlags = clearFlags;
        camera->rect = viewport;
    }
    engine::Transform *fragment = after.UIFragmentTrans.Get();
    if (!fragment)
        co_return;
    fragment->SetAsLastSibling();
    fragment->gameObject()->SetActive(true);
    // All pieces share the one picture; a piece that is gone or has no RawImage is skipped.
    for (const auto &handle : after.piecesTransList)
        if (engine::Transform *piece = handle.Get())
            if (auto *image = piece->gameObject()->GetComponent<engine::RawImage>())
                image->SetTexture(after._picture);
    if (FracturedObject *fracture = after._fracturedObject.Get())
        fracture->Explode(engine::Vector3(), 60.0f, 3000.0f);
    // From here a new StartBreak has to reset the pieces before it captures again.
    after.isReseted = false;
    co_await engine::WaitSeconds(kResetDelay);
    // Looked up again after the delay, so that a scene change during it leads to a fresh set-up
    // first.
    Get().ResetPieces();
}

void UIFragmentManager::ResetPieces() {
    if (FracturedObject *fracture = _fracturedObject.Get())
        fracture->ResetChunks();
    engine::Transform *fragment = UIFragmentTrans.Get();
    if (fragment)
        fragment->gameObject()->SetActive(false);
    for (size_t i = 0; i < piecesTransList.size(); ++i) {
        engine::Transform *piece = piecesTransList[i].Get();
        if (!piece)
            continue;
        // Local poses are relative to the parent, so a piece that was moved elsewhere returns to
        // the fragment root before its pose is set.
        if (fragment && piece->parent() != fragment)
            piece->SetParent(fragment, false);
        piece->SetLocalPosition(piecesPosList[i]);
        piece->SetLocalEulerAngles(piecesRotationList[i]);
    }
    isReseted = true;
}
