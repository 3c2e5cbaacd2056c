// The curve as a picture. Each band gets the same width, so the short early ones can be read.
#include <fmt/core.h>

#include "engine/core/Math.h"
#include "levels/Curve.h"

namespace {

// The chart keeps 64 units free on the left for the percentages, 64 above for the legend and 52
// below, where the band names and the word "Levels" stand 22 and 42 units under its edge.
constexpr Vec2 kPicture{880, 400};
constexpr Rect kChart{{64, 64}, {856, 348}};
constexpr int kGridPercent = 20;

constexpr std::string_view kBotColor = "#6247D6";
constexpr std::string_view kRandomColor = "#E8384F";
constexpr std::string_view kGoalColor = "#FFE3A0";

/// The share of its attempts that a player who aims at random should clear, up to that level.
struct Goal {
    int lastLevel;
    float leastPercent;
    float mostPercent;
};
// Must stay sorted by last level, as the binary search in Bands needs it, and the last entry must
// reach the last level of the campaign, since the result of that search is dereferenced unchecked.
constexpr Goal kGoals[] = {{20, 90, 100}, {200, 50, 80}, {ConstData::levelCount, 20, 50}};

// In SVG y grows downwards, so 0 % lies at 348, 50 % at 206 and 100 % at 64.
float YOf(float percent) {
    return Lerp(kChart.max.y, kChart.min.y, percent / 100);
}

/// At the left edge of that band, or a fraction of the way across it.
float XOf(const Curve& curve, float band) {
    // Rounding the edges first lets neighbouring boxes meet. With 10 bands the third runs from
    // 222.4 to 301.6; printed as a start of 222 and a width of 79 it would end at 301, while the
    // next one starts at 302.
    return std::round(Lerp(kChart.min.x, kChart.max.x, band / curve.size()));
}

// The text goes in unescaped, so it must hold no markup characters.
std::string Label(Vec2 place, std::string_view anchor, std::string_view text) {
    return fmt::format(R"(<text x="{:.0f}" y="{:.0f}" text-anchor="{}">{}</text>)"
                       "\n",
                       place.x, place.y, anchor, text);
}

std::string Box(const Rect& box, std::string_view color) {
    return fmt::format(R"(<rect x="{:.0f}" y="{:.0f}" width="{:.0f}" height="{:.0f}" fill="{}"/>)"
                       "\n",
                       box.min.x, box.min.y, box.Size().x, box.Size().y, color);
}

std::string Bands(const Curve& curve) {
    std::string svg;
    for (size_t i = 0; i < curve.size(); ++i) {
        // The band's last level decides, so a band from 15 to 24 would get the goal of 50 to 80
        // percent.
        const Goal& goal = *std::ranges::lower_bound(kGoals, curve[i].to, {}, &Goal::lastLevel);
        // The higher percentage gives the smaller y, hence the upper corner; swapped, the height
        // would come out negative.
        svg += Box({{XOf(curve, i), YOf(goal.mostPercent)}, {XOf(curve, i + 1), YOf(goal.leastPercent)}}, kGoalColor);
        svg += Label({XOf(curve, i + 0.5f), kChart.max.y + 22}, "middle",
                     fmt::format("{}–{}", curve[i].from, curve[i].to));
    }
    return svg + Label({kChart.Center().x, kChart.max.y + 42}, "middle", "Levels");
}

std::string Grid() {
    std::string svg;
    for (int percent = 0; percent <= 100; percent += kGridPercent) {
        svg += Box({{kChart.min.x, YOf(percent)}, {kChart.max.x, YOf(percent) + 1}}, "#D5CFE6");
        svg += Label({kChart.min.x - 10, YOf(percent) + 4}, "end", fmt::format("{} %", percent));
    }
    return svg;
}

std::string Line(const Curve& curve, Tally CurveBand::*player, std::string_view color) {
    std::string points;
    std::string dots;
    for (size_t i = 0; i < curve.size(); ++i) {
        const Tally& tally = curve[i].*player;
        // Without attempts there is no rate to draw, so the line runs straight on between the
        // neighbouring bands.
        if (tally.attempts == 0) continue;
        const Vec2 point(XOf(curve, i + 0.5f), YOf(tally.ClearPercent()));
        points += fmt::format("{:.0f},{:.0f} ", point.x, point.y);
        dots += fmt::format(R"(<circle cx="{:.0f}" cy="{:.0f}" r="5"/>)", point.x, point.y);
    }
    return fmt::format(R"(<g fill="{0}"><polyline points="{1}" fill="none" stroke="{0}" stroke-width="3"/>{2}</g>)"
                       "\n",
                       color, points, dots);
}

std::string Legend() {
    constexpr float kEntryWidth = 160;
    constexpr float kSwatch = 12;
    constexpr std::pair<std::string_view, std::string_view> kEntries[] = {
        {kBotColor, "the bot"}, {kRandomColor, "aiming at random"}, {kGoalColor, "the goal for that"}};
    // Three entries of 160 units end at the chart's right edge, so they start at 376, 536 and 696.
    Vec2 place(kChart.max.x - std::size(kEntries) * kEntryWidth, kChart.min.y / 2);
    std::string svg = Label({kChart.min.x, place.y}, "start", "Attempts at brick levels that clear them");
    for (const auto& [color, name] : kEntries) {
        svg += Box({place - Vec2(0, kSwatch), place + Vec2(kSwatch, 0)}, color);
        svg += Label(place + Vec2(1.5f * kSwatch, -1), "start", name);
        place.x += kEntryWidth;
    }
    return svg;
}

}  // namespace

// SVG paints in document order: the goals lie under the grid, and the grid under both lines.
std::string PlotOf(const Curve& curve) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" font-family="sans-serif" )"
                       R"(font-size="12" fill="#1B1440">)"
                       "\n",
                       kPicture.x, kPicture.y) +
           Box({Vec2(0), kPicture}, "#FFFFFF") + Bands(curve) + Grid() + Line(curve, &CurveBand::bot, kBotColor) +
           Line(curve, &CurveBand::random, kRandomColor) + Legend() + "</svg>\n";
}
