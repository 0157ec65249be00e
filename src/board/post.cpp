#include "board/post.h"

#include <array>

namespace vantor {

namespace {

// What a post of each line is worth: its gain per minute once taken, and the
// award for defeating its main general.
struct LineValues {
    int weight;
    int points;
};
constexpr std::array<LineValues, 3> lineValues{{{4, 400}, {2, 300}, {1, 200}}};

} // namespace

int Post::weight() const
{
    return lineValues[int(line())].weight;
}

int Post::mainGeneralPoints() const
{
    return lineValues[int(line())].points;
}

QString Post::caption() const
{
    // Made once: every redraw of a post asks for its name.
    static const std::array<QString, SlotCount> captions = [] {
        std::array<QString, SlotCount> all;
        for (int s = 0; s < SlotCount; ++s)
            all[s] = wingName(Post(s).wing()) + lineName(Post(s).line());
        return all;
    }();
    return captions[m_slot];
}

QString Post::placeName() const
{
    static const std::array<QString, SlotCount> names = [] {
        std::array<QString, SlotCount> all;
        for (int s = 0; s < SlotCount; ++s)
            all[s] = armyName(Post(s).army()) + u'の' + Post(s).caption();
        return all;
    }();
    return names[m_slot];
}

QString armyName(Army army)
{
    return army == Army::West ? QStringLiteral("西軍") : QStringLiteral("東軍");
}

QString wingName(Wing wing)
{
    static constexpr std::array<const char16_t *, 3> names{u"左翼", u"中翼", u"右翼"};
    return QString::fromUtf16(names[int(wing)]);
}

QString lineName(PostLine line)
{
    static constexpr std::array<const char16_t *, 3> names{u"後詰", u"中備", u"先鋒"};
    return QString::fromUtf16(names[int(line)]);
}

} // namespace vantor
