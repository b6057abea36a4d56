#pragma once
// A drop-down list, editable or not, that screen readers announce by its
// caption like the text fields. Qt's own accessible combo box takes the entry
// shown as its name on Linux, so a reader says "Diesel, Kombinationsfeld" and
// never what is to be chosen; a pick list is named by its accessible name (or
// the label it is the buddy of) and gives the entry shown as its value.

#include <QComboBox>

class PickList : public QComboBox {
    Q_OBJECT
public:
    explicit PickList(QWidget* parent = nullptr);
};
