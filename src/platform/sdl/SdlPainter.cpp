/*
 * Paints a draw list with an SDL renderer, in premultiplied colours throughout. Masks form a stack
 * of layers, each with a render target, the window position of that target's corner, and a clip in
 * window coordinates; the bottom layer is the window itself. Pictures and rectangles become quads,
 * which gather in a batch as long as texture and blending stay the same. The batch must be flushed
 * before the target or clip changes, which entering a layer sees to, and at the end of the frame.
 */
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

// Colour and alpha follow the same rule: source times its factor, plus target times its factor.
SDL_BlendMode blending(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

// The source is already multiplied by its alpha, so it is added whole: white at half alpha comes
// as 128 and makes 128 on black.
const SDL_BlendMode premultipliedOver = blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
// Drops the source's colour and multiplies the target by the source's alpha, which cuts a layer to
// a mask's shape: 200 under alpha 0.5 becomes 100.
const SDL_BlendMode keepWhereOpaque = blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);

constexpr engine::Color white = 0xffffff;

/// In pixels: below this, the opaque part of a picture is blended with the rest, for a separate draw costs more.
constexpr double smallestUnblended = 128 * 128;

// Orange 0xff8000 at alpha 0.2 gives 51, 26, 0 and alpha 51.
SDL_Color premultiplied(engine::Color color, double alpha) {
    const auto scaled = [alpha](unsigned value) { return static_cast<Uint8>(roundToInt((value & 0xff) * alpha)); };
    return {scaled(color >> 16), scaled(color >> 8), scaled(color), scaled(0xff)};
}

/// The pixels whose centres the area covers.
Rect onPixels(const Rect& area) {
    // The edges are rounded, not the size, so areas that share an edge neither overlap nor leave a
    // gap. From 0.4 to 2.6 gives 0 to 3, the pixels with centres at 0.5, 1.5 and 2.5.
    const Point corner{engine::roundHalfUp(area.x), engine::roundHalfUp(area.y)};
    return {corner.x, corner.y, engine::roundHalfUp(area.right()) - corner.x,
            engine::roundHalfUp(area.bottom()) - corner.y};
}

// From window coordinates to those of a layer's target: with the corner at x 100, an area at 120
// lies at 20.
SDL_Rect relativeTo(Point corner, const Rect& area) {
    return toSdl({area.x - corner.x, area.y - corner.y, area.width, area.height});
}

// SDL clears the whole target whatever the clip, and writes the colour without blending.
void clear(SDL_Renderer& renderer, SDL_Color color) {
    SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(&renderer);
}

}  // namespace

// Image masks need render targets, and the premultiplied blending is a custom mode that a renderer
// may refuse; setting it is how to find out. The mode left behind does no harm, as a flush sets
// its own.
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

    // Marks name their command by its index in the list, which must be within it. This table finds
    // a command's mark without a search.
    std::vector<const engine::Mark*> markOf(list.size());
    for (const engine::Mark& mark : marks) markOf[mark.index] = &mark;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::Mark* mark = markOf[i];
        // A markable command without a mark is left out. Pictures rely on this test: their mark is
        // dereferenced below, so isMark must hold for each DrawImage.
        if (engine::isMark(list[i]) && !mark) continue;
        std::visit(
            [&](const auto& each) {
                if constexpr (std::is_same_v<std::decay_t<decltype(each)>, engine::DrawImage>)
                    run(each, mark->shown);
                else
                    run(each);
            },
            list[i]);
    }
    // The batch holds a bare texture pointer, so it is drawn before the textures are swept.
    flush();
    textures.sweep();
}

void SdlPainter::run(const engine::DrawImage& command, const std::vector<Rect>& shown) {
    const Rect whole = command.image->pixels().bounds();
    SDL_Texture& texture = textures.textureOf(command.image);
    const auto draw = [&](const Rect& part) { drawPicturePart(texture, command, part); };
    // Software OpenGL spends most of a frame on pixels, so it is spared those that pictures above hide.
    constexpr std::size_t mostParts = 16;
    // Under a rotation, a window rectangle is no longer a rectangle within the picture, so the
    // picture is drawn whole. The same goes for one cut into too many parts. With no shown areas,
    // an upright picture draws nothing.
    if (!command.matrix.isAxisAligned() || shown.size() > mostParts) return draw(whole);

    // The shown areas are in window coordinates and are taken back into the picture: at scale 2
    // and offset 10, x from 30 to 50 is 10 to 20 in the picture.
    const Matrix toPicture = command.matrix.inverted();
    for (const Rect& area : shown)
        if (const Rect part = toPicture.apply(area).intersected(whole); !part.isEmpty()) draw(part);
}

void SdlPainter::drawPicturePart(SDL_Texture& texture, const engine::DrawImage& command, const Rect& part) {
    const Rect whole = command.image->pixels().bounds();
    // At any alpha below 1 no pixel is opaque, so the solid part is empty and the picture is
    // blended as one quad.
    const Rect solid = command.alpha == 1 ? command.image->solidPart().intersected(part) : Rect{};
    const SDL_Color tint = premultiplied(white, command.alpha);
    if (solid == part) return drawQuad(&texture, SDL_BLENDMODE_NONE, part, whole, command.matrix, tint);
    if (solid.width * solid.height < smallestUnblended)
        return drawQuad(&texture, premultipliedOver, part, whole, command.matrix, tint);

    // It takes a good deal longer to blend a pixel than to copy it.
    drawQuad(&texture, SDL_BLENDMODE_NONE, solid, whole, command.matrix, tint);
    // The upper and lower rims take the full width and the side rims only the solid part's height,
    // so no pixel is blended twice. For a part of 200 by 200 with a solid 180 by 150 at 10, 20,
    // they are 200 by 20, 200 by 30, and two of 10 by 150.
    for (const Rect& rim : {Rect{part.x, part.y, part.width, solid.y - part.y},
                            Rect{part.x, solid.bottom(), part.width, part.bottom() - solid.bottom()},
                            Rect{part.x, solid.y, solid.x - part.x, solid.height},
                            Rect{solid.right(), solid.y, part.right() - solid.right(), solid.height}})
        if (!rim.isEmpty()) drawQuad(&texture, premultipliedOver, rim, whole, command.matrix, tint);
}

void SdlPainter::run(const engine::FillRect& command) {
    drawQuad(nullptr, premultipliedOver, command.rect, command.rect, command.matrix,
             premultiplied(command.color, command.alpha));
}

// A box needs no target of its own: the layer draws where the outer one does, under a smaller
// clip. The outer layer is copied because the push may move the stack's memory.
void SdlPainter::run(const engine::BeginBoxMask& command) {
    const Layer outer = layers.back();
    layers.push_back({outer.target, outer.corner, onPixels(command.area).intersected(outer.clip)});
    enter(layers.back());
}

void SdlPainter::run(const engine::BeginImageMask& command) {
    const Rect area = onPixels(command.shape.area()).intersected(layers.back().clip);
    // Nothing can show, but the matching EndMask still pops a layer, so one with an empty clip is
    // pushed.
    if (area.isEmpty()) return run(engine::BeginBoxMask{});

    // The scratch is chosen before the push, while the stack still has its outer depth. The shape
    // is kept by pointer into the draw list, which must stay put until the mask ends.
    layers.push_back({&scratchFor(area), {area.x, area.y}, area, &command.shape});
    enter(layers.back());
    // The scratch still holds what an earlier mask drew.
    clear(renderer, {});
}

void SdlPainter::run(const engine::EndMask&) {
    const Layer inner = layers.back();
    if (inner.shape) {
        // The shape is drawn last, over the finished contents and still in their own target, so it
        // cuts them all at once.
        const Rect whole = inner.shape->image->pixels().bounds();
        drawQuad(&textures.textureOf(inner.shape->image), keepWhereOpaque, whole, whole, inner.shape->matrix,
                 premultiplied(white, inner.shape->alpha));
    }
    layers.pop_back();
    // This also flushes the shape's quad into the inner target, which must happen before that
    // target is copied.
    enter(layers.back());
    if (!inner.shape) return;

    // An inner clip at 100, 50 within an outer target whose corner is at 40, 20 is copied from 0,
    // 0 to 60, 30. The copy blends in the mode that the scratch was given when made.
    const SDL_Rect from = relativeTo(inner.corner, inner.clip);
    const SDL_Rect to = relativeTo(layers.back().corner, inner.clip);
    SDL_RenderCopy(&renderer, inner.target, &from, &to);
}

void SdlPainter::enter(const Layer& layer) {
    // The waiting quads belong to the old target and clip. The new clip is set after the target,
    // since SDL keeps a clip for each target.
    flush();
    SDL_SetRenderTarget(&renderer, layer.target);
    const SDL_Rect clip = relativeTo(layer.corner, layer.clip);
    SDL_RenderSetClipRect(&renderer, &clip);
}

void SdlPainter::drawQuad(SDL_Texture* texture, SDL_BlendMode blending, const Rect& part, const Rect& whole,
                          const Matrix& matrix, SDL_Color tint) {
    if (layers.back().clip.isEmpty()) return;
    // Only neighbours in drawing order share a batch, so what lies on top stays on top.
    if (texture != batch.texture || blending != batch.blending) flush();
    batch.texture = texture;
    batch.blending = blending;

    const auto vertex = [&](double x, double y) {
        const Point at = matrix.apply(Point{x, y}) - layers.back().corner;
        // Texture coordinates are shares of the whole picture: x 50 of 200 is 0.25.
        const Point onTexture = texture ? Point{(x - whole.x) / whole.width, (y - whole.y) / whole.height} : Point{};
        return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)},
                          tint,
                          {static_cast<float>(onTexture.x), static_cast<float>(onTexture.y)}};
    };
    // Two triangles share four corners, counted from those already in the batch: the second quad
    // uses 4, 5, 6 and 4, 6, 7.
    const int first = static_cast<int>(batch.corners.size());
    for (const int corner : {0, 1, 2, 0, 2, 3}) batch.triangles.push_back(first + corner);
    batch.corners.insert(batch.corners.end(), {vertex(part.x, part.y), vertex(part.right(), part.y),
                                               vertex(part.right(), part.bottom()), vertex(part.x, part.bottom())});
}

void SdlPainter::flush() {
    if (batch.corners.empty()) return;
    // SDL takes the blending from the texture if there is one, and otherwise from the renderer.
    if (batch.texture)
        SDL_SetTextureBlendMode(batch.texture, batch.blending);
    else
        SDL_SetRenderDrawBlendMode(&renderer, batch.blending);
    SDL_RenderGeometry(&renderer, batch.texture, batch.corners.data(), static_cast<int>(batch.corners.size()),
                       batch.triangles.data(), static_cast<int>(batch.triangles.size()));
    batch.corners.clear();
    batch.triangles.clear();
}

SDL_Texture& SdlPainter::scratchFor(const Rect& area) {
    scratches.resize(std::max(scratches.size(), layers.size()));
    // Each depth has its own scratch, so a nested mask does not overwrite the one around it.
    SdlPtr<SDL_Texture>& scratch = scratches[layers.size() - 1];

    int width = 0;
    int height = 0;
    if (scratch) SDL_QueryTexture(scratch.get(), nullptr, nullptr, &width, &height);
    // A scratch grows in either direction and does not shrink: one of 100 by 300 asked for 200 by
    // 100 becomes 200 by 300. This spares making a texture for each mask.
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
