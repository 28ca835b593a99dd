#include "platform/sdl/SdlPainter.h"

#include <array>

#include "engine/Math.h"
#include "engine/display/Stage.h"

namespace platform {
namespace {

using engine::Matrix;
using engine::Point;
using engine::Rect;
using engine::roundToInt;

SDL_BlendMode blending(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

const SDL_BlendMode premultipliedOver = blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
const SDL_BlendMode keepWhereOpaque = blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);

constexpr engine::Color white = 0xffffff;

SDL_Color premultiplied(engine::Color color, double alpha) {
    const auto scaled = [alpha](unsigned value) { return static_cast<Uint8>(roundToInt((value & 0xff) * alpha)); };
    return {scaled(color >> 16), scaled(color >> 8), scaled(color), scaled(0xff)};
}

/// The pixels whose centres the area covers.
Rect onPixels(const Rect& area) {
    const Point corner{engine::roundHalfUp(area.x), engine::roundHalfUp(area.y)};
    return {corner.x, corner.y, engine::roundHalfUp(area.right()) - corner.x,
            engine::roundHalfUp(area.bottom()) - corner.y};
}

SDL_Rect relativeTo(Point corner, const Rect& area) {
    return toSdl({area.x - corner.x, area.y - corner.y, area.width, area.height});
}

void clear(SDL_Renderer& renderer, SDL_Color color) {
    SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(&renderer);
}

}  // namespace

bool SdlPainter::suits(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0 &&
           SDL_RenderTargetSupported(&renderer) && SDL_SetRenderDrawBlendMode(&renderer, premultipliedOver) == 0;
}

void SdlPainter::paint(const engine::DrawList& list, const std::vector<engine::Mark>& marks) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    const Rect window{0, 0, 1.0 * width, 1.0 * height};
    layers = {{.clip = window}};
    enter(layers.back());
    clear(renderer, premultiplied(engine::Stage::background, 1));

    std::vector<bool> isVisible(list.size());
    for (const engine::Mark& mark : marks) isVisible[mark.index] = true;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (isVisible[i] || !engine::isMark(list[i])) std::visit([this](const auto& each) { run(each); }, list[i]);
    textures.sweep();
}

void SdlPainter::run(const engine::DrawImage& command) {
    const bool hidesAll = command.alpha == 1 && command.image->solidPart() == command.image->pixels().bounds();
    drawImage(command, hidesAll ? SDL_BLENDMODE_NONE : premultipliedOver);
}

void SdlPainter::run(const engine::FillRect& command) {
    SDL_SetRenderDrawBlendMode(&renderer, premultipliedOver);
    drawQuad(nullptr, command.rect, command.matrix, premultiplied(command.color, command.alpha));
}

void SdlPainter::run(const engine::BeginBoxMask& command) {
    const Layer outer = layers.back();
    layers.push_back({outer.target, outer.corner, onPixels(command.area).intersected(outer.clip)});
    enter(layers.back());
}

void SdlPainter::run(const engine::BeginImageMask& command) {
    const Rect area = onPixels(command.shape.area()).intersected(layers.back().clip);
    if (area.isEmpty()) return run(engine::BeginBoxMask{});

    layers.push_back({&scratchFor(area), {area.x, area.y}, area, &command.shape});
    enter(layers.back());
    clear(renderer, {});
}

void SdlPainter::run(const engine::EndMask&) {
    const Layer inner = layers.back();
    if (inner.shape) drawImage(*inner.shape, keepWhereOpaque);
    layers.pop_back();
    enter(layers.back());
    if (!inner.shape) return;

    const SDL_Rect from = relativeTo(inner.corner, inner.clip);
    const SDL_Rect to = relativeTo(layers.back().corner, inner.clip);
    SDL_RenderCopy(&renderer, inner.target, &from, &to);
}

void SdlPainter::enter(const Layer& layer) {
    SDL_SetRenderTarget(&renderer, layer.target);
    const SDL_Rect clip = relativeTo(layer.corner, layer.clip);
    SDL_RenderSetClipRect(&renderer, &clip);
}

void SdlPainter::drawImage(const engine::DrawImage& command, SDL_BlendMode blending) {
    SDL_Texture* texture = &textures.textureOf(command.image);
    SDL_SetTextureBlendMode(texture, blending);
    drawQuad(texture, command.image->pixels().bounds(), command.matrix, premultiplied(white, command.alpha));
}

void SdlPainter::drawQuad(SDL_Texture* texture, const Rect& rect, const Matrix& matrix, SDL_Color tint) {
    if (layers.back().clip.isEmpty()) return;

    const auto vertex = [&](float across, float down) {
        const Point at =
            matrix.apply(Point{rect.x + rect.width * across, rect.y + rect.height * down}) - layers.back().corner;
        return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)}, tint, {across, down}};
    };
    const std::array corners{vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1)};
    constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(&renderer, texture, corners.data(), corners.size(), triangles.data(), triangles.size());
}

SDL_Texture& SdlPainter::scratchFor(const Rect& area) {
    scratches.resize(std::max(scratches.size(), layers.size()));
    SdlPtr<SDL_Texture>& scratch = scratches[layers.size() - 1];

    int width = 0;
    int height = 0;
    if (scratch) SDL_QueryTexture(scratch.get(), nullptr, nullptr, &width, &height);
    if (width < area.width || height < area.height) {
        scratch =
            made(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   std::max(width, roundToInt(area.width)), std::max(height, roundToInt(area.height))),
                 "Cannot make a render target");
        SDL_SetTextureBlendMode(scratch.get(), premultipliedOver);
    }
    return *scratch;
}

}  // namespace platform
