// 陣終了予想時刻: when the battle is expected to end, coloured for the army
// expected to win, with the rule behind the forecast in its tooltip, and beside
// the frame the same in words: how long is left and who wins. Shown only while
// battle results are kept.
#pragma once

#include "battle/board_views.h"

#include <QGroupBox>

class QLabel;

namespace vantor {

// The forecast in words: how long is left, then who wins.
QString forecastInWords(const ForecastView &view, QStringView between);
// All of it as a reader says it, the rule behind it last.
QString forecastSpoken(const ForecastView &view);

class ForecastPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ForecastPanel(QWidget *parent = nullptr);

    void display(const ForecastView &view);
    QLabel *caption() const { return m_caption; }
    // Beside the frame, on the frame's parent.
    QLabel *outlook() const { return m_outlook; }

private:
    QLabel *m_caption;
    QLabel *m_outlook;
};

} // namespace vantor
