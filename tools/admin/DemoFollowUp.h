#pragma once

#include <QDate>
#include <QMap>
#include <QString>

class Database;

// What the order tab and the salesman's lists show on a demo store: for the
// first demo customers order requests in every state (waiting, transferred
// into the ERP with its number, approver, transferrer, date and answer,
// rejected, and one whose transfer failed), the ERP customer orders of every
// transferred request with lines open, partly delivered and delivered, the
// delivery notes of what was delivered, and a few open supplier orders.
// Runs inside the caller's transaction after the orders of DemoData and
// before the baskets; adds its row counts to `counts`.
void loadDemoFollowUp(Database &db, quint64 seed, const QDate &today, QMap<QString, qint64> &counts);
