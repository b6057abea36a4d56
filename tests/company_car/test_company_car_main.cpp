/*
 * Runs the four company-car test classes in turn inside one QApplication, after preparing it for
 * tests.
 */
#include "company_car_suites.h"
#include "test_env.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepareTestApplication();
    return runTestClasses({runLogbookSettingsTests, runCompanyCarPriceTests, runCompanyCarYearTests,
                           runCompanyCarWindowTests},
                          argc, argv);
}
