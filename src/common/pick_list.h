#pragma once
// A drop-down list, editable or not, that screen readers announce by its
// caption like the text fields. Qt's own accessible combo box takes the entry
// shown as its name on Linux, so a reader says "Diesel, Kombinationsfeld" and
// never what is to be chosen; a pick list is named by its accessible name (or
// the label it is the buddy of) and gives the entry shown as its value.
// Beneath it, in the shape readers know from Qt's combo box, hang the list of
// entries, whose selected entry is always the one shown, and for an editable
// list the text field.

#include <QComboBox>

class PickList : public QComboBox {
    Q_OBJECT
public:
    explicit PickList(QWidget* parent = nullptr);

    void hidePopup() override;

    // Selects the entry shown in the list of entries: a screen reader reads
    // the entry from there. Qt selects it only when the list opens, and an
    // entry highlighted in the open list stays selected when it is closed
    // without choosing. Done on every change of the entry, and by the
    // accessible interface before it hands the list out, for changes made
    // while the list's signals were blocked. The open list is left alone:
    // there the highlighted entry is the selected one.
    void selectShownEntry();
};
