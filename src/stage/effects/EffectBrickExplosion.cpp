/*
 * Makes and shows the burst of a broken brick. GetEffectBrickExplosion picks a template by colour
 * and tints its pieces, and ShowEffect then switches on the pieces that fit the brick's shape and
 * starts the one-shot. The sparks come with the template and the tint from m_brickColors, so the
 * two are chosen apart.
 */
#include "stage/effects/EffectBrickExplosion.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

namespace {

// The templates are named after the colour of their sparks.
std::string_view TemplateFor(BRICK_COLOR_TYPE color) {
    using enum BRICK_COLOR_TYPE;
    // The name need not match the brick: a blue one takes the Green template, and a mint one the
    // Blue.
    switch (color) {
        case blue:
        case green: return "EffectBrickExplosionGreen";
        case lightgreen:
        case mint: return "EffectBrickExplosionBlue";
        case orange: return "EffectBrickExplosionViolet";
        case pink:
        case purple: return "EffectBrickExplosionRed";
        case red:
        case yellow: return "EffectBrickExplosionYellow";
        // Ends as a null effect, which callers must check for.
        default: return {};
    }
}

}  // namespace

REGISTER_COMPONENT(EffectBrickExplosion, m_objRectangle, m_objTriangle, m_brickColors);

EffectBrickExplosion* EffectBrickExplosion::GetEffectBrickExplosion(BRICK_COLOR_TYPE color) {
    const std::string_view path = TemplateFor(color);
    auto* effect = path.empty() ? nullptr : Instantiate<EffectBrickExplosion>(path);
    if (effect) effect->Tint(color);
    return effect;
}

void EffectBrickExplosion::ShowEffect(BRICK_SHAPE type) {
    using enum BRICK_SHAPE;
    // A shape in neither list shows no pieces.
    m_objRectangle->SetActive(type == square || type == circle || type == open_and_close || type == transparency);
    m_objTriangle->SetActive(type == triangle || type == regular_triangle || type == diamond);
    Base::ShowEffect();
}

void EffectBrickExplosion::Tint(BRICK_COLOR_TYPE color) {
    const auto index = static_cast<size_t>(color);
    // A colour beyond the end of the list leaves the template's own colours in place.
    if (index >= m_brickColors.size()) return;
    // The shape is not known until ShowEffect, so both sets are tinted.
    for (const Node* pieces : {m_objRectangle, m_objTriangle}) {
        for (Drawable* drawable : pieces->GetAll<Drawable>()) drawable->SetColor(m_brickColors[index]);
    }
}
