#pragma once

#include <QMap>
#include <QString>

class Database;

// The ERP side the transfer of orders needs in the demo: the ERP user of the
// demo staff (NETSIS, password "netsis", as their sign-in rows name it), the
// branches' condition parameter (the head office prices with the customers'
// trade conditions) and payment days for the trade conditions.  Adds the row
// counts of its tables to `counts`.
void loadDemoErp(Database &db, QMap<QString, qint64> &counts);
