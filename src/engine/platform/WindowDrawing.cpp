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

SDL_Texture* NewTexture(SDL_Renderer* renderer, IVec2 size) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    if (!texture) Log::Error("Cannot make a texture: {}", SDL_GetError());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

void Window::Show(const DrawList& list) {
    Draw(list);
    SDL_RenderPresent(m_renderer);
    // Nothing waits for a window that is never seen, and until something does, a driver that draws in software keeps
    // every texture that it has drawn, dropped or not. Reading a pixel waits.
    if (m_isOffscreen) {
        Pixel pixel;
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(m_renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
    }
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
        SDL_Texture* texture = m_textures[batch.texture].handle;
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

// What has gone is freed before anything is made, and each upload as soon as it is done, to keep the peak low.
void Window::UpdateTextures() {
    for (int i = 0; i < std::ssize(m_textures); ++i) {
        if (m_textures[i].serial == Atlas::SerialOf(i)) continue;
        if (SDL_Texture* gone = std::exchange(m_textures[i], {}).handle) SDL_DestroyTexture(gone);
    }
    for (Atlas::Upload& upload : Atlas::TakeUploads()) {
        if (upload.texture >= std::ssize(m_textures)) m_textures.resize(upload.texture + 1);
        Texture& texture = m_textures[upload.texture];
        if (!texture.handle) texture = {NewTexture(m_renderer, upload.textureSize), Atlas::SerialOf(upload.texture)};
        const Bitmap pixels = std::move(upload.pixels);
        const SDL_Rect place{upload.corner.x, upload.corner.y, pixels.Size().x, pixels.Size().y};
        SDL_UpdateTexture(texture.handle, &place, &pixels.At(0, 0), place.w * sizeof(Pixel));
    }
}
