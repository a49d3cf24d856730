#pragma once

#include "data/RowSet.h"

#include <QList>
#include <QListView>
#include <QString>

class QAbstractListModel;

// The card list cvPersons of the quick customer panel: one card per customer
// row, each card showing the rows "Cari Kod", "Cari İsim", "Koşul Kodu",
// "Bakiye" and "Vadesi Geçmiş" (amounts as ",0.00;-,0.00").
class CustomerCardList : public QListView
{
    Q_OBJECT

public:
    struct CardRow
    {
        QString caption;
        QString field;
        QString format; // number pattern; empty: the value as text
    };
    static const QList<CardRow> &cardRows();

    explicit CustomerCardList(QWidget *parent = nullptr);
    ~CustomerCardList() override;

    void setRowSet(RowSet rows);
    const RowSet &rowSet() const;
    int cardCount() const;
    // The text shown in row `row` (of cardRows()) of card `card`.
    QString cardText(int card, int row) const;
    // The customer code of a card; empty when there is no such card.
    QString codeAt(int card) const;

signals:
    void cardDoubleClicked(int card);

private:
    QAbstractListModel *m_model;
};
