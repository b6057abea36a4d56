#pragma once
// The fields of the vehicle window "Fahrzeugdaten" on their gradient: the 19
// fields of one vehicle with their captions. The form refuses ";" in its
// texts, moves on with Enter from field to field and fills one power box from
// the other when the user enters it; what the texts mean is left to the
// window, which hears of every change through the signals.

#include "common/gradient_widget.h"
#include "store/vehicle_record.h"

#include <map>

class Prompts;
class QLineEdit;

class VehicleForm : public GradientWidget {
    Q_OBJECT
public:
    // A power text that is no number is shown through the prompts.
    explicit VehicleForm(Prompts& prompts, QWidget* parent = nullptr);

    // One field by position, as it shows.
    QString fieldText(VehicleField pos) const;
    void setFieldText(VehicleField pos, const QString& text);
    // Puts a record into the fields that differ from it, as if typed there.
    void showRecord(const VehicleRecord& record);
    // The warning colour of "Nächste HU" and "Nächste Wartung bei Km".
    void showInspectionDue(bool due);
    void showServiceDue(bool due);

Q_SIGNALS:
    // A field's text changed, typed or set by the program.
    void fieldChanged(VehicleField pos, const QString& text);
    // The user typed into a text box; the choices and the displacement do not
    // count as a change of the vehicle.
    void edited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFields();
    void connectFields();
    void convertPower(QLineEdit* target, QLineEdit* source, float factor);

    Prompts& m_prompts;
    std::map<VehicleField, QWidget*> m_fields;
    QLineEdit* m_kw = nullptr;
    QLineEdit* m_ps = nullptr;
    QLineEdit* m_nextInspection = nullptr;
    QLineEdit* m_serviceKm = nullptr;
};
