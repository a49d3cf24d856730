#pragma once

#include "data/RowSet.h"
#include "messaging/BannerEntry.h"

#include <QString>

class Database;

// The procedures of the banners, the footer pictures and the scrolling text.
// An entry of TB_BANNER or TB_FOOTER is valid when its start time is not
// after now and its end is not before today's midnight (the store's clock).
// Valid entries come in display order: SIRA, then INCKEYNO.  Each call runs
// in one read transaction with bound parameters only.
namespace Procedures {

inline constexpr int BannerPageSize = 10;

// The valid banners of a position ("L" or "R"; anything else has none) from
// row ipos on, at most ten: INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK.
RowSet ap_GetBannerTr(Database &db, const QString &konum, int ipos);
// The same for the footer pictures.
RowSet ap_GetFooterTr(Database &db, int ipos);

// The current texts of the scrolling line for a user, in display order:
// yazi, sure.  Customers pass an empty plaKodu and their customer code,
// salesmen and staff their salesman code and an empty cariKod.
RowSet ap_GetYuruyenYazi(Database &db, const QString &plaKodu, const QString &cariKod);

} // namespace Procedures

namespace Banners {

// The number of valid entries of a place.
int validCount(Database &db, BannerPlace place);

// One page of a place through its procedure (ap_GetBannerTr with "L" or "R",
// ap_GetFooterTr), as entries.
BannerEntries page(Database &db, BannerPlace place, int ipos);

// What a loader fetches: the valid entries counted, then page by page, ten
// per call (one page when the count is at most ten, else count / 10 + 1).
BannerEntries loadAll(Database &db, BannerPlace place);

// The position a place has in TB_BANNER ("L", "R"; empty for the footer).
QString konum(BannerPlace place);

} // namespace Banners
