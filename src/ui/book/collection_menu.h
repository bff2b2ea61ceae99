#pragma once

#include "engine/ui/rect_transform.h"

/// The collection book: pages in a row, turned by swipes and buttons, and grouped under tabs.
class CollectionMenu : public engine::Component {
public:
    static void describe(engine::Type<CollectionMenu>& type);

    /// Opens it at the first page.
    void init();
    /// A frame of the open book.
    void updateCollectionPos();
    void changePage(bool left);
    void goCategory(int category);
    void updateChapterButton();
    /// Lights the postcards that have been found.
    void Redraw();

    void validate() const override;
    void start() override { Redraw(); }

private:
    int lastPage() const { return categoryLastPage.back(); }
    engine::Vec2 tabPosition() const;
    void followCategory();

    engine::Ref<engine::ui::RectTransform> pageHolder;
    /// A child for each chapter's postcard.
    engine::Ref<engine::Object> collectionHolder;
    /// A child for each category's tab.
    engine::Ref<engine::Object> collectionIconHolder;
    engine::Ref<engine::ui::RectTransform> underBar;
    /// The previous-page button, then the next-page button.
    engine::Ref<engine::Object> changePageButtons;
    std::vector<int> categoryLastPage{0, 3, 4};

    float lastMoveRate = 0;
    int currentPage = 0;
    int currentCategory = 0;
};
