/*
 * A modal list dialog of booking years. chooseBookingYear sets the directory and file pattern,
 * runs the dialog through Prompts::execModal and returns m_chosenYear. Every showing clears the
 * previous choice and refills the list from findBookingYears, so the list matches the files
 * present when it opens. Öffnen stores the selected year and accepts, Abbrechen rejects, and F1
 * opens the help topic kHelpTopic.
 */
#include "bookings/year_chooser.h"

#include "bookings/booking_years.h"
#include "common/prompts.h"

#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
constexpr int kHelpTopic = 70;
}

YearChooser::YearChooser(Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_prompts(prompts), m_years(new QListWidget(this))
{
    setObjectName(QStringLiteral("TFormJahre"));
    setWindowTitle(QStringLiteral("Jahr"));
    m_years->setObjectName(QStringLiteral("ListBoxJahre"));
    m_years->setAccessibleName(QStringLiteral("Jahr"));

    auto* open = new QPushButton(QStringLiteral("Öffnen"), this);
    open->setObjectName(QStringLiteral("ButtonOpen"));
    open->setToolTip(QStringLiteral("Auswahl übernehmen"));
    open->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    cancel->setToolTip(QStringLiteral("Abbrechen"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_years);
    layout->addLayout(buttons);
    // A fixed frame: the chooser keeps the size its contents ask for.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(open, &QPushButton::clicked, this, [this] { takeSelection(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { m_prompts.showHelp(this, kHelpTopic); });
}

void YearChooser::setSearch(const QString& searchDir, const QString& mask)
{
    m_searchDir = searchDir;
    m_mask = mask;
}

QString YearChooser::chooseBookingYear(const QString& dataDir, const QString& vehicleNumber)
{
    setSearch(dataDir, bookingYearMask(vehicleNumber));
    m_prompts.execModal(*this);
    return m_chosenYear;
}

void YearChooser::showEvent(QShowEvent* event)
{
    // Cleared on every showing, so a cancel after an earlier pick returns an empty year.
    m_chosenYear.clear();
    m_years->clear();
    m_years->addItems(findBookingYears(m_searchDir, m_mask));
    QDialog::showEvent(event);
}

void YearChooser::takeSelection()
{
    // Öffnen with no selected item still accepts, so the caller gets an empty year, as on a
    // cancel.
    if (const QListWidgetItem* item = m_years->currentItem(); item && item->isSelected())
        m_chosenYear = item->text();
    accept();
}
