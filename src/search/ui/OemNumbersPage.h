#pragma once

#include <QWidget>

class DataGrid;
class Database;
class QLineEdit;
class QPlainTextEdit;

// "OEM Numaraları", an inner page of the search page: the OEM numbers of a
// product (ap_GetStokOEM) in the grid "Oem Numaraları", the current one also
// in the text beside it, under a header with the product's code and name.
// Enter in the grid is passed on as entered(), whether the product has
// numbers or not.
class OemNumbersPage : public QWidget
{
    Q_OBJECT
public:
    explicit OemNumbersPage(Database &db, QWidget *parent = nullptr);

    // The product's code and name in the header and its OEM numbers; the code
    // goes to the store through TurkceKarakterCevir.
    void showProduct(const QString &stokKodu, const QString &stokAdi);
    // An empty header and no numbers.
    void clear();

    QString stockCode() const;
    QString stockName() const;
    DataGrid *grid() const { return m_grid; }
    QPlainTextEdit *memo() const { return m_memo; }

signals:
    void entered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCurrent();

    Database &m_db;
    QLineEdit *m_code;
    QLineEdit *m_name;
    DataGrid *m_grid;
    QPlainTextEdit *m_memo;
};
