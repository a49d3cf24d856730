#pragma once

#include "data/ConnectionSettings.h"
#include "data/Database.h"

// Owner of the program's two connections: the application store (dbSirket)
// and the ERP company store (dbNetsis).  Both stay closed until someone opens
// them with settings; nothing else in the program holds a connection.
class TDataListeModul
{
public:
    TDataListeModul() = default;
    TDataListeModul(const TDataListeModul &) = delete;
    TDataListeModul &operator=(const TDataListeModul &) = delete;

    Database dbSirket;
    Database dbNetsis;

    // Opens dbSirket with the given settings (the sign-in sets the session tag
    // as the program name).  Throws DbError.
    void connectSirket(const ConnectionSettings &settings);
    // The banner threads' connection: the same store under the program name
    // "banner".
    ConnectionSettings BannerConnection() const;
    // Closes and reopens dbSirket; false when the store cannot be reached.
    bool BaglantiKontrol();
};
