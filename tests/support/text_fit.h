// Whether the board's texts fit their controls. Each text is measured with its
// control's own font against the room the control's style leaves for it, at the
// control's current size, and a post's painted words with their font against
// their place: a text that needs more is cut on screen. Call it at any
// scale (QT_SCALE_FACTOR) and window size.
//
//   QList<CutText> cuts = cutTexts(*harness.window, harness.battle->choice());
//   QVERIFY2(cuts.isEmpty(), qPrintable(describeCuts(cuts)));
#pragma once

#include "app/main_window.h"
#include "app/post_widget.h"
#include "board/post_display.h"
#include "roster/roster.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

namespace vantor::testing {

struct CutText {
    QString control; // the control's name, e.g. "post4.mainDetails"
    QString text;
    QSize needed;
    QSize room;
};

namespace textfit {

inline QStyleOptionButton buttonOption(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
    }
    return option;
}

// The room a control leaves for one line of text; for a frame, the room of its title.
inline QSize roomOf(const QWidget *control)
{
    const QStyle *style = control->style();
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        const int m = label->margin();
        return label->contentsRect().marginsRemoved(QMargins(m, m, m, m)).size();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        const QStyleOptionButton option = buttonOption(button);
        const QStyle::SubElement contents = qobject_cast<const QCheckBox *>(control) ? QStyle::SE_CheckBoxContents
                                            : qobject_cast<const QRadioButton *>(control) ? QStyle::SE_RadioButtonContents
                                                                                          : QStyle::SE_PushButtonContents;
        return style->subElementRect(contents, &option, control).size();
    }
    if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        constexpr int lineEditMargin = 2; // QLineEdit keeps this much clear on either side of its text
        const QRect r = style->subElementRect(QStyle::SE_LineEditContents, &option, box).marginsRemoved(box->textMargins());
        return QSize(r.width() - 2 * lineEditMargin, r.height());
    }
    if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        // The title keeps the same margin from either side of the frame.
        return QSize(frame->width() - 2 * title.left(), frame->height());
    }
    return control->size();
}

inline QString textOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    return {};
}

// A line edit centres its line and clips the empty part of the font's height:
// only its width can cut what it shows.
inline void measure(QList<CutText> &cuts, const QFont &font, QSize room, bool widthOnly, const QString &name,
                    const QStringList &texts)
{
    for (const QString &text : texts) {
        if (text.trimmed().isEmpty())
            continue;
        const QSize needed = QFontMetrics(font).size(Qt::TextShowMnemonic, text);
        if (needed.width() > room.width() || (!widthOnly && needed.height() > room.height()))
            cuts.append(CutText{name, text, needed, room});
    }
}

inline void measure(QList<CutText> &cuts, const QWidget *control, const QString &name, const QStringList &texts)
{
    measure(cuts, control->font(), roomOf(control), qobject_cast<const QLineEdit *>(control) != nullptr, name, texts);
}

inline void measure(QList<CutText> &cuts, const QWidget *control, const QString &name)
{
    measure(cuts, control, name, {textOf(control)});
}

// A roster text of the post's general in `role` (0 main, 1 vice), as either army's faction names him.
inline QStringList ofBothArmies(const FactionChoice &choice, Post post, int role,
                                QString (*roster)(Faction, Army, Post, int))
{
    return {roster(choice.WestFaction, Army::West, post, role), roster(choice.EastFaction, Army::East, post, role)};
}

} // namespace textfit

// Every captioned control of the board with its current text; each post's parts
// also with every text they may show for the factions chosen (both armies'
// generals, the three status words, the six macro tags), whether the status and
// the display mode show them now or not.
inline QList<CutText> cutTexts(const MainWindow &window, const FactionChoice &choice)
{
    using namespace textfit;
    QList<CutText> cuts;
    const QStringList statusWords{statusWord(StatusKind::Present), statusWord(StatusKind::Fighting),
                                  statusWord(StatusKind::Awaiting)};
    QStringList macroTags{factionTag(choice.WestFaction), factionTag(choice.EastFaction)};
    for (int entry = 2; entry <= 5; ++entry)
        macroTags << schemeTag(entry, choice.Colours);
    for (int s = 0; s < SlotCount; ++s) {
        const auto *post = window.findChild<PostWidget *>(QStringLiteral("post%1").arg(s));
        const auto painted = post->paintedParts();
        const auto part = [&](PostWidget::Part which, const char *name, const QStringList &texts) {
            const PostWidget::PaintedPart &p = painted[int(which)];
            measure(cuts, p.font, p.rect.size(), false, QStringLiteral("post%1.%2").arg(s).arg(QLatin1String(name)), texts);
        };
        const QStringList mainNames = ofBothArmies(choice, Post(s), 0, rosterName);
        const QStringList viceNames = ofBothArmies(choice, Post(s), 1, rosterName);
        measure(cuts, post, QStringLiteral("post%1").arg(s));
        part(PostWidget::Part::MainName, "mainName", mainNames);
        part(PostWidget::Part::DetailsMainName, "detailsMainName", mainNames);
        part(PostWidget::Part::ViceName, "viceName", viceNames);
        part(PostWidget::Part::DetailsViceName, "detailsViceName", viceNames);
        part(PostWidget::Part::MainDetails, "mainDetails", ofBothArmies(choice, Post(s), 0, rosterInfo));
        part(PostWidget::Part::ViceDetails, "viceDetails", ofBothArmies(choice, Post(s), 1, rosterInfo));
        part(PostWidget::Part::StatusWord, "statusCaption", statusWords);
        part(PostWidget::Part::Tag, "tagCaption", macroTags);
        measure(cuts, post->findChild<QWidget *>(QStringLiteral("timeBox")), QStringLiteral("post%1.timeBox").arg(s));
    }
    // Everything else on the board: captions, frames, boxes, buttons and options.
    const auto *boardWidget = window.findChild<QWidget *>(QStringLiteral("board"));
    for (const QWidget *control : boardWidget->findChildren<QWidget *>()) {
        if (control->objectName().startsWith(QLatin1String("post")) || control->parentWidget()->objectName().startsWith(QLatin1String("post")))
            continue;
        measure(cuts, control, control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className()) : control->objectName());
    }
    return cuts;
}

// One line per cut text, for a failure message.
inline QString describeCuts(const QList<CutText> &cuts)
{
    QStringList lines;
    for (const CutText &cut : cuts)
        lines.append(QStringLiteral("%1 \"%2\" needs %3x%4 px, has %5x%6")
                         .arg(cut.control, cut.text)
                         .arg(cut.needed.width())
                         .arg(cut.needed.height())
                         .arg(cut.room.width())
                         .arg(cut.room.height()));
    return lines.join(QLatin1Char('\n'));
}

} // namespace vantor::testing
