/*
 * Declares the printing test classes; QTest runs each private slot as a test function, and a slot
 * ending in _data fills the rows for the slot of the same name without that suffix.
 */
#pragma once
// The test classes of the printing folder, run together by printing_tests.cpp.

#include <QObject>

// Layout of record sheets checked against hand-worked pixel positions on the even test page.
class RecordSheetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columnBorders_data();
    void columnBorders();
    void headingsStartLeftOfTheMiddleByTheMeasureText();
    void rowsFlowOntoFurtherPages_data();
    void rowsFlowOntoFurtherPages();
    void pageLineEndsAtTheRightMargin();
    void titlePlacement_data();
    void titlePlacement();
    void closingRuleOffset_data();
    void closingRuleOffset();
    void tyreSheetSeparatesSummerFromWinter();
    void longPlateIsClippedAtItsCell();
    void vehicleSheetRows();
};

// Layout of list tables, with column boundaries taken from the on-screen widths.
class ListPrintTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columnBoundariesFollowScreenWidths_data();
    void columnBoundariesFollowScreenWidths();
    void pagesAndVerticalLines_data();
    void pagesAndVerticalLines();
    void emptyTablePrintsABlankPage();
    void headersAreCentred();
    void bookingAmountsAreRightAligned();
    void missingCellPrintsEmpty();
};

// Whole print jobs, from the scripted print dialog through to real PDF files.
class PrintJobTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printsOneCopyInPortrait();
    void cancelPrintsNothing();
    void failingPrinterIsReported();
    void clippedTextStaysInsideItsCell();
    void sheetsAndListsReachThePdf();
    void bookingListPrintsItsRows();
    void bookingListPrintsTheColumnWidthsShown();
};
