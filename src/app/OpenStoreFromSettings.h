#pragma once

#include <QString>

class TDataListeModul;
class TProperties;

struct StoreOpenResult
{
    bool opened = false;
    // What was opened (without the password), or why it failed.
    QString text;
};

// Opens the application store (dbSirket) named by the connection values of
// Ayarlar.ini.
// Never throws: a missing or broken settings file and a store that does not
// open give opened == false and the reason.
StoreOpenResult openStoreFromSettings(const TProperties &properties, TDataListeModul &dataModule,
                                      const QString &applicationName);
