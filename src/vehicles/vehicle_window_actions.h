#pragma once
// The toolbar buttons and menu entries of the vehicle window, one member each,
// so that the application and the feature openers wire them by type. Each
// action keeps its objectName (given in the comment) for tests and screen readers.

class QAction;

struct VehicleWindowActions {
    // Toolbar
    QAction* firstVehicle = nullptr;    // ToolFirst
    QAction* previousVehicle = nullptr; // ToolBack
    QAction* nextVehicle = nullptr;     // ToolForward
    QAction* lastVehicle = nullptr;     // ToolLast
    QAction* newVehicleTool = nullptr;  // ToolNew
    QAction* saveTool = nullptr;        // ToolSave
    QAction* deleteVehicle = nullptr;   // ToolDelete
    QAction* vehicleListTool = nullptr; // ToolList

    // "Daten"
    QAction* newVehicle = nullptr;     // ActionDatenNeu
    QAction* save = nullptr;           // ActionDatenSpeichern
    QAction* vehicleList = nullptr;    // ActionDatenListe
    QAction* backup = nullptr;         // ActionDatensicherung
    QAction* releaseFiles = nullptr;   // ActionDateienFreigeben
    QAction* printSheet = nullptr;     // ActionDatenDrucken
    QAction* exportVehicles = nullptr; // ActionKfzExport
    QAction* exit = nullptr;           // ActionBeenden

    // "Buchen"
    QAction* newBooking = nullptr;     // ActionBuchenNeu
    QAction* importBookings = nullptr; // ActionBuchenImportieren
    QAction* exportBookings = nullptr; // ActionBuchenExportieren

    // "Auswertung"
    QAction* evaluateCosts = nullptr; // ActionAuswertungKosten
    QAction* charts = nullptr;        // ActionDiagramme
    QAction* totalCosts = nullptr;    // ActionGesamtkosten
    QAction* tyres = nullptr;         // ActionAuswertungReifen
    QAction* logbook = nullptr;       // ActionFahrtenbuch
    QAction* taxCalculator = nullptr; // ActionRechner
    QAction* residualValue = nullptr; // ActionRestwert
    QAction* companyCar = nullptr;    // ActionCompanyCar, "1 %-Regel oder Fahrtenbuch?"

    // "Extras"
    QAction* dueDates = nullptr;       // ActionFaelligkeiten
    QAction* exportDueDates = nullptr; // ActionTermineExportieren
    QAction* links = nullptr;          // ActionVerknuepfungen, "Verknüpfungen..."
    QAction* searchUpdates = nullptr;  // ActionUpdates
    QAction* settings = nullptr;       // ActionEinstellungen

    // "Hilfe"
    QAction* helpContents = nullptr; // ActionHilfeInhalt
    QAction* about = nullptr;        // ActionUeber
};
