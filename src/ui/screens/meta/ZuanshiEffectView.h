#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"
#include "ui/screens/kit/CurrencyOverlay.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

// The reward effect: a full-screen "+ n" of diamonds or gold that closes itself after 2.2 s. It
// only displays; the offers that open it have paid already.
class ZuanshiEffectView : public BaseView {
public:
    static constexpr const char *kViewName = "ZuanshiEffectView";

    // Set on the template.
    engine::Handle<engine::GameObject> jiangliBG;
    engine::Handle<engine::Text> zuanshiJiangliText;
    std::vector<engine::Handle<engine::Image>> zuanshiList;
    engine::Handle<engine::Text> jinbiJiangliText;
    std::vector<engine::Handle<engine::Image>> jinbiList;

    void ViewBind() override;
    void InitValue(bool isJinbi, int value);
    void OpenZuanshiEffect(int zuanshi) { OpenZuanshiCor(zuanshi); }
    void OpenJinbiEffect(int jinbi) { OpenJinbiCor(jinbi); }
    void Close() {}
    bool running() const { return _overlay.running(); }

private:
    void OpenZuanshiCor(int zuanshi);
    void OpenJinbiCor(int jinbi);
    void Open(const CurrencyOverlay::Currency &look, int amount);

    CurrencyOverlay _overlay;
};
