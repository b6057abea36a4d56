/*
 * Keeps a German system locale with its country, otherwise substitutes German (Germany).
 */
#include "common/program_locale.h"

QLocale programLocale(const QLocale& system)
{
    return system.language() == QLocale::German ? system
                                                : QLocale(QLocale::German, QLocale::Germany);
}
