/*
 * Runs the store test classes declared in store_suites.h one after another under one QApplication.
 */
#include "store_suites.h"
#include "test_env.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepareTestApplication();
    return runTestClasses({runSettingsCipherTests, runSettingsFileTests, runSharedLockTests,
                           runFileRefreshTests, runVehicleEnergyTests},
                          argc, argv);
}
