/*
 * Runs the title screen: it shows the logo of the chosen language, sends out bursts of stars, and
 * plays the leaving scene once the ok button is pressed. InitValue starts two sequences, one for
 * the stars and one that binds the button and fades in the icon; OnOk starts a third, OkCor, which
 * scrolls the background, sends FirstEnter, grows sky1 and ends in EndTitle. They run on Main and
 * not on the view, so each holds a handle and resolves it again after a wait before touching the
 * view. liuxingList holds the idle stars: a launch takes one out and the star's callback puts it
 * back.
 */
#include "ui/screens/flow/EnterView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "battle/manager/LanguageManager.h"
#include "effects/LiuxingCom.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"
#include "ui/screens/viewContracts.h"

namespace {

engine::Image *ImageOn(engine::Transform *t) {
    return t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
}

float FrameTime() {
    return engine::Engine::Current().time().deltaTime();
}

} // namespace

void EnterView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("EnterViewAction");
    viewcontracts::LogOnce(kViewName, gameObject());
}

engine::Transform *EnterView::LogoFor(int language) const {
    switch (static_cast<LanguageType>(language)) {
    case LanguageType::chinese:
        return chineseImage.Get();
    case LanguageType::fanwen:
        return fanwenImage.Get();
    case LanguageType::japanese:
        return japaneseImage.Get();
    case LanguageType::germany:
        return germanyImage.Get();
    case LanguageType::korea:
        return koreaImage.Get();
    case LanguageType::russian:
        return russianImage.Get();
    case LanguageType::portuguese:
        return portugueseImage.Get();
    case LanguageType::france:
        return franceImage.Get();
    case LanguageType::spanish:
        return spanishImage.Get();
    default:
        // Kept: Italian shows the English logo, as designed.
        return englishImage.Get();
    }
}

void EnterView::InitValue() {
    // An opening of a title already shown takes each idle star once and restarts the bursts.
    for (LiuxingCom *star : gameObject()->GetComponentsInChildren<LiuxingCom>(true))
        if (!star->isRunning && std::none_of(liuxingList.begin(), liuxingList.end(),
                                             [star](const engine::Handle<LiuxingCom> &h) { return h.Get() == star; }))
            liuxingList.emplace_back(star);
    // The stored burst loop is stopped before _liuxingCor is overwritten below; otherwise a second
    // opening would leave two loops launching from the same list.
    StopStars();
    engine::Handle<EnterView> self(this);
    if (Main *main = Main::GetInstance()) {
        _liuxingCor = main->StartSequence(SendLiuxingCor(self));
        main->StartSequence(InitOkBtn(self));
    }
    // The loop below switches every logo that is set, not just the chosen one, so a language
    // changed since the last opening leaves no old logo on screen.
    engine::Transform *shown = LogoFor(static_cast<int>(LanguageManager::Language));
    for (const auto *logo : {&chineseImage, &englishImage, &fanwenImage, &japaneseImage, &germanyImage, &koreaImage,
                             &russianImage, &portugueseImage, &franceImage, &spanishImage})
        if (engine::Transform *t = logo->Get())
            t->gameObject()->SetActive(t == shown);
}

void EnterView::Close() {
    screensound::Stop(kTitleMusic);
}

void EnterView::StopStars() {
    if (Main *main = Main::GetInstance())
        main->StopSequence(_liuxingCor);
}

void EnterView::EndTitle() {
    StopStars();
    // Unloaded by the manager itself once the bring-back is over, so nothing holds a freed view.
    _isUnloadOnClose = true;
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->SendNotification(GlobalUIVariables::CloseEnterView);
    if (UIManager *ui = Main::GetUIManager())
        ui->RemovePersistentView(kViewName);
}

// Waits kBindDelay, binds the button, then raises the icon's alpha from 0 over kIconFade seconds.
// The button is bound before the fade starts, so a press can already arrive while the icon is
// still fading in.
engine::Sequence EnterView::InitOkBtn(engine::Handle<EnterView> view) {
    co_await engine::WaitSeconds(kBindDelay);
    EnterView *v = view.Get();
    if (!v)
        co_return;
    if (HButton *ok = v->okBtn.Get()) {
        // The handler captures the handle and not v, since a click can come long after this
        // sequence has ended.
        v->SetBtnClickMethod(ok->gameObject(),
                             [view] {
                                 if (EnterView *self = view.Get())
                                     self->OnOk();
                             },
                             {});
        v->_okBound = true;
    }
    float t = 0.0f;
    if (engine::Image *image = ImageOn(v->icon.Get()))
        image->SetAlpha(0.0f);
    while (t < kIconFade) {
        co_await engine::NextFrame();
        if (!(v = view.Get()))
            co_return;
        t += FrameTime();
        if (engine::Image *image = ImageOn(v->icon.Get()))
            image->SetAlpha(t / kIconFade);
    }
}

void EnterView::OnOk() {
    if (HButton *ok = okBtn.Get()) {
        // interactable doubles as the guard against a second press: the first one clears it, so a
        // double click starts OkCor once.
        if (!ok->interactable)
            return;
        ok->interactable = false;
    }
    if (Main *main = Main::GetInstance())
        main->StartSequence(OkCor(engine::Handle<EnterView>(this)));
}

// Returns how many launches worked: with all four positions set, 5 asked and 2 stars idle, it
// returns 2, as the other calls find the list empty.
int EnterView::LaunchStars(int n) {
    int launched = 0;
    for (int i = 0; i < n; ++i)
        launched += LaunchStar() ? 1 : 0;
    return launched;
}

bool EnterView::LaunchStar() {
    if (liuxingList.empty())
        return false;
    engine::Handle<LiuxingCom> handle = liuxingList.front();
    // Stars leave at the front and come back at the end of the list, so they take turns and one
    // still in flight cannot be picked again.
    liuxingList.erase(liuxingList.begin());
    LiuxingCom *star = handle.Get();
    engine::Transform *p1 = pos1.Get(), *p2 = pos2.Get(), *p3 = pos3.Get(), *p4 = pos4.Get();
    if (!star || !p1 || !p2 || !p3 || !p4)
        return false;
    // One r serves both ends: at 0.25 the star starts a quarter of the way from pos1 to pos2 and
    // heads for the point a quarter of the way from pos3 to pos4.
    float r = engine::Engine::Current().random().Range(0.0f, 1.0f);
    engine::Vector3 start = engine::Vector3::Lerp(p1->position(), p2->position(), r);
    engine::Vector3 end = engine::Vector3::Lerp(p3->position(), p4->position(), r);
    star->transform()->SetPosition(start);
    engine::Handle<EnterView> self(this);
    star->OnStart((end - start).Normalized(), [self](LiuxingCom *done) {
        if (EnterView *v = self.Get())
            v->liuxingList.emplace_back(done);
    });
    return true;
}

engine::Sequence EnterView::SendLiuxingCor(engine::Handle<EnterView> view) {
    co_await engine::WaitSeconds(kStarsDelay);
    while (true) {
        co_await engine::WaitSeconds(engine::Engine::Current().random().Range(0.2f, 0.5f));
        EnterView *v = view.Get();
        if (!v)
            co_return;
        int n = engine::Engine::Current().random().Range(v->midu, v->midu + 2);
        v->LaunchStars(n);
    }
}

engine::Sequence EnterView::OkCor(engine::Handle<EnterView> view) {
    EnterView *v = view.Get();
    if (!v)
        co_return;
    // SendLiuxingCor reads midu anew for each burst, so the running loop picks up the 5 without a
    // restart.
    v->midu = 5;
    float t = 0.0f;
    screenparts::SetShown(v->icon.Get() ? v->icon->gameObject() : nullptr, false);
    screenparts::SetShown(v->startBtn.Get() ? v->startBtn->gameObject() : nullptr, false);
    if (v->donghua.Get() && v->bgRectTransform.Get())
        v->donghua->SetParent(v->bgRectTransform.Get());
    while (t < v->duration) {
        t += FrameTime();
        if (engine::RectTransform *bg = v->bgRectTransform.Get()) {
            // Time is added before the curve is read, so the last input can pass 1 slightly: with
            // a duration of 4, t at 3.99 and a frame of 0.02 give 4.01 / 4 = 1.0025.
            float factor = v->curve.Evaluate(v->duration > 0.0f ? t / v->duration : 1.0f);
            engine::Vector2 p = bg->anchoredPosition();
            bg->SetAnchoredPosition({p.x, kScrollDistance * factor});
        }
        co_await engine::NextFrame();
        if (!(v = view.Get()))
            co_return;
    }
    co_await engine::WaitSeconds(1.0f);
    if (!(v = view.Get()))
        co_return;
    if (engine::Image *bg =
            v->bgRectTransform.Get() ? v->bgRectTransform->gameObject()->GetComponent<engine::Image>() : nullptr)
        bg->SetAlpha(0.0f);
    v->StopStars();
    t = 0.0f;
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->SendNotification(GlobalUIVariables::FirstEnter);
    while (t < 2.0f) {
        if (!(v = view.Get()))
            co_return;
        float dt = FrameTime();
        if (engine::Transform *sky = v->sky1.Get()) {
            sky->SetLocalScale(sky->localScale() + engine::Vector3::One() * (4.0f * dt));
            t += dt;
            // Past 1 the alpha follows t: 1.0 at t = 1, 0.75 at 1.5 and 0.5 at 2. With the extra
            // step below, the loop lasts about 1.5 s in real time, in which the scale of sky1
            // grows by about 6.
            if (t > 1.0f) {
                if (engine::Image *image = ImageOn(sky))
                    image->SetAlpha((2.0f - t) * 0.5f + 0.5f);
                // Kept: the second second runs at double speed, as designed.
                t += dt;
            }
        } else {
            // Without sky1 the time must still advance or the loop would not end; here it takes
            // the full 2 s.
            t += dt;
        }
        co_await engine::NextFrame();
    }
    if ((v = view.Get()))
        v->EndTitle();
    // The view is not used from here on. The sequence runs on Main and so can outlast the title,
    // and the wait puts a second between EndTitle and the unloading of unused assets.
    co_await engine::WaitSeconds(1.0f);
    engine::Engine::Current().assets().UnloadUnused();
}
