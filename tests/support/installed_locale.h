#pragma once
// The suite runs in the locale its environment names (LANG, LC_ALL). When that
// locale is not generated, the C library silently stays in "C", and a test
// would pass that fails on the users' machines; the tests stop instead.

#include <QString>

// Empty when the environment's locale is installed, otherwise why the tests stop.
QString missingLocaleMessage();

// Prints the message and ends the process with a failure when the locale is missing.
void requireInstalledLocale();
