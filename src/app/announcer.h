// What the board says aloud without moving the keyboard: a step of the post
// under the keys, a typed time the board could not read, the report put on the
// clipboard, the display switched. A reader hears each message once, at once,
// wherever its attention is; nothing is drawn.
#pragma once

#include <QWidget>

namespace vantor {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent = nullptr);

    void announce(const QString &message);
    // The last message, which a reader's status-bar command reads again.
    QString lastMessage() const;

private:
    QWidget *m_message;
};

} // namespace vantor
