#pragma once

#include "data/RowSet.h"

#include <QGroupBox>
#include <QPlainTextEdit>

#include <functional>

class QFormLayout;
class QLabel;
class QLineEdit;

// A read-only memo whose text cannot be copied out: Ctrl+C is swallowed and
// any text on the clipboard is cleared on every key release.
class ProtectedMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit ProtectedMemo(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};

// The product-information panel "Ürün Bilgileri (F12)" beside the search
// result: the list price, the seven discount rates, the net prices and the
// product's information text.  The text is read only while the panel is
// shown, and only when a result opens or the current row changes.
class StockInfoPanel : public QGroupBox
{
    Q_OBJECT
public:
    // Reads the information text of a stock code.
    using NoteReader = std::function<QString(const QString &stokKodu)>;

    explicit StockInfoPanel(NoteReader readNote, QWidget *parent = nullptr);

    // The current search row; -1 or an empty row set clears the fields.  The
    // note is read again when `loadNote` is set and the panel is visible.
    void showRow(const RowSet &rows, int row, bool loadNote);

    // Which of the discount fields 1 to 7 the user may see (the column
    // switches kl_isk1..7).
    void setDiscountsVisible(const QList<bool> &visible);

    QString fieldText(const QString &name) const;
    ProtectedMemo *memo() const { return m_memo; }

private:
    QLineEdit *addField(QFormLayout *form, const char *labelName, const QString &caption, const char *name);

    NoteReader m_readNote;
    QList<QLineEdit *> m_fields; // liste, isk1..7, net, kdvli net
    QList<QLabel *> m_labels;
    ProtectedMemo *m_memo;
};
