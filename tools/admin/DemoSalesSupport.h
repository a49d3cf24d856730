#pragma once

#include <QMap>
#include <QString>

class Database;

// The sales-support lists of the demo: order requests waiting for approval
// (some locked with a reason, one whose transfer failed with its
// explanation), open operations of the order balance log ("IPTAL" and
// "SEVK"), and open ERP customer orders whose lines are partly ready to ship
// and partly not shippable (with orders to the supplier).  Runs inside the
// demo load's transaction, before the baskets are filled; adds its row
// counts to `counts`.
void loadDemoSalesSupport(Database &db, quint64 seed, QMap<QString, qint64> &counts);
