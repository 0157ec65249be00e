#include "app/announcer.h"

#include <QAccessibleWidget>

namespace vantor {

namespace {

const QString MessageName = QStringLiteral("announcement");

// Readers speak a notification the moment it is shown, whatever has the focus,
// and one inside a status bar by its text alone, without naming its kind. An
// accessible's change of name would do on other platforms, but Qt's AT-SPI
// bridge sends it without the new name, which Orca then drops. Nothing of it
// is drawn, so a reader's review of the screen passes it by.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget *announcer)
        : QAccessibleWidget(announcer, QAccessible::StatusBar)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface *announcerAccessible(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("vantor::Announcer"))
        return new AnnouncerAccessible(widget);
    if (className == QLatin1String("QWidget") && object->objectName() == MessageName
        && qobject_cast<Announcer *>(object->parent()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
    , m_message(new QWidget(this))
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(announcerAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setObjectName(QStringLiteral("announcer"));
    setAccessibleName(QStringLiteral("読み上げ"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
    m_message->setObjectName(MessageName);
    m_message->resize(0, 0);
    m_message->hide();
}

void Announcer::announce(const QString &message)
{
    if (message.isEmpty())
        return;
    m_message->setAccessibleName(message);
    // Shown afresh for every message, the same words twice included: the
    // showing is what a reader speaks.
    m_message->hide();
    m_message->show();
}

QString Announcer::lastMessage() const
{
    return m_message->accessibleName();
}

} // namespace vantor
