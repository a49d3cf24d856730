#pragma once

#include <QDialog>
#include <QStringList>

class Database;
class QListWidget;
class QPushButton;

// "Tedarikçi Listesi": one card per supplier brand.  Releasing a key jumps to
// the first brand that begins with the key's character (letters in upper
// case); a click on a card chooses its brand and closes; "İptal" closes.
class TfrmTedarikci : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTedarikci(Database &db, QWidget *parent = nullptr);

    // Reads the brand list (done before the window shows; DbError on failure).
    void load();
    // Shows these brands (load() does this with the store's).
    void setBrands(const QStringList &brands);

    QStringList brands() const { return m_brands; }
    // The brand of the focused card; empty when there is none.
    QString currentBrand() const;
    // The brand a click chose; empty after "İptal".
    QString chosenBrand() const { return m_chosen; }
    QListWidget *cards() const { return cvTedarikci; }

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void jumpTo(const QString &prefix);

    Database &m_db;
    QStringList m_brands;
    QString m_chosen;
    QListWidget *cvTedarikci;
    QPushButton *btnIptal;
};
