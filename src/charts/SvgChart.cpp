/*
 * Writes a chart model as a standalone SVG document. chartSvg first lays the chart out from the
 * model alone: header lines on top, two rows for band-edge labels, then the plot, split into a
 * main and a difference panel when there is a difference. Tick labels, the x title and wrapped
 * legend rows go at the bottom. drawPanel reduces every series to the panel's pixel width with one
 * shared MinMaxDecimator before writing it as a polyline. The x axis, band edges, failure marks
 * and legend are drawn last. Text widths are estimated from a fixed character width, not measured
 * from glyphs.
 */
#include "charts/SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "charts/AxisTicks.h"
#include "charts/EdgeLabels.h"

namespace charts {

namespace {

constexpr double kFont = 12;
// Wider than the average glyph of a sans font, so that estimated widths never fall short.
constexpr double kCharWidth = 0.62 * kFont;
// Height of one text line; each header, tick-label, x-title and legend row takes one.
constexpr double kLine = 17;
// Room left of the plot for the y tick labels and the rotated y title.
constexpr double kLeft = 72;
constexpr double kRight = 24;
constexpr double kPanelGap = 26;
// Target pixel spacing of ticks; it is turned into a tick count from the plot size and passed to
// roundTicks.
constexpr double kPixelsPerXTick = 90;
constexpr double kPixelsPerYTick = 36;

struct Box {
    double left, top, width, height;
};

class Svg {
  public:
    // Appends text as given; callers escape anything that comes from the model.
    void raw(const std::string& text) { m_text += text; }
    void number(double value) {
        char text[32];
        // Coordinates are written with one decimal: 12.345 becomes "12.3".
        std::snprintf(text, sizeof text, "%.1f", value);
        m_text += text;
    }
    void text(double x, double y, const std::string& content, const char* anchor,
              const std::string& extra = {}) {
        raw("<text x=\"");
        number(x);
        raw("\" y=\"");
        number(y);
        // Only content is escaped; anchor and extra are written as they come, so they must already
        // be valid attribute text.
        raw("\" text-anchor=\"" + std::string(anchor) + "\"" + extra + ">" + xmlEscaped(content) +
            "</text>\n");
    }
    // A rectangle over box; attributes (with a leading space) are added as given.
    void rect(const Box& box, const std::string& attributes) {
        raw("<rect x=\"");
        number(box.left);
        raw("\" y=\"");
        number(box.top);
        raw("\" width=\"");
        number(box.width);
        raw("\" height=\"");
        number(box.height);
        raw("\"" + attributes + "/>\n");
    }
    void line(double x1, double y1, double x2, double y2, const std::string& style) {
        raw("<line x1=\"");
        number(x1);
        raw("\" y1=\"");
        number(y1);
        raw("\" x2=\"");
        number(x2);
        raw("\" y2=\"");
        number(y2);
        raw("\" " + style + "/>\n");
    }
    std::string& str() { return m_text; }

  private:
    std::string m_text;
};

double textWidth(const std::string& text) {
    return static_cast<double>(text.size()) * kCharWidth;
}

struct Scale {
    double low, high, pixelLow, pixelHigh;
    double operator()(double v) const {
        // Linear map from data to pixels. The y scale is built with pixelLow at the panel's
        // bottom, so larger values plot higher; high must differ from low.
        return pixelLow + (v - low) * (pixelHigh - pixelLow) / (high - low);
    }
};

void drawPanel(Svg& svg, const ChartPanel& panel, const Box& box, const Scale& x,
               std::pair<double, double> yData, const std::string& clipId,
               MinMaxDecimator& decimator, std::vector<Point>& reduced) {
    // The grid, the labels and the series all use this padded range, not the raw data range.
    const auto [yLow, yHigh] = paddedRange(yData);
    const Scale y{yLow, yHigh, box.top + box.height, box.top};
    svg.rect(box, " fill=\"#ffffff\" stroke=\"#404040\"");
    // At least two y ticks, about one per 36 pixels of height: a 285-pixel panel asks for 7.
    const auto yTicks =
        roundTicks(yLow, yHigh, std::max(2, static_cast<int>(box.height / kPixelsPerYTick)));
    for (double v : yTicks.values) {
        const double py = y(v);
        svg.line(box.left, py, box.left + box.width, py, "stroke=\"#e4e4e4\"");
        // kFont / 3 lowers the baseline so the label sits roughly centred on its grid line.
        svg.text(box.left - 6, py + kFont / 3, tickLabel(v, yTicks.decimals), "end");
    }
    const double titleX = 14;
    const double titleY = box.top + box.height / 2;
    char rotate[64];
    // Rotates the title about its own anchor, so it reads bottom to top along the left margin.
    std::snprintf(rotate, sizeof rotate, " transform=\"rotate(-90 %.1f %.1f)\"", titleX, titleY);
    svg.text(titleX, titleY, panel.yTitle, "middle", rotate);

    // Inside defs, so that a renderer without clip paths draws nothing of it.
    svg.raw("<defs><clipPath id=\"" + clipId + "\">");
    svg.rect(box, "");
    // The clip id must be unique within the page that holds the SVG, hence the caller's prefix.
    // Everything in the group is cut to the panel box, including the nearest outside points the
    // decimator keeps.
    svg.raw("</clipPath></defs>\n<g clip-path=\"url(#" + clipId + ")\" fill=\"none\">\n");
    // One column per pixel of panel width, so about two points per pixel at most reach the
    // polyline.
    const int columns = std::max(1, static_cast<int>(box.width));
    for (const auto& series : panel.series) {
        // decimator and reduced are shared by every series and both panels, so their storage is
        // reused.
        decimator.reduce(series.points, x.low, x.high, columns, reduced);
        svg.raw("<polyline class=\"series\" stroke=\"" + std::string(paletteColour(series.colour)) +
                "\" stroke-width=\"1.5\"" + (series.dashed ? " stroke-dasharray=\"6 4\"" : "") +
                " points=\"");
        for (const Point& p : reduced) {
            svg.number(x(p.x));
            svg.raw(",");
            svg.number(y(p.y));
            svg.raw(" ");
        }
        svg.raw("\"/>\n");
    }
    svg.raw("</g>\n");
}

}  // namespace

// Escapes the four characters that would end text or a double-quoted attribute; single quotes are
// kept, since the attributes here use double quotes.
std::string xmlEscaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string chartSvg(const ChartModel& model, int width, int height, const std::string& idPrefix) {
    if (width < 50 || height < 50) {
        throw std::string("A chart needs at least 50 pixels a side, not " + std::to_string(width) +
                          " x " + std::to_string(height));
    }
    // Takes the range over all x (1 > 0); a main panel without a finite y cannot be drawn.
    const auto mainRange = yRange(model.main, 1, 0);
    if (!mainRange) {
        throw std::string("Nothing finite to draw in the chart \"" +
                          (model.header.empty() ? std::string() : model.header.front()) + "\"");
    }
    double xLow = model.xLow();
    double xHigh = model.xHigh();
    // When the points span no x range, half a unit is added on each side so the x scale has a
    // span: 2.5 to 2.5 becomes 2.0 to 3.0.
    if (!(xHigh > xLow)) {
        xLow -= 0.5;
        xHigh += 0.5;
    }

    // Legend entries flow in rows under the axis.
    struct Entry {
        std::string name;
        const char* colour;
        bool dashed;
        bool mark;
    };
    std::vector<Entry> entries;
    for (const auto& s : model.main.series) {
        entries.push_back({s.name, paletteColour(s.colour), s.dashed, false});
    }
    if (!model.marks.empty()) {
        entries.push_back({model.marksName, kMarkColour, false, true});
    }
    const double plotWidth = width - kLeft - kRight;
    int legendRows = 1;
    double flow = 0;
    // Counts legend rows with the same width and wrap rule as the drawing loop below; if the two
    // differed, the legend would outgrow the room reserved for it.
    for (const auto& e : entries) {
        // 24 pixels of swatch and 6 of gap before the name, 16 pixels after it.
        const double w = 30 + textWidth(e.name) + 16;
        // Wrapping needs something already on the row, so an entry wider than the plot still gets
        // a row of its own.
        if (flow > 0 && flow + w > plotWidth) {
            ++legendRows;
            flow = 0;
        }
        flow += w;
    }

    // Two header lines take 8 + 34 = 42 pixels.
    const double headerHeight = 8 + kLine * static_cast<double>(model.header.size());
    const double edgeRows = model.edges.empty() ? 0 : 2 * kLine;
    // One line for tick labels, one for the x title, 6 pixels of slack, then the legend rows.
    const double bottom = 2 * kLine + 6 + kLine * legendRows;
    const double plotTop = headerHeight + edgeRows + 4;
    // For 800 x 600 with two header lines, edges and one legend row: plotTop = 42 + 34 + 4 = 80,
    // bottom = 34 + 6 + 17 = 57, so plotHeight = 463 and plotWidth = 800 - 96 = 704.
    const double plotHeight = height - plotTop - bottom;
    if (plotWidth < 20 || plotHeight < 20) {
        throw std::string("A chart of " + std::to_string(width) + " x " + std::to_string(height) +
                          " pixels leaves no room for the plot; make it larger");
    }

    Svg svg;
    svg.str().reserve(64 * 1024);
    svg.raw("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
            "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) +
            " " + std::to_string(height) +
            "\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"12\">\n");
    // An opaque background, so the chart looks the same on any page colour.
    svg.raw("<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n");
    for (std::size_t i = 0; i < model.header.size(); ++i) {
        // Header lines are centred and one kLine apart, starting at y = 21; the first is the bold
        // title.
        svg.text(width / 2.0, 4 + kLine * static_cast<double>(i + 1), model.header[i], "middle",
                 i == 0 ? " font-weight=\"bold\" font-size=\"14\"" : "");
    }

    Box main{kLeft, plotTop, plotWidth, plotHeight};
    std::optional<Box> lower;
    if (model.difference) {
        // The difference panel takes 35% of the height left after the gap, rounded down: with
        // plotHeight 463, share = floor(437 * 0.35) = 152 and the main panel keeps 285.
        const double share = std::floor((plotHeight - kPanelGap) * 0.35);
        main.height = plotHeight - kPanelGap - share;
        lower = Box{kLeft, main.top + main.height + kPanelGap, plotWidth, share};
    }
    // Both panels share this x scale, so their frequencies line up.
    const Scale x{xLow, xHigh, kLeft, kLeft + plotWidth};
    MinMaxDecimator decimator;
    std::vector<Point> reduced;
    drawPanel(svg, model.main, main, x, *mainRange, idPrefix + "-main", decimator, reduced);
    if (lower) {
        const auto range = yRange(*model.difference, 1, 0);
        // A difference panel with no finite value is drawn over -1 to 1 instead of raising.
        drawPanel(svg, *model.difference, *lower, x, range ? *range : std::make_pair(-1.0, 1.0),
                  idPrefix + "-diff", decimator, reduced);
    }
    // Ticks and edge lines reach the bottom of the lowest panel.
    const double axisBottom = lower ? lower->top + lower->height : main.top + main.height;

    const auto xTicks =
        roundTicks(xLow, xHigh, std::max(2, static_cast<int>(plotWidth / kPixelsPerXTick)));
    for (double v : xTicks.values) {
        const double px = x(v);
        svg.line(px, axisBottom, px, axisBottom + 4, "stroke=\"#404040\"");
        svg.text(px, axisBottom + kLine, tickLabel(v, xTicks.decimals), "middle");
    }
    svg.text(kLeft + plotWidth / 2, axisBottom + 2 * kLine, model.xTitle, "middle");

    // Band edges: a dashed line each, their labels in two rows above the plot.
    std::vector<EdgeLabel> labels;
    labels.reserve(model.edges.size());
    for (std::size_t i = 0; i < model.edges.size(); ++i) {
        // Centres are given relative to the plot's left side, as placeEdgeLabels expects.
        labels.push_back({x(model.edges[i]) - kLeft, textWidth(model.edgeLabels[i])});
        svg.line(x(model.edges[i]), main.top, x(model.edges[i]), axisBottom,
                 "stroke=\"#a02828\" stroke-dasharray=\"4 3\"");
    }
    // 6 pixels is the least gap between two labels of a row. Labels that fit in neither row are
    // not drawn, though their edge lines are.
    for (const auto& placed : placeEdgeLabels(labels, plotWidth, 6)) {
        // Row 0 sits 8 pixels above the plot and row 1 one line higher, inside the 2 * kLine that
        // edgeRows reserved.
        const double rowY = plotTop - 8 - kLine * placed.row;
        svg.text(kLeft + placed.left, rowY, model.edgeLabels[placed.index], "start",
                 " class=\"edge\" fill=\"#a02828\"");
    }

    for (double mark : model.marks) {
        const double px = x(mark);
        svg.raw("<path class=\"mark\" fill=\"" + std::string(kMarkColour) + "\" d=\"M");
        svg.number(px);
        svg.raw(",");
        // Each mark is a small triangle pointing up at the failed frequency, with its apex 9
        // pixels above the main panel's bottom and its base 1 pixel above it.
        svg.number(main.top + main.height - 9);
        svg.raw(" l-4,8 h8 z\"/>\n");
    }

    double lx = kLeft;
    // Baseline of the first legend row, below the tick labels and the x title.
    double ly = axisBottom + 2 * kLine + kLine;
    for (const auto& e : entries) {
        const double w = 30 + textWidth(e.name) + 16;
        // Same wrap rule as the row count above, so the rows drawn match the rows reserved.
        if (lx > kLeft && lx + w > kLeft + plotWidth) {
            lx = kLeft;
            ly += kLine;
        }
        if (e.mark) {
            svg.raw("<path fill=\"" + std::string(e.colour) + "\" d=\"M");
            svg.number(lx + 12);
            svg.raw(",");
            svg.number(ly - 10);
            // The same triangle as the marks in the plot, drawn in the swatch.
            svg.raw(" l-4,8 h8 z\"/>\n");
        } else {
            svg.line(lx, ly - 4, lx + 24, ly - 4,
                     "stroke=\"" + std::string(e.colour) + "\" stroke-width=\"2\"" +
                         (e.dashed ? " stroke-dasharray=\"6 4\"" : ""));
        }
        svg.text(lx + 30, ly, e.name, "start");
        lx += w;
    }
    svg.raw("</svg>\n");
    // Moves the buffer out instead of copying it.
    return std::move(svg.str());
}

}  // namespace charts
