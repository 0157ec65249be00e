// Battle results: the two scores and their entry, settling and accrual, and the
// forecast of the end of the battle that reads them.
#include "battle/battle.h"

#include "battle/desktop.h"
#include "clock/clock_helpers.h"
#include "clock/numeric_text.h"
#include "clock/typed_time.h"

#include <limits>

namespace vantor {

void Battle::setBattleResults(bool on)
{
    Batch batch(*this);
    PlayerChange change(*this);
    if (m_board.battleResults == on)
        return;
    m_board.battleResults = on;
    m_board.scoresSettled = on;
    if (on) {
        m_board.scoreAccrualAt = now();
        for (ScoreBox &box : m_board.scores)
            box.typing = false;
        updateForecast();
    }
    touch(Change(Options | Scores | Forecast));
}

void Battle::stepScore(Army army, int points, StepDirection direction)
{
    Batch batch(*this);
    PlayerChange change(*this);
    if (!m_board.battleResults)
        return;
    // The stepped value shows first, even below 0: the press is the player's
    // edit whether or not the floor then brings the box back to what it read.
    if (writeScore(army, steppedScore(m_board.score(army).text, points, direction)))
        scoresEdited();
    clampScores({army});
}

void Battle::award(Army army, int points)
{
    Batch batch(*this);
    PlayerChange change(*this);
    if (!m_board.battleResults)
        return;
    writeScore(army, awardedScore(m_board.score(army).text, points));
    updateForecast();
}

void Battle::editScore(Army army, const QString &text)
{
    Batch batch(*this);
    PlayerChange change(*this, m_scoreSettleWait, int(army));
    const bool changed = writeScore(army, typedBoxText(text));
    m_board.score(army).typing = true;
    if (changed)
        scoresEdited();
    touch(Scores); // the box shows what the board kept, even where that is the text it had
}

bool Battle::writeScore(Army army, const QString &text)
{
    ScoreBox &box = m_board.score(army);
    box.typing = false;
    if (box.text == text)
        return false;
    touch(Scores);
    box.text = text;
    box.unreadable = false;
    return true;
}

void Battle::scoresEdited()
{
    m_board.scoresSettled = false;
    m_scoreSettleWait.start();
    updateForecast();
}

void Battle::settleTypedScores()
{
    Batch batch(*this);
    m_scoreSettleWait.stop();
    endTyping(m_scoreSettleWait);
    if (!m_board.battleResults)
        return;
    m_board.scoresSettled = true;
    for (ScoreBox &box : m_board.scores)
        box.typing = false;
    clampScores({Army::West, Army::East});
    for (ScoreBox &box : m_board.scores)
        box.unreadable = !isPlainNumber(box.text);
    touch(Scores);
    updateForecast();
}

void Battle::clampScores(std::initializer_list<Army> armies, Clamp clamp)
{
    // Text the player is still typing waits for its settle; once 戦果表示 is
    // off the box takes no more keys, and what was typed is clamped like any
    // other text.
    const auto pass = [&](std::optional<QString> (*rule)(const QString &)) {
        for (Army army : armies) {
            const ScoreBox &box = m_board.score(army);
            if (box.typing && m_board.battleResults)
                continue;
            // A clamp is an edit of the box like the player's: it unsettles the
            // scores and restarts their wait before the next box is looked at.
            if (const auto text = rule(box.text); text && writeScore(army, *text))
                scoresEdited();
        }
    };
    pass(&flooredScore);
    if (clamp == Clamp::FloorAndBound)
        pass(&boundedScore);
}

void Battle::accrueScores(const QDateTime &now)
{
    if (!m_board.battleResults || !m_board.scoresSettled)
        return;
    const qint64 minutes = minutesBetween(m_board.scoreAccrualAt, now);
    if (minutes == 0)
        return;
    // A clock set back has earned nothing, as it adds no elapsed time.
    if (minutes > 0) {
        const int gained = int(qMin<qint64>(minutes, std::numeric_limits<int>::max()));
        writeScore(Army::West, accruedScore(m_board.score(Army::West).text, m_board.westRate, gained));
        writeScore(Army::East, accruedScore(m_board.score(Army::East).text, m_board.eastRate, gained));
    }
    // A sum past the bound stands until the next settle or forecast resets it.
    m_board.scoreAccrualAt = now;
}

void Battle::updateForecast()
{
    if (!m_board.battleResults)
        return;
    const QDateTime now = this->now();
    clampScores({Army::West, Army::East});
    touch(Forecast);
    if (!m_board.scoresSettled || !m_board.elapsedValid) {
        m_board.forecast = waitingForecast();
        return;
    }
    EndInputs inputs{numericValue(m_board.score(Army::West).text), numericValue(m_board.score(Army::East).text),
                     double(m_board.westRate), double(m_board.eastRate), m_board.elapsedMinutes,
                     clockMinutes(now.time())};
    m_board.forecast = evaluateEnd(inputs);
    // The end is shown as the local clock will read it: summer time may begin
    // or end before it comes.
    const QDateTime end = now.addSecs(qint64(m_board.forecast.remaining) * SecondsPerMinute);
    const int clockMoves = (end.offsetFromUtc() - now.offsetFromUtc()) / SecondsPerMinute;
    if (!m_board.forecast.met && clockMoves != 0) {
        inputs.now += clockMoves;
        m_board.forecast = evaluateEnd(inputs);
    }
}

} // namespace vantor
