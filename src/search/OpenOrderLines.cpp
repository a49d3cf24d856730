/*
 * SQL fragments over an order line aliased l, which other statements put into their WHERE and
 * select lists.
 */
#include "search/OpenOrderLines.h"

namespace OpenOrderLines {

QString condition()
{
    return QStringLiteral(
        "l.STHAR_HTUR = 'H' AND COALESCE(l.C_YEDEK6, '') <> 'P' AND ("
        "((l.STHAR_GCMIK > l.FIRMA_DOVTUT OR l.STHAR_MALFISK <> l.FIRMA_DOVMAL) AND l.L_YEDEK9 <> -1) OR "
        "((l.STHAR_GCMIK2 <> l.FIRMA_DOVTUT OR l.KKMALF <> l.FIRMA_DOVMAL) AND l.L_YEDEK9 = -1))");
}

QString quantity()
{
    // Example: STHAR_GCMIK 10 and FIRMA_DOVTUT 4, with L_YEDEK9 not -1, give 6.
    return QStringLiteral(
        "CASE WHEN l.L_YEDEK9 = -1 THEN l.STHAR_GCMIK2 - l.FIRMA_DOVTUT ELSE l.STHAR_GCMIK - l.FIRMA_DOVTUT END");
}

} // namespace OpenOrderLines
