// The eighteen posts of the board and what each one is. Slots 0..8 are the West
// army's posts, rear guard to vanguard and left to right wing within each line;
// 9..17 are the East army's in mirrored order, so that East slot s is the post
// of West slot 17 - s and the two vanguards face each other in the middle.
#pragma once

#include <QString>
#include <QtGlobal>

namespace vantor {

inline constexpr int SlotCount = 18;

enum class Army { West, East };
enum class Wing { Left, Middle, Right };
enum class PostLine { RearGuard, Middle, Vanguard };

constexpr Army opposing(Army army)
{
    return army == Army::West ? Army::East : Army::West;
}

class Post {
public:
    static constexpr int PerArmy = SlotCount / 2;
    static constexpr int PerLine = 3;

    constexpr explicit Post(int slot)
        : m_slot(slot)
    {
        Q_ASSERT(slot >= 0 && slot < SlotCount);
    }

    // The post at a place on the board.
    static constexpr Post at(int column, int row) { return Post(column * PerLine + row); }

    constexpr int slot() const { return m_slot; }
    constexpr Army army() const { return m_slot < PerArmy ? Army::West : Army::East; }
    // The same post of the other army.
    constexpr Post mirrored() const { return Post(SlotCount - 1 - m_slot); }
    constexpr Wing wing() const { return Wing(westSlot() % PerLine); }
    constexpr PostLine line() const { return PostLine(westSlot() / PerLine); }
    // The slot as `side` counts the posts: its own army's first, the other
    // army's mirrored after them. West counts as the board does.
    constexpr int seenFrom(Army side) const { return side == Army::West ? m_slot : mirrored().m_slot; }
    // A restoration faction fields no East vanguard.
    constexpr bool shownFor(bool restoration) const
    {
        return !(restoration && army() == Army::East && line() == PostLine::Vanguard);
    }
    // Where it stands on the board: six columns of three, West from the left.
    constexpr int column() const { return m_slot / PerLine; }
    constexpr int row() const { return m_slot % PerLine; }

    int weight() const;            // 4, 2, 1 by line: the gain per minute the post is worth once taken
    int mainGeneralPoints() const; // 400, 300, 200 by line: the award for its fallen main general
    QString caption() const;       // 中翼中備
    QString placeName() const;     // with its army, as it is spoken and listed: 西軍の中翼中備

    friend constexpr bool operator==(Post, Post) = default;

private:
    constexpr int westSlot() const { return army() == Army::West ? m_slot : mirrored().m_slot; }

    int m_slot;
};

// The words of the board.
QString armyName(Army army);         // 西軍, 東軍
QString wingName(Wing wing);         // 左翼, 中翼, 右翼
QString lineName(PostLine line);     // 後詰, 中備, 先鋒

} // namespace vantor
