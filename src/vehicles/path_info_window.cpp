/*
 * Shows the program and data folders read-only and lets the user pick single-user or multi-user
 * operation. chooseMultiUser fills the public dataPath and programPath, preselects a radio button
 * and runs the dialog modally through the prompts. It returns whether Multiuser is checked,
 * however the dialog was closed. showEvent copies the paths into the boxes on each show, and OK
 * writes the data box back into dataPath before accepting.
 */
#include "vehicles/path_info_window.h"

#include "common/gradient_widget.h"

#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Used for the folder buttons' tooltip and accessible name, and passed to the folder chooser.
const QString kFolderHint = QStringLiteral("Neues Datenverzeichnis auswählen");
constexpr int kHelpTopic = 70;
const QColor kCreamTop(255, 253, 232);
const QColor kCreamBottom(240, 232, 200);

} // namespace

PathInfoWindow::PathInfoWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("TFormSettings"));
    setWindowTitle(QStringLiteral("Pfadinfo"));
    setFont(QFont(QStringLiteral("Tahoma")));

    // All content sits on a gradient area between the two cream colours; the outer layout has no
    // margins, so the gradient fills the dialog.
    auto* area = new GradientWidget(kCreamTop, kCreamBottom);
    auto* form = new QFormLayout(area);
    // addFolderRow assigns the created line edits to m_programBox and m_dataBox through its
    // reference parameter.
    addFolderRow(form, QStringLiteral("Programmverzeichnis"), m_programBox,
                 QStringLiteral("EditProgrammverzeichnis"),
                 QStringLiteral("ButtonProgrammverzeichnis"));
    addFolderRow(form, QStringLiteral("Datenverzeichnis"), m_dataBox,
                 QStringLiteral("EditDatenverzeichnis"), QStringLiteral("ButtonDatenverzeichnis"));

    auto* usage = new QGroupBox(QStringLiteral("Programmnutzung"));
    usage->setObjectName(QStringLiteral("RadioGroupProgrammnutzung"));
    m_single = new QRadioButton(QStringLiteral("Einzelplatz"));
    m_single->setObjectName(QStringLiteral("RadioEinzelplatz"));
    m_multi = new QRadioButton(QStringLiteral("Multiuser"));
    m_multi->setObjectName(QStringLiteral("RadioMultiuser"));
    // Single-user stays selected until setChoice runs.
    m_single->setChecked(true);
    auto* usageRow = new QHBoxLayout(usage);
    usageRow->addWidget(m_single);
    usageRow->addWidget(m_multi);
    usageRow->addStretch();
    form->addRow(usage);

    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setToolTip(QStringLiteral("Speichern"));
    // As the default button, OK is pressed by Return anywhere in the dialog.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { okClick(); });
    form->addRow(ok);
    form->setAlignment(ok, Qt::AlignHCenter);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    setMinimumWidth(460);
}

void PathInfoWindow::addFolderRow(QFormLayout* form, const QString& caption, QLineEdit*& edit,
                                  const QString& editName, const QString& buttonName)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    edit = new QLineEdit;
    edit->setObjectName(editName);
    // The boxes are read-only, and the folder button does not change them either.
    edit->setReadOnly(true);
    edit->setAccessibleName(caption);
    auto* label = new QLabel(caption);
    label->setBuddy(edit);
    auto* button = new QToolButton;
    button->setObjectName(buttonName);
    button->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    button->setToolTip(kFolderHint);
    button->setAccessibleName(kFolderHint);
    connect(button, &QToolButton::clicked, this, [this] { chooseFolder(); });
    layout->addWidget(edit);
    layout->addWidget(button);
    form->addRow(label, row);
}

// Any value other than 1 selects single-user; choice maps the buttons back to 1 or 0.
void PathInfoWindow::setChoice(int choice)
{
    (choice == 1 ? m_multi : m_single)->setChecked(true);
}

int PathInfoWindow::choice() const
{
    return m_multi->isChecked() ? 1 : 0;
}

bool PathInfoWindow::chooseMultiUser(const QString& dataDir, const QString& progDir, bool multiUser)
{
    dataPath = dataDir;
    programPath = progDir;
    setChoice(multiUser ? 1 : 0);
    // execModal returns once the dialog closes; the answer is read from the radio buttons whether
    // OK or Escape closed it.
    m_context.prompts.execModal(*this);
    return choice() == 1;
}

void PathInfoWindow::showEvent(QShowEvent* event)
{
    m_programBox->setText(programPath);
    m_dataBox->setText(dataPath);
    QDialog::showEvent(event);
    // The dialog is centred on its own screen after the base show has run.
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
}

void PathInfoWindow::keyPressEvent(QKeyEvent* event)
{
    // F1 is handled here before the base class sees the key.
    if (event->key() == Qt::Key_F1) {
        m_context.prompts.showHelp(this, kHelpTopic);
        return;
    }
    QDialog::keyPressEvent(event);
}

// The data folder is fixed for the program's run; the folder chosen here is
// deliberately not taken over anywhere.
void PathInfoWindow::chooseFolder()
{
    // The chooser starts in dataPath only when that folder exists; otherwise it gets an empty
    // start.
    const QString start = QDir(dataPath).exists() ? dataPath : QString();
    m_context.prompts.chooseFolder(this, kFolderHint, start);
}

void PathInfoWindow::okClick()
{
    // The box was filled from dataPath in showEvent and cannot be edited, so this stores the value
    // shown.
    dataPath = m_dataBox->text();
    accept();
}
