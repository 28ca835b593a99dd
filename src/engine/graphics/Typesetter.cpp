/*
 * Lays text out with Pango, using the fonts of one folder, and paints it as Cairo paths. `set`
 * loads the fonts at its first call, fills a layout, and tries smaller and smaller sizes until the
 * text fits its field. It returns the ink box, the size reached and a closure for painting; the
 * closure shares ownership of the layout, so painting needs no second layout pass.
 */
#include "engine/graphics/Typesetter.h"

#include <utility>

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "engine/Faults.h"
#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

constexpr const char* bodyFamilies = "Dosis,WenQuanYi Micro Hei";
constexpr const char* headingFamilies = "Leckerli One,WenQuanYi Micro Hei";

/// The Chinese font has one weight only, which is too thin beside the others.
constexpr const char* fontRules = R"(<fontconfig><match target="font">
    <test name="family"><string>WenQuanYi Micro Hei</string></test>
    <edit name="embolden"><bool>true</bool></edit>
</match></fontconfig>)";

constexpr double lineSpacing = 1.12;
constexpr double naturalSpacing = 1.26;  // what the body font leaves by itself, too airy for short captions
constexpr double shrinkStep = 0.96;
// The search gives up at the first size below this, fitting or not. From 12, that is after 34
// steps, at about 2.995.
constexpr double smallestSize = 3;

template <typename T>
std::shared_ptr<T> own(T* object) {
    // Takes over a reference that the caller owns. A borrowed object would be released once too
    // often.
    return {object, g_object_unref};
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement is not itself replaced. `from`
    // must not be empty, since it would be found without end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// Everything but the few known tags is plain text, so a player's name cannot break the markup.
std::string toPangoMarkup(const std::string& text) {
    // Escaping must come first: afterwards it would also escape the spans that the replacements
    // put in.
    const std::unique_ptr<char, decltype(&g_free)> escaped(g_markup_escape_text(text.c_str(), -1), g_free);
    std::string markup = escaped.get();
    replaceAll(markup, "&lt;b&gt;", "<span weight='ultrabold'>");
    replaceAll(markup, "&lt;/b&gt;", "</span>");
    replaceAll(markup, "&lt;br&gt;", "\n");
    return markup;
}

void setContent(PangoLayout* layout, const std::string& text, const TextStyle& style) {
    // Pango expects valid UTF-8, so broken bytes are exchanged for replacement characters before
    // either branch.
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
    if (style.markup)
        pango_layout_set_markup(layout, toPangoMarkup(valid.get()).c_str(), -1);
    else
        pango_layout_set_text(layout, valid.get(), -1);
}

/// An outline grows into each blank from both sides, and would run the words together.
void widenBlanks(PangoLayout* layout, double extraWidth) {
    PangoAttrList* markup = pango_layout_get_attributes(layout);
    // The layout owns the list it returns, so the attributes from the markup are copied before
    // more are added. Plain text may have no list and then starts with a new one.
    const std::unique_ptr<PangoAttrList, decltype(&pango_attr_list_unref)> attributes(
        markup ? pango_attr_list_copy(markup) : pango_attr_list_new(), pango_attr_list_unref);
    const std::string_view text = pango_layout_get_text(layout);
    for (auto at = text.find(' '); at != std::string_view::npos; at = text.find(' ', at + 1)) {
        PangoAttribute* spacing = pango_attr_letter_spacing_new(pango_units_from_double(extraWidth));
        // Attribute positions count bytes, as does string_view, and a space is a single byte in
        // UTF-8. The list takes ownership of the inserted attribute.
        spacing->start_index = static_cast<guint>(at);
        spacing->end_index = spacing->start_index + 1;
        pango_attr_list_insert(attributes.get(), spacing);
    }
    pango_layout_set_attributes(layout, attributes.get());
}

void setFont(PangoLayout* layout, const TextStyle& style, double size) {
    const std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> font(
        pango_font_description_new(), pango_font_description_free);
    const bool isHeading = style.font == Font::heading;
    // Text with markup starts out lighter, so that its ultrabold parts stand out.
    const PangoWeight bodyWeight = style.markup ? PANGO_WEIGHT_SEMIBOLD : PANGO_WEIGHT_ULTRABOLD;
    pango_font_description_set_family(font.get(), isHeading ? headingFamilies : bodyFamilies);
    pango_font_description_set_weight(font.get(), isHeading ? PANGO_WEIGHT_NORMAL : bodyWeight);
    // An absolute size is not converted from points by the screen's resolution, so it stays in
    // layout units.
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());
}

PangoAlignment alignmentOf(const TextStyle& style) {
    // This aligns the lines with one another, and any value other than 0 or 1 centres them. `set`
    // uses the same number to place the whole block.
    if (style.align == 0) return PANGO_ALIGN_LEFT;
    return style.align == 1 ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_CENTER;
}

// Two boxes in layout units: `ink` surrounds what the letters cover, `lines` is the logical box
// with the fonts' ascent, descent and spacing.
struct Extents {
    Rect ink;
    Rect lines;
};

Extents measure(PangoLayout* layout) {
    PangoRectangle ink;
    PangoRectangle lines;
    pango_layout_get_extents(layout, &ink, &lines);
    const auto inUnits = [](const PangoRectangle& r) {
        // Pango counts in fractions of a unit, PANGO_SCALE (1024) to one: 12288 becomes 12.
        return Matrix::scaling(1.0 / PANGO_SCALE).apply(Rect{1.0 * r.x, 1.0 * r.y, 1.0 * r.width, 1.0 * r.height});
    };
    return {inUnits(ink), inUnits(lines)};
}

void paintText(Canvas& canvas, PangoLayout* layout, const TextStyle& style, Point origin) {
    cairo_t* context = canvas.context();
    cairo_move_to(context, origin.x, origin.y);
    pango_cairo_layout_path(context, layout);
    if (style.outline) {
        canvas.setColor(*style.outline);
        // The stroke is centred on the letters' edge and the fill then covers its inner half, so
        // an outlineWidth of 1.5 needs a stroke 3 wide. Stroking has to come first, and it
        // preserves the path for the fill.
        cairo_set_line_width(context, 2 * style.outlineWidth);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(context);
    }
    canvas.setColor(style.color);
    cairo_fill(context);
}

}  // namespace

struct Typesetter::Fonts {
    explicit Fonts(const std::filesystem::path& folder) {
        // A newly created configuration knows no fonts, so those installed on the machine stay
        // out.
        const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
        const auto asFcText = [](const char* text) { return reinterpret_cast<const FcChar8*>(text); };
        FcConfigParseAndLoadFromMemory(config.get(), asFcText(fontRules), FcTrue);

        // File by file, since for a folder Fontconfig would want somewhere to write a cache. A folder that cannot be
        // listed whole leaves the text in what fonts were found, which is no reason to stop the game.
        std::error_code error;
        for (std::filesystem::directory_iterator file(folder, error), end; !error && file != end; file.increment(error))
            FcConfigAppFontAddFile(config.get(), asFcText(file->path().c_str()));
        if (error) reportFault("Could not list the fonts in " + folder.string() + ": " + error.message());
        // The font map keeps its own reference, so `config` may be released at the end of the
        // constructor.
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config.get());

        // Text is laid out in units and then scaled, so nothing may snap to the units' grid.
        const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
            cairo_font_options_create(), cairo_font_options_destroy);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), FALSE);
    }

    // Declared before `context`, which is created from it; both exist before the constructor's
    // body uses them. The FreeType backend is asked for by name because the cast to a Fontconfig
    // font map depends on it.
    std::shared_ptr<PangoFontMap> map = own(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    std::shared_ptr<PangoContext> context = own(pango_font_map_create_context(map.get()));
};

Typesetter::Typesetter(std::filesystem::path fontFolder) : folder(std::move(fontFolder)) {}

Typesetter::~Typesetter() = default;

SetText Typesetter::set(const std::string& text, const TextStyle& style, double width, double height) {
    if (!fonts) fonts = std::make_unique<Fonts>(folder);

    const auto layout = own(pango_layout_new(fonts->context.get()));
    setContent(layout.get(), text, style);
    // This has to follow setContent, which supplies the text to search and, for markup, replaces
    // the attributes.
    if (style.outline && style.font == Font::body) widenBlanks(layout.get(), style.outlineWidth);
    pango_layout_set_alignment(layout.get(), alignmentOf(style));
    // A width of -1 turns wrapping off, so lines then break only where the text itself does.
    pango_layout_set_width(layout.get(), style.wrap ? pango_units_from_double(width) : -1);

    double size = style.size;
    Extents extents;
    for (;; size *= shrinkStep) {
        setFont(layout.get(), style, size);
        // Negative, to draw the lines together: at size 12 it is 12 * (1.12 - 1.26) = -1.68. It
        // depends on the size and is set again for each attempt.
        pango_layout_set_spacing(layout.get(), pango_units_from_double(size * (lineSpacing - naturalSpacing)));
        extents = measure(layout.get());
        // Width is judged by the logical lines but height by the ink, so blank room above and
        // below the letters does not force the text to shrink.
        if ((extents.lines.width <= width && extents.ink.height <= height) || size < smallestSize) break;
    }

    // Shares out the spare room: a text 60 wide in a field of 100 starts at 20 when align is 0.5.
    // Subtracting lines.x cancels the offset that Pango itself adds when it aligns within a
    // wrapping width.
    const Point origin{(width - extents.lines.width) * style.align - extents.lines.x,
                       (height - extents.lines.height) * style.valign - extents.lines.y};
    const double margin = style.outline ? style.outlineWidth : 0;
    const Rect ink = Matrix::translation(origin.x, origin.y).apply(extents.ink);
    // Text without ink stays empty instead of growing into a box the size of the outline's margin.
    return {ink.isEmpty() ? Rect{} : ink.grown(margin, margin), size,
            [layout, style, origin](Canvas& canvas) { paintText(canvas, layout.get(), style, origin); }};
}

}  // namespace engine
