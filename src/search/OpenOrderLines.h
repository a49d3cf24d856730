#pragma once

#include <QString>

// What makes an ERP order line (TBLSIPATRA, alias "l") open, and what is
// still to come on it: the stock hints, the customer's order balances and the
// salesman's lists all read the lines through these two texts, so they can
// never disagree about an open line.
namespace OpenOrderLines {

// Not closed (STHAR_HTUR 'H'), not a 'P' line, and not yet delivered in full
// (by the second quantity when L_YEDEK9 is -1).
QString condition();

// The quantity still to come on an open line.
QString quantity();

} // namespace OpenOrderLines
