/*
 * Runs the Spritmonitor entries, client and link-dialog test classes one after the other under one
 * QApplication.
 */
#include "test_env.h"
#include "test_spritmonitor_suites.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepareTestApplication();
    return runTestClasses(
        {runSpritmonitorEntriesTests, runSpritmonitorClientTests, runSpritmonitorLinkDialogTests},
        argc, argv);
}
