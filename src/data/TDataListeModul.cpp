/*
 * Each method forwards to dbSirket; BannerConnection copies its current settings and changes only
 * the application name.
 */
#include "data/TDataListeModul.h"

void TDataListeModul::connectSirket(const ConnectionSettings &settings)
{
    dbSirket.open(settings, true);
}

ConnectionSettings TDataListeModul::BannerConnection() const
{
    ConnectionSettings s = dbSirket.settings();
    s.applicationName = QStringLiteral("banner");
    return s;
}

bool TDataListeModul::BaglantiKontrol()
{
    return dbSirket.reopen();
}
