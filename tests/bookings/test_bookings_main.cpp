/*
 * Creates the QApplication that widget tests need, prepares it, and runs the booking test classes
 * in the listed order, returning what runTestClasses returns.
 */
#include "test_env.h"
#include "test_suites.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepareTestApplication();
    return runTestClasses({runBookingFileTests, runBookingValuesTests, runBookingSaveTests,
                           runFillUpTests, runBookingYearsTests, runBookingListWindowTests,
                           runBookingWindowTests, runBookingWindowEnergyTests,
                           runBookingWindowYearsTests, runBookingOpenerTests},
                          argc, argv);
}
