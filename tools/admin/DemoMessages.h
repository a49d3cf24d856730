#pragma once

#include <QMap>
#include <QString>
#include <utility>
#include <vector>

class Database;

// A small web page carried in a data: address, so that the demo shows it
// without a network: a coloured title and a table of two-column lines.
QString demoWebPage(const QString &title, const QString &colour, const QString &header1, const QString &header2,
                    const std::vector<std::pair<QString, QString>> &lines);

// The demo's announcement and campaign pages (the settings row points at them).
QString demoAnnouncementPage();
QString demoCampaignPage();
QString demoOnlineCataloguePage();

// Messages for the demo users (a start message, text and picture messages
// during the run, one for salesmen) and notices for the salesmen; adds the
// row counts of TB_REKLAM and TB_PLASIYERBILDIRIM to `counts`.
void loadDemoMessages(Database &db, quint64 seed, QMap<QString, qint64> &counts);
