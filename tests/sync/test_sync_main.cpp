/*
 * Runs every sync test class, the Spritmonitor ones included, one after the other under one
 * QApplication and returns what runTestClasses returns.
 */
#include "test_env.h"
#include "test_suites.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepareTestApplication();
    return runTestClasses({runSyncFilesTests, runSyncFollowerTests, runLinksWindowTests,
                           runSpritmonitorEntriesTests, runSpritmonitorClientTests,
                           runSpritmonitorLinkDialogTests, runSpritmonitorFollowerTests},
                          argc, argv);
}
