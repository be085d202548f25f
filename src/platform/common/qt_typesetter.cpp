#include "platform/common/qt_typesetter.h"

#include "engine/core/main_queue.h"
#include "engine/render/color_tags.h"
#include "platform/common/glyph_lines.h"

#include <QCache>
#include <QFont>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

inline namespace Engine {

static size_t qHash(const TextRequest& request, size_t seed)
{
    return qHashMulti(seed, QByteArrayView(request.Text), request.Weight, request.WrapWidth);
}

} // namespace Engine

namespace Platform {
namespace {

constexpr qreal Em = GlyphLines::EmPixels;
/// Qt's own limit is a little above this.
constexpr qreal EndlessLine = 4'000'000;
constexpr int CachedTexts = 512;
constexpr int CachedGlyphs = 1024;
constexpr std::array OwnFamilies{"Roboto", "Noto Sans Arabic", "WenQuanYi Micro Hei", "Noto Sans"};

struct TintedRange {
    int Start = 0;
    int Length = 0;
    std::optional<Color> Tint;
};

class GlyphOutlines {
public:
    QPainterPath Of(const QRawFont& font, quint32 glyph)
    {
        if (const QPainterPath* known = Outlines_.object({font, glyph}))
            return *known;
        QPainterPath outline = font.pathForGlyph(glyph);
        Outlines_.insert({font, glyph}, new QPainterPath(outline));
        return outline;
    }

private:
    QCache<std::pair<QRawFont, quint32>, QPainterPath> Outlines_{CachedGlyphs};
};

QFont FontFor(const TextRequest& request)
{
    QStringList families;
    for (const std::string& family : request.Families)
        families << QString::fromStdString(family);
    for (const char* family : OwnFamilies)
        families << family;
    families.removeDuplicates();

    QFont font(families);
    font.setPixelSize(GlyphLines::EmPixels);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(request.Weight, 100, 900)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QTextOption OptionsFor(const TextRequest& request)
{
    QTextOption options(Qt::AlignLeft | Qt::AlignAbsolute);
    options.setUseDesignMetrics(true);
    options.setTextDirection(request.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    options.setWrapMode(request.BreakWords ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
    return options;
}

/// Breaks the text into lines, and answers the width of the longest.
qreal BreakLines(QTextLayout& layout, float wrapWidth)
{
    qreal longest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth > 0 ? std::min(wrapWidth * Em, EndlessLine) : EndlessLine);
        longest = std::max(longest, line.naturalTextWidth());
    }
    layout.endLayout();
    return longest;
}

/// Adds the line's runs on a baseline of 0, and answers the box around their glyphs.
QRectF AddLine(GlyphLines& text, const QTextLine& line, qreal left, const std::vector<TintedRange>& ranges,
               GlyphOutlines& outlines)
{
    QRectF ink;
    const QPointF offset(left - line.naturalTextRect().left(), -line.ascent());
    for (const TintedRange& range : ranges) {
        const int start = std::max(range.Start, line.textStart());
        const int end = std::min(range.Start + range.Length, line.textStart() + line.textLength());
        if (start >= end)
            continue;
        for (const QGlyphRun& run : line.glyphRuns(start, end - start)) {
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            GlyphLines::Run& added = text.Runs.emplace_back(GlyphLines::Run{.Tint = range.Tint});
            for (qsizetype index = 0; index < glyphs.size(); ++index) {
                added.Glyphs.push_back({outlines.Of(run.rawFont(), glyphs[index]), positions[index] + offset});
                ink |= added.Glyphs.back().Outline.controlPointRect().translated(added.Glyphs.back().Position);
            }
            text.LacksGlyphs |= glyphs.contains(0);
        }
    }
    return ink;
}

QString WithoutTags(std::string_view marked, std::vector<TintedRange>& ranges)
{
    QString plain;
    for (const TextSpan& span : ParseColorTags(marked)) {
        const QString piece = QString::fromStdString(span.Text).remove('\r').replace('\n', QChar::LineSeparator);
        ranges.push_back({static_cast<int>(plain.size()), static_cast<int>(piece.size()), span.Tint});
        plain += piece;
    }
    return plain;
}

float Ems(qreal pixels)
{
    return static_cast<float>(pixels / Em);
}

std::shared_ptr<const ShapedText> Typeset(const TextRequest& request, GlyphOutlines& outlines)
{
    std::vector<TintedRange> ranges;
    const QFont font = FontFor(request);
    QTextLayout layout(WithoutTags(request.Text, ranges), font);
    layout.setTextOption(OptionsFor(request));
    layout.setCacheEnabled(true);
    const qreal width = BreakLines(layout, request.WrapWidth);

    // The fonts' own line heights differ widely, and a fallback font must not move a line. So the pitch is fixed,
    // and only opens where a tall script would touch the line above.
    const qreal pitch = ShapedText::LineHeight * request.LineSpacing * Em;
    constexpr qreal LeastGap = 0.1 * Em;
    auto text = std::make_shared<GlyphLines>();
    QRectF ink;
    qreal baseline = 0;
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        const size_t firstRun = text->Runs.size();
        const QRectF lineInk =
            AddLine(*text, line, (width - line.naturalTextWidth()) * request.Alignment, ranges, outlines);
        if (index > 0)
            baseline = std::max(baseline + pitch, ink.bottom() + LeastGap - lineInk.top());
        for (GlyphLines::Run& run : std::span(text->Runs).subspan(firstRun))
            run.Baseline = baseline;
        ink |= lineInk.translated(0, baseline);
    }

    // The capitals of all the app's fonts are within a hundredth of this.
    constexpr float CapitalHeight = 0.711f;
    text->Request = request;
    text->Size = {Ems(width), ShapedText::LineHeight + Ems(baseline)};
    text->Baseline = (ShapedText::LineHeight + CapitalHeight) / 2;
    text->Ink = {Ems(ink.left()), Ems(-ink.bottom()), Ems(ink.width()), Ems(ink.height())};
    return text;
}

/// The first text in a script has Qt ask the system's font configuration for that script's fallbacks, which takes
/// milliseconds for each. Met here, they are not met for the first time in the frame that names every language in its
/// own script. Chinese, Japanese and Korean are left out: their font would add more than a megabyte to every run.
void MeetScripts()
{
    QTextLayout layout(QStringLiteral("Aa \u042F\u044F \u0639\u0631\u0628\u064A"), FontFor({}));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

} // namespace

struct QtTypesetter::Cache {
    QCache<TextRequest, std::shared_ptr<const ShapedText>> Texts{CachedTexts};
    GlyphOutlines Outlines;
};

QtTypesetter::QtTypesetter() : Cache_(std::make_unique<Cache>())
{
    // In the second frame, so that the first picture does not wait for it.
    MainQueue::Current().Post([] { MainQueue::Current().Post(MeetScripts); });
}

QtTypesetter::~QtTypesetter() = default;

std::shared_ptr<const ShapedText> QtTypesetter::Shape(const TextRequest& request)
{
    if (const auto* known = Cache_->Texts.object(request))
        return *known;
    std::shared_ptr<const ShapedText> text = Typeset(request, Cache_->Outlines);
    Cache_->Texts.insert(request, new std::shared_ptr(text));
    return text;
}

Vec2 QtTypesetter::CursorIn(const ShapedText& text, size_t offset) const
{
    const TextRequest& request = text.Request;
    std::vector<TintedRange> ranges;
    QTextLayout layout(WithoutTags(request.Text, ranges), FontFor(request));
    layout.setTextOption(OptionsFor(request));
    const qreal width = BreakLines(layout, request.WrapWidth);

    const auto position =
        static_cast<int>(std::min(WithoutTags(request.Text.substr(0, offset), ranges).size(), layout.text().size()));
    const QTextLine line = layout.lineForTextPosition(position);
    if (!line.isValid())
        return {};
    const qreal left = (width - line.naturalTextWidth()) * request.Alignment - line.naturalTextRect().left();
    const float pitch =
        (text.Size.y - ShapedText::LineHeight) / static_cast<float>(std::max(layout.lineCount() - 1, 1));
    return {Ems(left + line.cursorToX(position)), -pitch * static_cast<float>(line.lineNumber())};
}

} // namespace Platform
