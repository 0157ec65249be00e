#include "app/forecast_panel.h"

#include "app/background.h"
#include "app/reader_renewal.h"
#include "board/post_display.h"

#include <QLabel>
#include <QStringBuilder>

namespace vantor {

QString forecastInWords(const ForecastView &view, QStringView between)
{
    return view.timeLeft.isEmpty() ? view.outcome : QString(view.timeLeft % between % view.outcome);
}

QString forecastSpoken(const ForecastView &view)
{
    QString spoken = view.caption;
    for (const QString &part : {view.timeLeft, view.outcome, view.message})
        if (!part.isEmpty())
            spoken += QStringLiteral("、") + part;
    return spoken;
}

ForecastPanel::ForecastPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("陣終了予想時刻"), parent)
    , m_caption(new QLabel(QStringLiteral("--:--"), this))
    , m_outlook(new QLabel(parent))
{
    setObjectName(QStringLiteral("forecastPanel"));
    m_caption->setObjectName(QStringLiteral("forecastCaption"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_outlook->setObjectName(QStringLiteral("forecastOutlook"));
    m_outlook->setAlignment(Qt::AlignCenter);
    setBackground(this, QColor(NeutralGrey));
    hide();
    m_outlook->hide();
}

void ForecastPanel::display(const ForecastView &view)
{
    const bool appearing = view.shown && isHidden();
    setVisible(view.shown);
    m_outlook->setVisible(view.shown);
    if (appearing) {
        renewForReaders(this);
        renewForReaders(m_outlook);
    }
    setBackground(this, view.colour);
    m_caption->setText(view.caption);
    // The time alone reads alike for today and tomorrow, and the colour alone
    // tells the winner only to those who know the scheme.
    m_outlook->setText(forecastInWords(view, u"\n"));
    for (QWidget *part : std::initializer_list<QWidget *>{this, m_caption, m_outlook})
        part->setToolTip(view.message);
    // Read by its name, in flat review too, and in full as its description.
    m_caption->setAccessibleName(QStringLiteral("陣終了予想時刻 ") + view.caption);
    m_caption->setAccessibleDescription(forecastSpoken(view));
}

} // namespace vantor
