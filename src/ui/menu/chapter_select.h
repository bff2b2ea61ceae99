#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine::ui {
class Button;
class Canvas;
class RectTransform;
class Text;
} // namespace engine::ui

/// The strip of chapter pages: it dresses and binds the level buttons, and pages by swipes and arrows.
class ChapterSelect : public engine::Component {
public:
    static inline engine::Ref<ChapterSelect> _instance;

    static void describe(engine::Type<ChapterSelect>& type);

    void goMenu();
    void EnterLevel(const std::string& sceneName);
    void changeChapter(bool left);
    /// Shows the fish in hand.
    void UpdateBox();
    /// Shows the arrows that lead somewhere, and the pages that are unlocked.
    void updateChapterButton();
    void loadChapter(int chapter);
    void loadChapters();

    void validate() const override;
    void awake() override;
    void start() override;
    void update() override;

    /// In canvas units.
    float chapterWidth = 800;

private:
    void fitWideScreen();
    void loadButton(engine::ui::Button& button, int chapter, int level);
    /// Where the strip belongs while the pointer has swiped that many screen widths.
    float stripPosition(float swiped) const;

    engine::Ref<engine::ui::Canvas> canvasScaler;
    /// Holds the arrow to the previous chapter, then the one to the next.
    engine::Ref<engine::ui::RectTransform> chapterButton;
    engine::Ref<engine::ui::RectTransform> chapterList;
    engine::Ref<engine::ui::Text> boxText;
    const engine::Template* fishSprite = nullptr;
    /// What a level button shows. A text in one gets the level's number.
    const engine::Template* lockedFace = nullptr;
    const engine::Template* openFace = nullptr;
    const engine::Template* wonFace = nullptr;

    int lastChapter = 1;
    float lastMoveRate = 0;
    bool disableControl = false;
};
