/*
 * Shapes text with Pango at one fixed size and lets a single factor, unitsPerStep, convert between
 * the layout's integer steps and the caller's units. shape() opens the fonts on first use and
 * builds a layout from the shared context. The constructor sets text, style, box and alignment in
 * that order; measuring, hit testing and painting then read the same finished layout, so they
 * agree with each other. Painting scales the unhinted glyphs through Cairo's matrix instead of
 * shaping again.
 */
#include "host/text/PangoFonts.h"

#include "engine/Log.h"
#include "host/Owned.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>

namespace Kesto::Host {

namespace {

/// Text is shaped at this size, unhinted, and scaled: the lines then break alike at any window size, and a label of
/// a tenth of a unit is as exact as a large one.
constexpr double shapingSize = 32;

constexpr const char* fontFolder = "/usr/share/fonts/";
constexpr const char* fontFiles[] = {
    "opentype/inter/Inter-Regular.otf",
    "opentype/inter/Inter-Italic.otf",
    "opentype/inter/Inter-Medium.otf",
    "opentype/inter/Inter-SemiBold.otf",
    "opentype/inter/Inter-Bold.otf",
    "opentype/inter/Inter-BoldItalic.otf",
    "truetype/noto/NotoSans-Regular.ttf",
    "truetype/noto/NotoSansArabic-Regular.ttf",
    "truetype/noto/NotoSansArabic-Bold.ttf",
    "truetype/noto/NotoSansBengali-Regular.ttf",
    "truetype/noto/NotoSansBengali-Bold.ttf",
    "truetype/noto/NotoSansDevanagari-Regular.ttf",
    "truetype/noto/NotoSansDevanagari-Bold.ttf",
    "truetype/noto/NotoSansHebrew-Regular.ttf",
    "truetype/noto/NotoSansThai-Regular.ttf",
    "truetype/noto/NotoSansSymbols2-Regular.ttf",
    "truetype/wqy/wqy-microhei.ttc",
    "truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};
// In order of preference: a later family serves the characters that the earlier ones lack. The
// icon font is not among them and is chosen by applyStyle() alone.
constexpr const char* textFamilies = "Inter,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans Bengali,Noto Sans Hebrew,"
                                     "Noto Sans Thai,Noto Sans,WenQuanYi Micro Hei";

// Matched against the style's font name. The tag lets shaping pick a language's own letter forms;
// with a name that is not listed, the context's English stays.
constexpr std::pair<std::string_view, const char*> languageTags[] = {{"Arabic", "ar"}, {"Bengali", "bn"},
    {"Hindi", "hi"}, {"Japanese", "ja"}, {"Korean", "ko"}, {"Mandarin", "zh-cn"}, {"Russian", "ru"}, {"Urdu", "ur"}};

std::uint16_t channel(float value)
{
    return std::uint16_t(std::clamp(value, 0.0f, 1.0f) * 65535);
}

// The attributes come without an owner: the caller must insert each into a list, which then frees
// it.
std::vector<PangoAttribute*> attributesOf(const StyledText::Span& span)
{
    using Kind = StyledText::Span::Kind;
    const Color& color = span.color;
    switch (span.kind) {
    case Kind::bold:
        return {pango_attr_weight_new(PANGO_WEIGHT_BOLD)};
    case Kind::italic:
        return {pango_attr_style_new(PANGO_STYLE_ITALIC)};
    case Kind::underline:
        return {pango_attr_underline_new(PANGO_UNDERLINE_SINGLE)};
    case Kind::color:
        // Pango reads an alpha of 0 as "not set" and would draw the text opaque, so full
        // transparency becomes 1 of 65535.
        return {pango_attr_foreground_new(channel(color.r), channel(color.g), channel(color.b)),
            pango_attr_foreground_alpha_new(std::max<std::uint16_t>(channel(color.a), 1))};
    case Kind::size:
        return {pango_attr_size_new_absolute(int(shapingSize * span.scale * PANGO_SCALE))};
    case Kind::link:
        break;
    }
    return {};
}

void applyStyle(PangoLayout* layout, const StyledText& text, const TextStyle& style)
{
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), style.font == TextStyle::iconFont ? "Material Icons" : textFamilies);
    pango_font_description_set_weight(font.get(), PangoWeight(style.weight));
    pango_font_description_set_absolute_size(font.get(), shapingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());

    const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
    // Line height and letter spacing are multiples of the font size: 1.5 gives 1.5 * 32 * 1024 =
    // 49152 Pango units.
    const auto toPango = [](float ofSize) { return int(ofSize * shapingSize * PANGO_SCALE); };
    // Otherwise Pango may add a hyphen where it breaks inside a word.
    pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(false));
    // A fixed line height would make lines with enlarged spans overlap, so those texts keep the
    // fonts' natural heights.
    if (!text.has(StyledText::Span::Kind::size))
        pango_attr_list_insert(list.get(), pango_attr_line_height_new_absolute(toPango(style.lineHeight)));
    if (style.letterSpacing != 0)
        pango_attr_list_insert(list.get(), pango_attr_letter_spacing_new(toPango(style.letterSpacing)));
    for (const auto& [name, tag] : languageTags) {
        if (name == style.font)
            pango_attr_list_insert(list.get(), pango_attr_language_new(pango_language_from_string(tag)));
    }
    for (const auto& span : text.spans) {
        for (PangoAttribute* attribute : attributesOf(span)) {
            // Pango counts in bytes of the UTF-8 text, not in characters, so the spans must too.
            attribute->start_index = guint(span.begin);
            attribute->end_index = guint(span.end);
            pango_attr_list_insert(list.get(), attribute);
        }
    }
    pango_layout_set_attributes(layout, list.get());
}

bool startsRightToLeft(PangoLayout* layout)
{
    // The first line speaks for the whole text. Even an empty layout has one.
    return pango_layout_get_line_readonly(layout, 0)->resolved_dir == PANGO_DIRECTION_RTL;
}

// Pango's "left" and "right" swap places in a right-to-left paragraph.
PangoAlignment alignmentOf(PangoLayout* layout, TextAlignment alignment)
{
    if (alignment == TextAlignment::start)
        return PANGO_ALIGN_LEFT;
    if (alignment == TextAlignment::center)
        return PANGO_ALIGN_CENTER;
    // For left in a right-to-left text, true != true is false and gives Pango's "right", which it
    // draws on the left. For right, false != true gives its "left", drawn on the right.
    return (alignment == TextAlignment::left) != startsRightToLeft(layout) ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

class PangoShapedText final : public ShapedText {
public:
    PangoShapedText(PangoContext* context, const StyledText& text, const TextStyle& style, const TextBox& box)
        : layout(pango_layout_new(context))
        , unitsPerStep(std::max(double(style.size), 1e-6) / shapingSize / PANGO_SCALE)
    {
        pango_layout_set_text(layout.get(), text.text.data(), int(text.text.size()));
        applyStyle(layout.get(), text, style);
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        if (box.width) {
            // The floor of 0 matters: Pango takes a width of -1 as no limit, and a negative height
            // as a number of lines.
            pango_layout_set_width(layout.get(), std::max(toSteps(*box.width), 0) + roundingSlack);
            // With an ellipsis but no height, Pango keeps one line per paragraph, which is what a
            // box that does not wrap needs. With a height it keeps the lines that fit. A box that
            // wraps without a height shows everything.
            if (!box.wraps || box.height)
                pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
            if (box.wraps && box.height)
                pango_layout_set_height(layout.get(), std::max(toSteps(*box.height), 0) + roundingSlack);
        }
        // Comes last, because alignmentOf() makes Pango lay out the text to learn its direction.
        pango_layout_set_alignment(layout.get(), alignmentOf(layout.get(), style.alignment));
    }

    Vec2 size() const override
    {
        PangoRectangle lines;
        pango_layout_get_extents(layout.get(), nullptr, &lines);
        return toUnits(lines).size();
    }

    Rect inkBounds() const override
    {
        PangoRectangle ink;
        pango_layout_get_extents(layout.get(), &ink, nullptr);
        return toUnits(ink);
    }

    std::optional<std::size_t> characterAt(Vec2 point) const override
    {
        int index = 0;
        const bool isInside =
            pango_layout_xy_to_index(layout.get(), toSteps(point.x), toSteps(point.y), &index, nullptr);
        return isInside ? std::optional(std::size_t(index)) : std::nullopt;
    }

    std::size_t caretNear(Vec2 point) const override
    {
        int index = 0;
        int trailing = 0;
        // Whether the point was inside is ignored: for one outside, Pango still gives the nearest
        // place, and a caret needs one.
        pango_layout_xy_to_index(layout.get(), toSteps(point.x), toSteps(point.y), &index, &trailing);
        const char* text = pango_layout_get_text(layout.get());
        // `trailing` counts characters, the result bytes. A point on the far half of a two-byte
        // letter at byte 3 gives index 3 and trailing 1, hence 5.
        return std::size_t(g_utf8_offset_to_pointer(text + index, trailing) - text);
    }

    Rect caretAt(std::size_t byte) const override
    {
        const std::size_t length = std::string_view(pango_layout_get_text(layout.get())).size();
        PangoRectangle caret;
        pango_layout_get_cursor_pos(layout.get(), int(std::min(byte, length)), &caret, nullptr);
        return toUnits(caret);
    }

    Pixels paint(Rect area, float pixelsPerUnit, std::optional<Color> baseColor) const override
    {
        const cairo_format_t format = baseColor ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_A8;
        // Shared, because the returned Pixels point into the surface's memory and keep it alive as
        // their storage.
        const std::shared_ptr<cairo_surface_t> surface(
            cairo_image_surface_create(format, int(area.width()), int(area.height())), cairo_surface_destroy);
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
            return {};

        const Owned<cairo_t, cairo_destroy> painter(cairo_create(surface.get()));
        const Color color = baseColor.value_or(Color::white());
        // Pixels for each point of the layout. At style size 16 and 3 pixels per unit it is 1.5,
        // so the 32-point glyphs come out 48 pixels high.
        const double scale = pixelsPerUnit * unitsPerStep * PANGO_SCALE;
        cairo_set_source_rgb(painter.get(), color.r, color.g, color.b);
        // Before the scaling, so that the offset counts in pixels, as `area` does.
        cairo_translate(painter.get(), -area.min.x, -area.min.y);
        cairo_scale(painter.get(), scale, scale);
        paintLines(painter.get(), area.min.y / scale, area.max.y / scale, scale);
        // Cairo requires this before its pixels are read directly.
        cairo_surface_flush(surface.get());

        return {.format = baseColor ? PixelFormat::premultipliedBgra : PixelFormat::coverage,
            .width = int(area.width()),
            .height = int(area.height()),
            .planes = {{{cairo_image_surface_get_data(surface.get()), cairo_image_surface_get_stride(surface.get())}}},
            .storage = surface};
    }

private:
    /// A text in a box of exactly its own measured size must still fit.
    static constexpr int roundingSlack = PANGO_SCALE / 4;

    // Line by line, so that a strip of a long text costs only its own lines, and each baseline lies on a pixel.
    void paintLines(cairo_t* painter, double top, double bottom, double scale) const
    {
        const Owned<PangoLayoutIter, pango_layout_iter_free> line(pango_layout_get_iter(layout.get()));
        do {
            PangoRectangle ink;
            PangoRectangle extent;
            pango_layout_iter_get_line_extents(line.get(), &ink, &extent);
            const double pixel = 1 / scale;
            // The spare pixel allows for the rounded baseline and soft edges. `continue` goes to
            // the loop's condition, so a skipped line still advances the iterator.
            if (pango_units_to_double(ink.y + ink.height) < top - pixel
                || pango_units_to_double(ink.y) > bottom + pixel)
                continue;
            const double baseline = pango_units_to_double(pango_layout_iter_get_baseline(line.get()));
            // At scale 1.5, a baseline of 31 falls on 46.5 pixels, is rounded to 47 and moves to
            // 31.33. It meets the pixel grid as long as the area starts at a whole pixel.
            cairo_move_to(painter, pango_units_to_double(extent.x), std::round(baseline * scale) / scale);
            pango_cairo_show_layout_line(painter, pango_layout_iter_get_line_readonly(line.get()));
        } while (pango_layout_iter_next_line(line.get()));
    }

    // The clamp keeps huge coordinates within an int.
    int toSteps(float units) const { return int(std::clamp(units / unitsPerStep, -1e9, 1e9)); }

    Rect toUnits(const PangoRectangle& box) const
    {
        const auto unit = float(unitsPerStep);
        return {Vec2(box.x, box.y) * unit, Vec2(box.x + box.width, box.y + box.height) * unit};
    }

    Owned<PangoLayout> layout;
    // At style size 16 it is 16 / 32 / 1024, so one unit is 2048 steps. The constructor's least
    // size of 1e-6 keeps toSteps() from dividing by zero.
    double unitsPerStep;
};

} // namespace

struct PangoFonts::Library {
    Library()
    {
        // A new configuration is empty, so the machine's own fonts and settings play no part. A
        // missing file is logged and the rest still load.
        const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
        for (const char* file : fontFiles) {
            const std::string path = std::string(fontFolder) + file;
            if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(path.c_str())))
                writeLog("Font not found: " + path);
        }
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap.get()), config.get());
        context.reset(pango_font_map_create_context(fontMap.get()));

        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        // Metrics or positions rounded to whole pixels at the shaping size would show as uneven
        // spacing once the text is scaled.
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), false);
        // Set explicitly, as Pango would otherwise take the language from the machine's locale.
        pango_context_set_language(context.get(), pango_language_from_string("en"));
    }

    Owned<PangoFontMap> fontMap{pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)};
    Owned<PangoContext> context;
};

PangoFonts::PangoFonts() = default;
// Defined here, where Library is complete, because the unique_ptr has to delete it.
PangoFonts::~PangoFonts() = default;

std::unique_ptr<ShapedText> PangoFonts::shape(const StyledText& text, const TextStyle& style, const TextBox& box)
{
    if (!library)
        library = std::make_unique<Library>();
    return std::make_unique<PangoShapedText>(library->context.get(), text, style, box);
}

} // namespace Kesto::Host
