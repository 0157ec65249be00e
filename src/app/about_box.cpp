/*
 * Builds the fixed-size version dialog. Every part is placed at a twip geometry from the designed
 * table: centred labels, a sunken separator, a wrapped disclaimer, a picture and an OK button. The
 * picture is left empty by the constructor. event() fills it on every show and every pixel-density
 * change, at the window's current device pixel ratio.
 */
#include "app/about_box.h"

#include "app/artwork.h"
#include "app/desktop_look.h"
#include "app/program_identity.h"
#include "app/twips.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace vantor {

namespace {

// The box as it was designed, in twips.
namespace designed {
constexpr QSize Box(px(6600), px(2235));
constexpr QRect Title = twipsRect(120, 120, 5085, 240);
constexpr QRect Purpose = twipsRect(120, 360, 5085, 225);
constexpr QRect Makers = twipsRect(120, 600, 5175, 255);
// A sunken line three pixels high, centred on its designed height.
constexpr QRect Separator(QPoint(px(120), px(960) - 1), QPoint(px(5280) - 1, px(960) + 1));
constexpr QRect Disclaimer = twipsRect(120, 1080, 5175, 705);
constexpr QRect Picture = twipsRect(5400, 240, 915, 1320);
constexpr QRect OkButton = twipsRect(4560, 1800, 1905, 345);
} // namespace designed

// The label is parented, so the dialog owns it. It is returned so a caller can change its font, as
// the title does.
QLabel *centred(QWidget *parent, const QString &text, QRect geometry)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    setFont(gothicFont(9));
    // A fixed size keeps every designed rectangle where it was placed.
    setFixedSize(designed::Box);

    QLabel *title = centred(this, QStringLiteral("Vantor  Ver." VANTOR_VERSION), designed::Title);
    title->setFont(gothicFont(9, true));
    centred(this, QStringLiteral("合戦状況記録ツール"), designed::Purpose);
    centred(this, QStringLiteral("Vantor 開発チーム"), designed::Makers);

    auto *separator = new QFrame(this);
    separator->setGeometry(designed::Separator);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    auto *disclaimer = new QLabel(
        QStringLiteral("注意事項...このプログラムの使用によって生じたいかなる問題についても、"
                       "作者は一切の責任を負いません。各自の責任においてご使用ください。"),
        this);
    disclaimer->setGeometry(designed::Disclaimer);
    disclaimer->setWordWrap(true);
    disclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Kept as a member because event() must reach it later to set the picture.
    m_picture = new QLabel(this);
    m_picture->setGeometry(designed::Picture);

    auto *okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setGeometry(designed::OkButton);
    okButton->setDefault(true);
    // OK closes the dialog through accept(); setDefault also lets Enter press it.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

bool AboutBox::event(QEvent *event)
{
    // The picture is rebuilt whenever changesPixelDensity reports an event, so a move to a screen
    // with another ratio redraws it at that ratio.
    if (event->type() == QEvent::Show || changesPixelDensity(event)) {
        const qreal ratio = devicePixelRatioF();
        m_picture->setPixmap(forScreen(aboutPicture(ratio), ratio));
    }
    // Every event, handled or not, still goes on to QDialog.
    return QDialog::event(event);
}

} // namespace vantor
