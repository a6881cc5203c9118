#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"

namespace engine {
class Text;
class Transform;
} // namespace engine
class BaseStageEntity;
class EnemyBaikeItem;
class EnemyBaikePageItem;
class HButton;

// The encyclopedia's enemies, one chapter a page on five pages with tabs and previous/next
// buttons, and an info panel with the selected enemy's moving picture and name.
class EnemyBaikeView : public BaseView {
public:
    static constexpr const char *kViewName = "EnemyBaikeView";
    static constexpr int kPages = 5;

    // Set on the template.
    std::vector<engine::Handle<EnemyBaikeItem>> enemyBaikeItemList;
    // Tab i carries page i + 1.
    std::vector<engine::Handle<EnemyBaikePageItem>> pageItemList;
    engine::Handle<engine::Text> zurenText;
    engine::Handle<HButton> okBtn;
    // Child 1 of each marks it unavailable.
    engine::Handle<HButton> lastPageBtn;
    engine::Handle<HButton> nextPageBtn;
    // Kept on the template, never used: the tabs are the page items.
    engine::Handle<HButton> page1Btn, page2Btn, page3Btn, page4Btn, page5Btn;
    engine::Handle<engine::Transform> icon;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> discText;

    void ViewBind() override;

    // Binds the buttons and tabs and shows page 1.
    void InitValue();
    void InitPage(EnemyBaikePageItem *pageItem);
    // Null (a slot without a row) clears the panel.
    void ShowInfo(EnemyBaikeItem *item);
    void LastPage();
    void NextPage();
    // Clears the picture.
    void Close();

    int page() const { return _page; }
    const engine::Handle<BaseStageEntity> &characterEntity() const { return _characterEntity; }

private:
    void ClearInfo();
    // The tab of a page, or a logged line and none when the template has too few tabs.
    EnemyBaikePageItem *TabOfPage(int page) const;

    engine::Handle<BaseStageEntity> _characterEntity;
    int _page = 1;
};
