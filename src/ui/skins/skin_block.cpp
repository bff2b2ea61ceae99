/*
 * Dresses one carousel card as a given skin: picture, animation, light and price tag. It keeps a
 * pointer to the Skin, which must outlive the card's use of it.
 */
#include "ui/skins/skin_block.h"

#include "core/data/skin.h"
#include "engine/graphics/sprite_renderer.h"
#include "ui/menu/looks.h"

void SkinBlock::describe(engine::Type<SkinBlock>& type) {
    type.field("catImage", &SkinBlock::catImage)
        .field("bgImage", &SkinBlock::bgImage)
        .field("catAnimator", &SkinBlock::catAnimator)
        .field("priceCanObj", &SkinBlock::priceCanObj)
        .field("priceCanText", &SkinBlock::priceCanText);
}

void SkinBlock::LoadSkin(const Skin& skin) {
    skinData = &skin;
    catImage->follows->sprite = skin.sprite;
    catImage->color = bgImage->color = looks::litIf(skin.CanUse());

    // Read before the controller is swapped, so the new idle resumes at the same point of its
    // cycle.
    const float phase = catAnimator->progress();
    catAnimator->setController(skin.controller);
    catAnimator->setBool("grounded", true);
    catAnimator->restart("idle", phase);

    priceCanObj->setActive(!skin.CanUse() && skin.canBuy);
    priceCanText->text = std::to_string(skin.price);
}
