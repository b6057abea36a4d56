#pragma once
// The locale numbers and dates are shown, read and stored in.

#include <QLocale>

// The user's locale when its language is German, otherwise German (Germany):
// the program and its files are German, and a system locale of another
// language would write "65.50" into files that expect "65,50".
QLocale programLocale(const QLocale& system = QLocale::system());
