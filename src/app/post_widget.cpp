#include "app/post_widget.h"

#include "app/board_layout.h"
#include "app/board_scaler.h"
#include "app/board_text_box.h"
#include "app/desktop_look.h"
#include "app/post_accessible.h"
#include "app/tag_pictures.h"
#include "board/text_contrast.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringBuilder>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QVBoxLayout>

namespace vantor {

namespace {

// The longest details of any roster, which the details' face must fit whole.
const QString LongestDetails = QStringLiteral("侍45/二刀手槍/与力");
// The widest a time left reads.
const QString WidestTimeLeft = QStringLiteral("時間経過");

// Posts answer the left, right and middle buttons only.
std::optional<PostStep> stepOfButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return PostStep::Forward;
    case Qt::RightButton:
        return PostStep::Back;
    case Qt::MiddleButton:
        return PostStep::ForwardWithoutPoints;
    default:
        return std::nullopt;
    }
}

} // namespace

PostWidget::PostWidget(int slot, BoardScaler &scaler, QWidget *parent)
    : QGroupBox(parent)
    , m_slot(slot)
    , m_scaler(scaler)
    , m_plainFace(gothicFont(layout::PlainFontSize))
    , m_nameFace(gothicFont(layout::NameFontSize, true))
    , m_detailsFace(narrowedToFit(gothicFont(layout::DetailsFontSize), LongestDetails, layout::MainDetails.width()))
    , m_timeLeftFace(narrowedToFit(m_plainFace, WidestTimeLeft, layout::TimeLeftCaption.width() - 2))
{
    setObjectName(QStringLiteral("post%1").arg(slot));
    installPostAccessible();
    setAutoFillBackground(true);

    // The time box sits in a holder of its own: Orca takes a change of text in
    // a direct child of the focused post for the focus moving there, and would
    // then follow the box, not the post, whenever a countdown starts.
    // What is handed the holder's focus (a box greyed out under the keys hands
    // it to what holds it) is the post's.
    auto *timeHolder = new QWidget(this);
    timeHolder->setObjectName(QStringLiteral("timeHolder"));
    timeHolder->setFocusProxy(this);
    // The box takes the holder's font, which the scaler scales with the board.
    timeHolder->setFont(gothicFont(layout::TimeFontSize));
    scaler.place(timeHolder, layout::TimeBox);
    m_timeBox = new BoardTextBox(timeHolder);
    m_timeBox->setGeometry(QRect(QPoint(0, 0), layout::TimeBox.size()));
    m_timeBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored); // the holder's size exactly
    auto *fill = new QVBoxLayout(timeHolder);
    fill->setContentsMargins(QMargins());
    fill->addWidget(m_timeBox);
    m_timeBox->setObjectName(QStringLiteral("timeBox"));
    m_timeBox->setAccessibleName(QStringLiteral("配置予定時刻"));
    m_timeBox->setAlignment(Qt::AlignCenter);
    // A greyed-out time box would hand its presses to the post, which steps.
    m_timeBox->setAttribute(Qt::WA_NoMousePropagation);
    // Only the player's click puts the keyboard into a post's time: neither Tab
    // nor a focus Qt moves on lands there, text selected for the next stray key.
    m_timeBox->setFocusPolicy(Qt::ClickFocus);
    m_timeBox->setEnabled(false);
    connect(m_timeBox, &BoardTextBox::edited, this, [this](const QString &text) { emit timeEdited(m_slot, text); });
    m_timeBox->installEventFilter(this);
    // The keyboard comes to a post from Tab and the arrow keys only (the window
    // makes one post the board's stop in the Tab chain): a post played with the
    // mouse would keep the keys, and a stray Space would step it again.
    setFocusPolicy(Qt::NoFocus);
}

void PostWidget::display(const PostView &view)
{
    if (title() != view.caption)
        setTitle(view.caption);
    setEnabled(view.shown);
    setVisible(view.shown);
    if (view.colour != m_view.colour) {
        // One palette for the post: its words take the text colour that reads on its colour.
        QPalette colours = palette();
        colours.setColor(QPalette::Window, view.colour);
        colours.setColor(QPalette::WindowText, readableTextColour(view.colour));
        setPalette(colours);
    }
    if (toolTip() != view.countdown)
        setToolTip(view.countdown);
    if (accessibleName() != view.accessibleName)
        setAccessibleName(view.accessibleName);
    if (accessibleDescription() != view.accessibleDescription)
        setAccessibleDescription(view.accessibleDescription);
    changeParts([&] { m_view = view; });
    tell(view);
    m_timeBox->display(view.time);
}

// Heard as it is seen: the player at this post hears every change of it; a
// typed time the board could not read is told wherever the player is, with
// the post's place.
void PostWidget::tell(const PostView &view)
{
    const bool firstShown = m_spokenChange.isEmpty();
    const bool changed = view.spokenChange != m_spokenChange;
    m_spokenChange = view.spokenChange;
    if (firstShown || !changed)
        return;
    if (hasFocus())
        emit told(view.spokenChange);
    else if (view.time.cue == TextCue::Unreadable && m_timeBox->cue() != TextCue::Unreadable)
        emit told(view.accessibleName % u"、" % view.accessibleDescription);
}

void PostWidget::setFactions(const FactionChoice &choice)
{
    if (choice == m_choice)
        return;
    m_choice = choice;
    update();
}

void PostWidget::setDisplayMode(DisplayMode mode)
{
    if (mode == m_mode)
        return;
    changeParts([&] { m_mode = mode; });
}

std::array<PostWidget::PaintedPart, PostWidget::PartCount> PostWidget::paintedParts() const
{
    const DisplayVisibility shown = displayModeVisibility(m_mode);
    const General &main = m_view.generals.main;
    const General &vice = m_view.generals.vice;
    const auto part = [this](Part part, QRect designed, const QFont &face, qreal points, const QString &text, bool shown) {
        return PaintedPart{part, m_scaler.scaled(designed), m_scaler.scaledFont(face, points), text, shown};
    };
    using namespace layout;
    return {
        part(Part::StatusWord, StatusCaption, m_plainFace, PlainFontSize, m_view.statusWord, shown.statusCaption),
        part(Part::ViceDetails, ViceDetails, m_detailsFace, DetailsFontSize, vice.details, shown.viceDetails),
        part(Part::MainName, MainName, m_nameFace, NameFontSize, main.name, shown.mainName),
        part(Part::DetailsMainName, MainName, m_nameFace, NameFontSize, main.name, shown.detailsMainName),
        part(Part::MainDetails, MainDetails, m_detailsFace, DetailsFontSize, main.details, shown.mainDetails),
        part(Part::ViceName, ViceName, m_nameFace, NameFontSize, vice.name, shown.viceName),
        part(Part::DetailsViceName, DetailsViceName, m_nameFace, NameFontSize, vice.name, shown.detailsViceName),
        part(Part::Tag, TagCaption, m_plainFace, PlainFontSize, m_view.tag, shown.tagCaption),
        PaintedPart{Part::Picture, m_scaler.scaled(TagPicture), QFont(), QString(), shown.tagPicture},
        part(Part::TimeLeft, TimeLeftCaption, m_timeLeftFace, PlainFontSize, m_view.timeLeft, !m_view.timeLeft.isEmpty()),
    };
}

// Painted again, and a reader told of each part whose words or whose showing
// changed, as it was told of the labels they once were.
void PostWidget::changeParts(const std::function<void()> &change)
{
    update();
    if (!QAccessible::isActive()) { // nobody to tell: the parts are not laid out twice
        change();
        return;
    }
    const auto before = paintedParts();
    change();
    const auto after = paintedParts();
    for (int i = 0; i < PartCount; ++i) {
        if (after[i].text != before[i].text)
            tellPartChanged(this, i, QAccessible::NameChanged);
        if (after[i].shown != before[i].shown)
            tellPartChanged(this, i, after[i].shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    }
}

void PostWidget::mousePressEvent(QMouseEvent *event)
{
    // A click on the board takes the keyboard to the board, where no key acts;
    // Qt leaves it with a post that had it.
    if (hasFocus())
        parentWidget()->setFocus(Qt::MouseFocusReason);
    if (const std::optional<PostStep> step = stepOfButton(event->button()))
        emit stepped(m_slot, *step);
}

void PostWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!stepOfButton(event->button()))
        return;
    // The second step of a double click on the status word always steps forward.
    const PaintedPart status = paintedParts()[int(Part::StatusWord)];
    const bool onStatus = status.shown && status.rect.contains(event->position().toPoint());
    emit doubleClicked(m_slot, onStatus);
}

bool PostWidget::event(QEvent *event)
{
    // A frame keeps Space for a check box in its title, which a post has none
    // of: its keys are the post's.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return QWidget::event(event);
    return QGroupBox::event(event);
}

void PostWidget::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const auto step = [&](PostStep step) { emit stepped(m_slot, step); };
    switch (event->key()) {
    case Qt::Key_Left:
        emit focusMoved(m_slot, -1, 0);
        return;
    case Qt::Key_Right:
        emit focusMoved(m_slot, 1, 0);
        return;
    case Qt::Key_Up:
        emit focusMoved(m_slot, 0, -1);
        return;
    case Qt::Key_Down:
        emit focusMoved(m_slot, 0, 1);
        return;
    case Qt::Key_Space:
        if (modifiers == Qt::NoModifier)
            return step(PostStep::Forward);
        if (modifiers == Qt::ShiftModifier)
            return step(PostStep::Back);
        if (modifiers == Qt::ControlModifier)
            return step(PostStep::ForwardWithoutPoints);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers == Qt::NoModifier)
            return step(PostStep::Forward);
        break;
    case Qt::Key_Backspace:
        if (modifiers == Qt::NoModifier)
            return step(PostStep::Back);
        break;
    case Qt::Key_F2:
        return editTime(nullptr);
    default:
        if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9 && modifiers == Qt::NoModifier)
            return editTime(event);
        break;
    }
    QGroupBox::keyPressEvent(event);
}

// Into the time box, its text selected so that the first key replaces it; a
// post that awaits no general has no time to edit.
void PostWidget::editTime(QKeyEvent *firstKey)
{
    if (!m_timeBox->isEnabled())
        return;
    m_timeBox->setFocus(Qt::OtherFocusReason);
    m_timeBox->selectAll();
    if (firstKey) {
        QKeyEvent typed(QEvent::KeyPress, firstKey->key(), firstKey->modifiers(), firstKey->text());
        QCoreApplication::sendEvent(m_timeBox, &typed);
    }
}

bool PostWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Enter or Escape in the time box hands the keyboard back to the post.
    if (watched == m_timeBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void PostWidget::focusInEvent(QFocusEvent *event)
{
    update();
    emit focused(m_slot);
    QGroupBox::focusInEvent(event);
}

void PostWidget::focusOutEvent(QFocusEvent *event)
{
    update();
    QGroupBox::focusOutEvent(event);
}

void PostWidget::paintEvent(QPaintEvent *)
{
    // The frame as a frame draws it, but for the style's own focus mark on the
    // title: a post shows the keyboard's focus with its frame below, which only
    // the keys bring to a post.
    QStyleOptionGroupBox frame;
    initStyleOption(&frame);
    frame.state &= ~QStyle::State_HasFocus;

    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_GroupBox, frame);
    paintMarks(painter, frame);
    for (const PaintedPart &part : paintedParts())
        if (part.shown)
            paintPart(painter, part);
}

void PostWidget::paintMarks(QPainter &painter, const QStyleOptionGroupBox &frame)
{
    const bool focusFrame = hasFocus();
    if (!m_view.marked && !focusFrame)
        return;
    // Drawn in the post's text colour, which stands out from its background,
    // and around the post's name, which stays whole.
    painter.save();
    const QColor ink = palette().color(QPalette::WindowText);
    const QRect title = style()->subControlRect(QStyle::CC_GroupBox, &frame, QStyle::SC_GroupBoxLabel, this);
    painter.setClipRegion(QRegion(rect()).subtracted(title.adjusted(-2, 0, 2, 0)));
    if (m_view.marked) {
        // A post the clock has just switched, or whose typed time was just read.
        painter.setPen(QPen(ink, 3));
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
    if (focusFrame) {
        painter.setPen(QPen(ink, 1, Qt::DashLine));
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
    painter.restore();
}

void PostWidget::paintPart(QPainter &painter, const PaintedPart &part)
{
    if (part.part == Part::Picture) {
        const QPixmap picture = tagPicture(m_view.tagPicture, m_choice, part.rect.width(), devicePixelRatioF());
        painter.save();
        painter.setClipRect(part.rect);
        style()->drawItemPixmap(&painter, part.rect, Qt::AlignLeft | Qt::AlignVCenter, picture);
        painter.restore();
        return;
    }
    painter.setFont(part.font);
    if (part.part == Part::TimeLeft) {
        // In the post's colours while the general is still some way off; once
        // the warning has come, or the due time itself, the colours turn over:
        // a solid block the eye finds at a glance, whose words say the same.
        // It lies over the frame's edge, as the name does.
        const bool urgent = m_view.due == DueCue::ComingDue || m_view.due == DueCue::Due;
        const QColor ink = readableTextColour(m_view.colour);
        painter.fillRect(part.rect, urgent ? ink : m_view.colour);
        painter.setPen(urgent ? m_view.colour : ink);
        painter.drawText(part.rect, Qt::AlignCenter, part.text);
        return;
    }
    style()->drawItemText(&painter, part.rect, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), part.text,
                          QPalette::WindowText);
}

} // namespace vantor
