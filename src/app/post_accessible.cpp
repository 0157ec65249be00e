#include "app/post_accessible.h"

#include "app/post_widget.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <array>

namespace vantor {

namespace {

// A painted part: a label, or a picture for the emblem, with no widget of its own.
class PartAccessible : public QAccessibleInterface {
public:
    PartAccessible(PostWidget *post, int part)
        : m_post(post)
        , m_part(part)
    {
    }

    bool isValid() const override { return m_post; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_post ? m_post->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_post); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && m_post ? part().text : QString();
    }

    QRect rect() const override
    {
        if (!m_post)
            return {};
        const QRect inPost = part().rect;
        return QRect(m_post->mapToGlobal(inPost.topLeft()), inPost.size());
    }

    QAccessible::Role role() const override
    {
        return m_part == int(PostWidget::Part::Picture) ? QAccessible::Graphic : QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_post || !m_post->isVisible() || !part().shown;
        return state;
    }

private:
    PostWidget::PaintedPart part() const { return m_post->paintedParts()[m_part]; }

    QPointer<PostWidget> m_post;
    int m_part;
};

// Qt's accessible for a frame offers SetFocus and ignores it; a post's takes it,
// so that an assistive tool can bring the keyboard to a post. Every post offers
// it, though only one is the board's stop in the Tab chain. Its painted parts
// follow its one child, the time box's holder.
class PostAccessible : public QAccessibleWidget {
public:
    explicit PostAccessible(PostWidget *post)
        : QAccessibleWidget(post, QAccessible::Grouping)
    {
        // Held by their ids, as Qt's own accessibles hold their cells: the
        // registry may delete them first when the program ends.
        for (int i = 0; i < PostWidget::PartCount; ++i)
            m_parts[i] = QAccessible::registerAccessibleInterface(new PartAccessible(post, i));
    }

    ~PostAccessible() override
    {
        for (QAccessible::Id part : m_parts)
            QAccessible::deleteAccessibleInterface(part);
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

    int childCount() const override { return QAccessibleWidget::childCount() + PostWidget::PartCount; }

    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        return index - widgets < PostWidget::PartCount ? part(index - widgets) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < PostWidget::PartCount; ++i)
            if (part(i) == child)
                return QAccessibleWidget::childCount() + i;
        return QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface *part(int index) const { return QAccessible::accessibleInterface(m_parts[index]); }

private:
    std::array<QAccessible::Id, PostWidget::PartCount> m_parts{};
};

QAccessibleInterface *postAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("vantor::PostWidget") && object && object->isWidgetType())
        return new PostAccessible(static_cast<PostWidget *>(object));
    return nullptr;
}

} // namespace

void installPostAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(postAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void tellPartChanged(PostWidget *post, int part, QAccessible::Event change)
{
    if (!QAccessible::isActive())
        return;
    auto *accessible = static_cast<PostAccessible *>(QAccessible::queryAccessibleInterface(post));
    QAccessibleInterface *painted = accessible->part(part);
    if (!painted)
        return;
    QAccessibleEvent event(painted, change);
    QAccessible::updateAccessibility(&event);
}

} // namespace vantor
