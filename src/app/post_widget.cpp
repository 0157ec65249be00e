#include "app/post_widget.h"

#include "app/board_layout.h"
#include "app/board_scaler.h"
#include "app/board_text_box.h"
#include "app/desktop_look.h"
#include "app/tag_pictures.h"
#include "board/text_contrast.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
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

// Qt's accessible for a frame offers SetFocus and ignores it; a post's takes it,
// so that an assistive tool can bring the keyboard to a post. Every post offers
// it, though only one is the board's stop in the Tab chain.
class PostAccessible : public QAccessibleWidget {
public:
    explicit PostAccessible(QWidget *post)
        : QAccessibleWidget(post, QAccessible::Grouping)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = widget()->isEnabled();
        return state;
    }

    QStringList actionNames() const override
    {
        return widget()->isEnabled() ? QStringList{setFocusAction()} : QStringList();
    }
};

QAccessibleInterface *postAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("vantor::PostWidget") && object && object->isWidgetType())
        return new PostAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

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
{
    setObjectName(QStringLiteral("post%1").arg(slot));
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(postAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setAutoFillBackground(true);
    // Parts made later are drawn over earlier ones: the status word and the
    // vice general's details lie under the tag, and the emblem over everything.
    const QFont plain = gothicFont(layout::PlainFontSize);
    const QFont name = gothicFont(layout::NameFontSize, true);
    const QFont details = narrowedToFit(gothicFont(layout::DetailsFontSize), LongestDetails, layout::MainDetails.width());
    m_statusCaption = caption(scaler, QStringLiteral("statusCaption"), layout::StatusCaption, plain);
    m_viceDetails = caption(scaler, QStringLiteral("viceDetails"), layout::ViceDetails, details);
    m_mainName = caption(scaler, QStringLiteral("mainName"), layout::MainName, name);
    m_detailsMainName = caption(scaler, QStringLiteral("detailsMainName"), layout::MainName, name);
    m_mainDetails = caption(scaler, QStringLiteral("mainDetails"), layout::MainDetails, details);
    m_viceName = caption(scaler, QStringLiteral("viceName"), layout::ViceName, name);
    m_detailsViceName = caption(scaler, QStringLiteral("detailsViceName"), layout::DetailsViceName, name);
    m_tagCaption = caption(scaler, QStringLiteral("tagCaption"), layout::TagCaption, plain);
    m_tagPicture = new TagPictureLabel(this);
    placePart(scaler, m_tagPicture, QStringLiteral("tagPicture"), layout::TagPicture);
    m_timeLeft = caption(scaler, QStringLiteral("timeLeftCaption"), layout::TimeLeftCaption,
                         narrowedToFit(plain, WidestTimeLeft, layout::TimeLeftCaption.width() - 2));
    m_timeLeft->setAlignment(Qt::AlignCenter);
    m_timeLeft->setAutoFillBackground(true); // over the frame's edge, as the name is
    m_timeLeft->hide();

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
    setDisplayMode(DisplayMode::NamesAndStatus);
}

QLabel *PostWidget::caption(BoardScaler &scaler, const QString &name, QRect designed, const QFont &font)
{
    auto *label = new QLabel(this);
    label->setFont(font);
    placePart(scaler, label, name, designed);
    return label;
}

void PostWidget::placePart(BoardScaler &scaler, QLabel *part, const QString &name, QRect designed)
{
    part->setObjectName(name);
    // Every part of a post is the post to the mouse and shows its tooltip.
    part->setAttribute(Qt::WA_TransparentForMouseEvents);
    scaler.place(part, designed);
}

void PostWidget::display(const PostView &view)
{
    if (title() != view.caption)
        setTitle(view.caption);
    setEnabled(view.shown);
    setVisible(view.shown);
    if (view.colour != m_colour) {
        m_colour = view.colour;
        // One palette for the post: its parts show its colour and take its text colour.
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
    m_mainName->setText(view.generals.main.name);
    m_detailsMainName->setText(view.generals.main.name);
    m_viceName->setText(view.generals.vice.name);
    m_detailsViceName->setText(view.generals.vice.name);
    m_mainDetails->setText(view.generals.main.details);
    m_viceDetails->setText(view.generals.vice.details);
    m_statusCaption->setText(view.statusWord);
    m_tagCaption->setText(view.tag);
    m_tagPicture->showEntry(view.tagPicture);
    tell(view);
    m_timeBox->display(view.time);
    showTimeLeft(view);
    if (view.marked != m_marked) {
        m_marked = view.marked;
        update();
    }
}

// In the post's colours while the general is still some way off; once the
// warning has come, or the due time itself, the colours turn over: a solid
// block the eye finds at a glance, whose words say the same.
void PostWidget::showTimeLeft(const PostView &view)
{
    m_timeLeft->setText(view.timeLeft);
    m_timeLeft->setVisible(!view.timeLeft.isEmpty());
    const bool urgent = view.due == DueCue::ComingDue || view.due == DueCue::Due;
    const QColor ink = readableTextColour(view.colour);
    QPalette colours = m_timeLeft->palette();
    colours.setColor(QPalette::Window, urgent ? ink : view.colour);
    colours.setColor(QPalette::WindowText, urgent ? view.colour : ink);
    if (colours != m_timeLeft->palette())
        m_timeLeft->setPalette(colours);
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
    m_tagPicture->setChoice(choice);
}

void PostWidget::setDisplayMode(DisplayMode mode)
{
    const DisplayVisibility shown = displayModeVisibility(mode);
    m_mainName->setVisible(shown.mainName);
    m_viceName->setVisible(shown.viceName);
    m_statusCaption->setVisible(shown.statusCaption);
    m_tagCaption->setVisible(shown.tagCaption);
    m_tagPicture->setVisible(shown.tagPicture);
    m_detailsMainName->setVisible(shown.detailsMainName);
    m_mainDetails->setVisible(shown.mainDetails);
    m_detailsViceName->setVisible(shown.detailsViceName);
    m_viceDetails->setVisible(shown.viceDetails);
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
    const bool onStatus = m_statusCaption->isVisible()
                          && m_statusCaption->geometry().contains(event->position().toPoint());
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
    QStylePainter(this).drawComplexControl(QStyle::CC_GroupBox, frame);

    const bool focusFrame = hasFocus();
    if (!m_marked && !focusFrame)
        return;
    // Drawn in the post's text colour, which stands out from its background,
    // and around the post's name, which stays whole.
    QPainter painter(this);
    const QColor ink = palette().color(QPalette::WindowText);
    const QRect title = style()->subControlRect(QStyle::CC_GroupBox, &frame, QStyle::SC_GroupBoxLabel, this);
    painter.setClipRegion(QRegion(rect()).subtracted(title.adjusted(-2, 0, 2, 0)));
    if (m_marked) {
        // A post the clock has just switched, or whose typed time was just read.
        painter.setPen(QPen(ink, 3));
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
    if (focusFrame) {
        painter.setPen(QPen(ink, 1, Qt::DashLine));
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

} // namespace vantor
