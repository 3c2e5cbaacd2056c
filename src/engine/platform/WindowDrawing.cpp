// Draw lists through SDL's renderer.
#include <utility>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Atlas.h"

namespace {

constexpr Color kSideBars = Color::Hex(0x0B0820);

SDL_Rect ToPixels(const Rect& rect) {
    const IVec2 min(std::lround(rect.min.x), std::lround(rect.min.y));
    const IVec2 max(std::lround(rect.max.x), std::lround(rect.max.y));
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void SetDrawColor(SDL_Renderer* renderer, const Color& color) {
    const Pixel pixel = Pixel::From(color);
    SDL_SetRenderDrawColor(renderer, pixel.r, pixel.g, pixel.b, SDL_ALPHA_OPAQUE);
}

}  // namespace

void Window::Show(const DrawList& list) {
    Draw(list);
    SDL_RenderPresent(m_renderer);
}

Bitmap Window::Photograph(const DrawList& list) {
    Draw(list);
    Bitmap picture(SizeInPixels());
    SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, &picture.At(0, 0),
                         picture.Size().x * sizeof(Pixel));
    return picture;
}

void Window::Draw(const DrawList& list) {
    UpdateTextures();
    const SDL_Rect viewport = ToPixels(Screen::Viewport());
    const bool hasSideBars = viewport.x > 0;
    SetDrawColor(m_renderer, hasSideBars ? kSideBars : list.background);
    SDL_RenderClear(m_renderer);
    SetDrawColor(m_renderer, list.background);
    if (hasSideBars) SDL_RenderFillRect(m_renderer, &viewport);

    for (const DrawList::Batch& batch : list.batches) {
        const SDL_Rect clip = ToPixels(batch.clip);
        SDL_Texture* texture = m_textures[batch.texture];
        if (SDL_RectEmpty(&clip) || !texture) continue;
        SDL_RenderSetClipRect(m_renderer, &clip);
        SDL_SetTextureBlendMode(texture, batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);

        // SDL checks every vertex that it is shown, so it is shown only the batch's own.
        const int* indices = &list.indices[batch.firstIndex];
        const DrawList::Vertex& first = list.vertices[batch.firstVertex];
        constexpr int kStride = sizeof(DrawList::Vertex);
        SDL_RenderGeometryRaw(m_renderer, texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              batch.vertexCount, indices, batch.indexCount, sizeof(int));
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

void Window::UpdateTextures() {
    if (std::exchange(m_atlasGeneration, Atlas::Generation()) != Atlas::Generation()) FreeTextures();
    m_textures.resize(Atlas::TextureCount());
    for (const Atlas::Upload& upload : Atlas::TakeUploads()) {
        SDL_Texture*& texture = m_textures[upload.texture];
        if (!texture) {
            texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        upload.textureSize.x, upload.textureSize.y);
            if (!texture) Log::Error("Cannot make a texture: {}", SDL_GetError());
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
        const SDL_Rect place{upload.corner.x, upload.corner.y, upload.pixels.Size().x, upload.pixels.Size().y};
        SDL_UpdateTexture(texture, &place, &upload.pixels.At(0, 0), place.w * sizeof(Pixel));
    }
}

void Window::FreeTextures() {
    for (SDL_Texture* texture : std::exchange(m_textures, {})) {
        if (texture) SDL_DestroyTexture(texture);
    }
}
