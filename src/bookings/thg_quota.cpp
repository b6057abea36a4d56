/*
 * Builds and recognises the yearly THG quota booking: its comment text, whether an energy list
 * earns it (exactly the one energy electricity), and whether a category and comment pair is that
 * booking.
 */
#include "bookings/thg_quota.h"

#include "bookings/booking_file.h"

QString thgQuotaComment(int year)
{
    return QStringLiteral("THG-Quote %1").arg(year);
}

bool earnsThgQuota(const QList<EnergyKind>& energies)
{
    return energies == QList<EnergyKind>{EnergyKind::Electricity};
}

bool isThgQuotaBooking(QStringView category, QStringView comment, int year)
{
    return category.trimmed() == kOtherCategory &&
           comment.trimmed().compare(thgQuotaComment(year), Qt::CaseInsensitive) == 0;
}
