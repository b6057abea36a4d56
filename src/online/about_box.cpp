/*
 * Builds a frameless dialog of fixed size that shows a logo, a name, a release line and a link
 * text on a gradient background, with an Ok button. The logo and the link both open the home page
 * and close the box through openHomePageAndClose. A left click elsewhere on the box closes it,
 * because the labels keep their mouse presses from reaching the dialog. setVersion fills the
 * release label, and showEvent centres the box over its owner's window each time it opens.
 */
#include "online/about_box.h"

#include "common/gradient_widget.h"
#include "online/link_click.h"
#include "online/picture.h"
#include "online/update_check.h"
#include "online/web_addresses.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 250;
constexpr int kHeight = 253;

// Labels keep their clicks: only a click on the background itself closes the box.
QLabel* boxLabel(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    // Without this a press on a label would propagate to the dialog's mousePressEvent and close
    // the box.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

} // namespace

AboutBox::AboutBox(Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_prompts(prompts)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setFixedSize(kWidth, kHeight);
    buildForm();
}

void AboutBox::buildForm()
{
    auto* background = new GradientWidget(Qt::white, QColor(205, 214, 232), this);
    background->setObjectName(QStringLiteral("AboutBackground"));
    // A thin grey edge sets the borderless box off from the window behind it.
    QPalette edge = palette();
    // The dialog's own window colour shows only in the one-pixel margin left around the gradient,
    // which draws the edge.
    edge.setColor(QPalette::Window, QColor(150, 150, 162));
    setPalette(edge);
    setAutoFillBackground(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->addWidget(background);

    auto* logo = boxLabel(QStringLiteral("Image2"), QString(), background);
    logo->setPixmap(renderPicture(QStringLiteral(":/pictures/logo.svg"), QSize(72, 72)));
    // The tooltip shows the home page's host, the same text as the link label below.
    logo->setToolTip(homePageHost());
    LinkClick::attach(logo, [this] { openHomePageAndClose(); });

    auto* name = boxLabel(QStringLiteral("Label1"), QStringLiteral("Tarvolo"), background);
    QFont nameFont(QStringLiteral("Century Gothic"), 18, QFont::Bold);
    name->setFont(nameFont);
    name->setStyleSheet(QStringLiteral("color: rgb(79, 0, 79);"));

    auto* release = boxLabel(QStringLiteral("LabelRelease"), QStringLiteral("Release"), background);
    m_version = boxLabel(QStringLiteral("LabelVersion"), QString(), background);
    auto* releaseRow = new QHBoxLayout;
    releaseRow->addStretch();
    releaseRow->addWidget(release);
    releaseRow->addWidget(m_version);
    releaseRow->addStretch();

    auto* link = boxLabel(QStringLiteral("Label5"), homePageHost(), background);
    QFont linkFont = link->font();
    linkFont.setUnderline(true);
    link->setFont(linkFont);
    link->setStyleSheet(QStringLiteral("color: blue;"));
    LinkClick::attach(link, [this] { openHomePageAndClose(); });

    auto* ok = new QPushButton(QStringLiteral("Ok"), background);
    ok->setObjectName(QStringLiteral("ButtonClose"));
    ok->setFlat(true);
    ok->setDefault(true);
    ok->setMinimumWidth(80);
    connect(ok, &QPushButton::clicked, this, &AboutBox::accept);

    auto* layout = new QVBoxLayout(background);
    layout->setContentsMargins(16, 18, 16, 14);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addWidget(name, 0, Qt::AlignHCenter);
    layout->addLayout(releaseRow);
    layout->addStretch();
    layout->addWidget(link, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void AboutBox::setVersion(const QString& version)
{
    m_version->setText(version);
}

void AboutBox::showEvent(QShowEvent* event)
{
    setWindowTitle(QStringLiteral("Über..."));
    // Centred on the owner's top-level window at every showing, since that window may have moved;
    // without a parent the box keeps its position.
    if (const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr)
        move(owner->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

void AboutBox::mousePressEvent(QMouseEvent* event)
{
    // Only the left button closes; other buttons go on to QDialog's handling.
    if (event->button() == Qt::LeftButton)
        accept();
    else
        QDialog::mousePressEvent(event);
}

void AboutBox::openHomePageAndClose()
{
    openHomePage(m_prompts);
    // The box closes right after the page has been handed to openHomePage.
    accept();
}
