/*
 * Checks rosterName and rosterInfo across factions, armies, slots and roles. Factions 14 and 15
 * are armies, whose cells are post labels built from the army name, wing and line, with no info.
 * Factions 0 to 13 are houses, each giving 24 distinct, well-formed general names with class,
 * level, weapon and rank info. Factions outside the table give 武将 with no info. Every East slot s
 * must match the West slot 17 - s. The helpers in the anonymous namespace hold the expected
 * tables.
 */
#include "roster/roster.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>

using namespace vantor;

namespace {

constexpr Army WestArmy = Army::West;
constexpr Army EastArmy = Army::East;

// Wing and line of the post each row stands for, rows 0..17.
struct RowPost {
    const char16_t *wing;
    const char16_t *line;
};

// Rows 0 to 8 run from 後詰 to 先鋒, each line left, centre, right; rows 9 to 17 repeat those posts in
// reverse, so rows r and 17 - r name the same post (0 and 17 are both 左後詰).
constexpr std::array<RowPost, 18> rowPosts{{
    {u"左", u"後詰"}, {u"中", u"後詰"}, {u"右", u"後詰"},
    {u"左", u"中備"}, {u"中", u"中備"}, {u"右", u"中備"},
    {u"左", u"先鋒"}, {u"中", u"先鋒"}, {u"右", u"先鋒"},
    {u"右", u"先鋒"}, {u"中", u"先鋒"}, {u"左", u"先鋒"},
    {u"右", u"中備"}, {u"中", u"中備"}, {u"左", u"中備"},
    {u"右", u"後詰"}, {u"中", u"後詰"}, {u"左", u"後詰"},
}};

// These are the allowed vocabularies for the parts of a house's info: the first part starts with
// one of these classes, the second part is a weapon and the third part is a rank.
const QStringList classes{u"侍"_qs, u"神"_qs, u"薬"_qs, u"僧"_qs, u"陰"_qs, u"忍"_qs, u"鍛"_qs};
const QStringList weapons{
    u"槍"_qs, u"刀"_qs, u"懐剣"_qs, u"薙刀"_qs, u"鉄砲"_qs, u"弓"_qs, u"棍棒"_qs, u"杖"_qs,
    u"打鞭"_qs, u"ﾏｻｶﾘ"_qs, u"二刀"_qs, u"斧"_qs, u"二懐"_qs, u"二刀手槍"_qs, u"打棒"_qs, u"？"_qs,
};
const QStringList ranks{u"奉行"_qs, u"中老"_qs, u"目付"_qs, u"侍大"_qs, u"与力"_qs, u"？"_qs};

// The main general's level depends on the row and has the same symmetry as rowPosts; the vice is
// one level lower. For example, row 3 role 1 gives 46 - 1, which is "45".
QString expectedLevel(int row, int role)
{
    const std::array<int, 18> mainLevels{48, 48, 48, 46, 46, 46, 44, 44, 44, 44, 44, 44, 46, 46, 46, 48, 48, 48};
    return QString::number(mainLevels[row] - role);
}

// One blank between family and given name; a single name has none.
bool wellFormedName(const QString &name)
{
    // Rejects an empty name, a blank at either end and more than one blank.
    if (name.isEmpty() || name.startsWith(u' ') || name.endsWith(u' ') || name.count(u' ') > 1)
        return false;
    // Rejects any other whitespace, such as a tab or an ideographic space, even where a single
    // ASCII blank would be allowed.
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c.isSpace() && c != u' '; });
}

} // namespace

class RosterTest : public QObject
{
    Q_OBJECT

private slots:
    void armyLabelSweep_data();
    void armyLabelSweep();
    void emptyCells_data();
    void emptyCells();
    void outsideFactionTable_data();
    void outsideFactionTable();
    void eastMirrorsWest_data();
    void eastMirrorsWest();
    void houseSweep_data();
    void houseSweep();
};

void RosterTest::armyLabelSweep_data()
{
    QTest::addColumn<int>("faction");
    QTest::addColumn<QString>("armyName");

    // Only the two army factions carry post labels; the test body queries them through the West
    // army alone.
    QTest::newRow("西軍") << 14 << u"西軍"_qs;
    QTest::newRow("東軍") << 15 << u"東軍"_qs;
}

void RosterTest::armyLabelSweep()
{
    QFETCH(int, faction);
    QFETCH(QString, armyName);

    for (int row = 0; row < 18; ++row) {
        const QString post = armyName + QString::fromUtf16(rowPosts[row].wing) + QString::fromUtf16(rowPosts[row].line);
        // The main label ends in 将 for rows 0 to 8 and in 守 for rows 9 to 17. For example, faction
        // 14 row 0 gives 西軍左後詰将 and row 9 gives 西軍右先鋒守.
        const QString main = post + QChar(row < 9 ? u'将' : u'守');
        // Only rows 0 to 5 have a vice label, the post followed by 副; any later row must give an
        // empty vice.
        const QString vice = row < 6 ? post + QChar(u'副') : QString();
        QCOMPARE(rosterName(faction, WestArmy, Post(row), 0), main);
        QCOMPARE(rosterName(faction, WestArmy, Post(row), 1), vice);
        for (int role = 0; role < 3; ++role)
            QVERIFY(rosterInfo(faction, WestArmy, Post(row), role).isEmpty());
    }
}

void RosterTest::emptyCells_data()
{
    QTest::addColumn<int>("faction");
    QTest::addColumn<Army>("army");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("role");

    // Role 1 is empty from row 6 on. East slot 11 mirrors West row 6, East slot 0 mirrors row 17
    // and East slot 5 mirrors row 12; role 2 is empty for houses and armies alike.
    QTest::newRow("house vice on own vanguard") << 0 << WestArmy << 6 << 1;
    QTest::newRow("house vice on right vanguard") << 7 << WestArmy << 8 << 1;
    QTest::newRow("house vice on garrison row") << 3 << WestArmy << 17 << 1;
    QTest::newRow("house vice, east slot of row 6") << 3 << EastArmy << 11 << 1;
    QTest::newRow("house vice, east slot of garrison row") << 13 << EastArmy << 0 << 1;
    QTest::newRow("army vice on vanguard") << 14 << WestArmy << 6 << 1;
    QTest::newRow("army vice on garrison row") << 15 << EastArmy << 5 << 1;
    QTest::newRow("house role 2") << 5 << WestArmy << 0 << 2;
    QTest::newRow("army role 2") << 15 << EastArmy << 17 << 2;
}

void RosterTest::emptyCells()
{
    QFETCH(int, faction);
    QFETCH(Army, army);
    QFETCH(int, slot);
    QFETCH(int, role);

    QCOMPARE(rosterName(faction, army, Post(slot), role), QString());
    QCOMPARE(rosterInfo(faction, army, Post(slot), role), QString());
}

void RosterTest::outsideFactionTable_data()
{
    QTest::addColumn<int>("faction");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("role");

    // Outside the table every cell reads 武将 with empty info, whatever the slot and role; this
    // includes cells that are empty inside the table, such as role 1 on row 8 and role 2. 32767 is
    // the largest signed 16-bit value.
    QTest::newRow("16") << 16 << 0 << 0;
    QTest::newRow("-1") << -1 << 0 << 0;
    QTest::newRow("16, empty cell") << 16 << 8 << 1;
    QTest::newRow("-1, role 2") << -1 << 17 << 2;
    QTest::newRow("largest 16-bit") << 32767 << 4 << 0;
}

void RosterTest::outsideFactionTable()
{
    QFETCH(int, faction);
    QFETCH(int, slot);
    QFETCH(int, role);

    for (Army army : {WestArmy, EastArmy}) {
        QCOMPARE(rosterName(faction, army, Post(slot), role), u"武将"_qs);
        QCOMPARE(rosterInfo(faction, army, Post(slot), role), QString());
    }
}

void RosterTest::eastMirrorsWest_data()
{
    QTest::addColumn<int>("faction");
    // Covers the houses 0 to 13 and both armies, 14 and 15.
    for (int faction = 0; faction < 16; ++faction)
        QTest::addRow("faction %d", faction) << faction;
}

// The East army counts the posts from its own side: its rows are the West rows mirrored.
void RosterTest::eastMirrorsWest()
{
    QFETCH(int, faction);

    for (int slot = 0; slot < 18; ++slot) {
        // Role 2 is included, so the cells that must stay empty are mirrored too.
        for (int role = 0; role < 3; ++role) {
            const QString name = rosterName(faction, WestArmy, Post(slot), role);
            const QString info = rosterInfo(faction, WestArmy, Post(slot), role);
            QCOMPARE(rosterName(faction, EastArmy, Post(17 - slot), role), name);
            QCOMPARE(rosterInfo(faction, EastArmy, Post(17 - slot), role), info);
        }
    }
}

void RosterTest::houseSweep_data()
{
    QTest::addColumn<int>("house");
    for (int house = 0; house < 14; ++house)
        QTest::addRow("house %d", house) << house;
}

void RosterTest::houseSweep()
{
    QFETCH(int, house);

    QSet<QString> names;
    for (int row = 0; row < 18; ++row) {
        for (int role = 0; role < 2; ++role) {
            // Vices exist only on rows 0 to 5, so each house has 18 mains plus 6 vices, giving the
            // 24 names counted at the end.
            if (role == 1 && row >= 6)
                continue;
            const QString name = rosterName(house, WestArmy, Post(row), role);
            const QString where = u"row %1 role %2: "_qs.arg(row).arg(role);
            QVERIFY2(wellFormedName(name), qPrintable(where + name));
            // Names must not repeat within one house.
            QVERIFY2(!names.contains(name), qPrintable(where + u"twice: "_qs + name));
            names.insert(name);

            const QString info = rosterInfo(house, WestArmy, Post(row), role);
            // Rows 0 to 8 need three parts (class and level, weapon, rank) and rows 9 to 17 need
            // two. For example, "侍48/槍/奉行" fits row 0 role 0.
            const QStringList parts = info.split(u'/');
            QVERIFY2(parts.size() == (row < 9 ? 3 : 2), qPrintable(where + info));
            QVERIFY2(classes.contains(parts[0].left(1)), qPrintable(where + info));
            // The part after the class character must be exactly the level from expectedLevel.
            QCOMPARE(parts[0].mid(1), expectedLevel(row, role));
            QVERIFY2(weapons.contains(parts[1]), qPrintable(where + info));
            if (row < 9)
                QVERIFY2(ranks.contains(parts[2]), qPrintable(where + info));
        }
    }
    QCOMPARE(names.size(), 24);
}

QTEST_GUILESS_MAIN(RosterTest)
#include "tst_roster.moc"
