#pragma once

#include "data/ConnectionSettings.h"

class Database;
class TDataListeModul;
struct ServerSettings;

// The company store the ERP component writes to.  The server settings name
// it (VTSUNUCU_ADRES, vtsunucu_dbase, VTSUNUCU_USER, VTSUNUCU_PASSWORD).
// When they name no store, or the application store itself, the company
// tables live beside the application's and the component works on dbSirket
// itself: then an order's ERP document and its mark are written in one
// transaction.  Otherwise it opens dbNetsis on them.
namespace NetsisStore {

// The failure text of the company connection.
inline const QString ConnectFailed = QStringLiteral("Netsis Server'e bağlanamadı !...");

// Whether the settings name a store other than the application store.
bool isSeparate(const ServerSettings &settings, const ConnectionSettings &application);

// The connection settings of a separate company store: the application
// store's kind, the settings' server ("host" or "host,port"), database,
// user and password, program name "B2B".
ConnectionSettings separateSettings(const ServerSettings &settings, const ConnectionSettings &application);

// The open company store: dbSirket, or dbNetsis opened when closed (an open
// one is closed first when its settings changed).  Throws NetsisError with
// ConnectFailed and the store's reason when it does not open.
Database &open(TDataListeModul &data, const ServerSettings &settings);

} // namespace NetsisStore
