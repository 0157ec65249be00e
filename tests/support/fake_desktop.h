// A desktop for tests: the wall clock is a FakeClock the test moves, sounds and
// calls for attention are counted, confirmations are answered from a queue (OK
// when it is empty), notices stay open until the test closes them, and dialogs
// are handed to a function instead of waiting for a player.
#pragma once

#include "app/window_desktop.h"
#include "support/fake_clock.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>

namespace vantor::testing {

class FakeDesktop : public WindowDesktop, public FakeClock {
public:
    struct Question {
        QString title;
        QString text;
    };
    struct Notice {
        QString title;
        QString text;
        QString details;
        std::function<void()> closed;
    };

    QList<NoticeSoundKind> sounds;
    int attentionCalls = 0;
    QList<Question> asked;
    std::deque<bool> answers; // OK when empty
    QList<Notice> notices;    // every notice shown, open or closed
    int openNotices = 0;
    std::function<void(QDialog &)> dialogs;

    // Closes the oldest notice still open, as its OK button would.
    void closeNotice()
    {
        for (Notice &notice : notices) {
            if (notice.closed) {
                --openNotices;
                std::exchange(notice.closed, {})();
                return;
            }
        }
    }

    QDateTime now() const override { return time; }
    void playNoticeSound(NoticeSoundKind kind) override { sounds.append(kind); }
    void callForAttention() override { ++attentionCalls; }
    bool confirm(const QString &title, const QString &text) override
    {
        asked.append({title, text});
        if (answers.empty())
            return true;
        const bool ok = answers.front();
        answers.pop_front();
        return ok;
    }
    void inform(const QString &title, const QString &text, const QString &details,
                std::function<void()> closed) override
    {
        ++openNotices;
        notices.append({title, text, details, std::move(closed)});
    }
    void runDialog(QDialog &dialog) override
    {
        if (dialogs)
            dialogs(dialog);
    }
};

} // namespace vantor::testing
