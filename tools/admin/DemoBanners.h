#pragma once

#include <QMap>
#include <QString>

class Database;

// The advertising of the demo: JPEG pictures for the left and right banners
// and the footer (most valid now, one of each area expired yesterday, one
// starting tomorrow; searches for a text or a brand and web addresses), and
// the texts of the scrolling line for everybody, for customers and for
// salesmen.  Adds the row counts of TB_BANNER, TB_FOOTER and TB_YURUYENYAZI
// to `counts`.
void loadDemoBanners(Database &db, quint64 seed, QMap<QString, qint64> &counts);
