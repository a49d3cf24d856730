#pragma once

#include "orders/ui/OpenLinesDialog.h"

// What both order closing windows do: the grid of the lines and
// "Siparişleri Kapat" (btnSiparisleriKapat), which closes the chosen lines
// through the ERP component after "Siparişler Kapatılacak. Eminmisiniz",
// says "Siparişler Kapatıldı" and resets the window.
class OrderClosingDialog : public OpenLinesDialog
{
    Q_OBJECT
public:
    static const QString Question; // "Siparişler Kapatılacak. Eminmisiniz"
    static const QString Closed;   // "Siparişler Kapatıldı"

    OrderClosingDialog(ErpDesk desk, OrderDeskOptions options, QWidget *parent);

    // "Siparişleri Kapat".
    void siparisleriKapat();

protected:
    void addClosingParts(QWidget *beforeList = nullptr);
    // The caution when nothing is chosen.
    virtual QString noSelectionMessage() const = 0;
    // Where the focus goes when the list is open but empty.
    virtual QWidget *emptyListField() const = 0;
    // Whether the chosen lines' log operations are closed with them.
    virtual bool closesLog() const { return false; }
    virtual void reset() = 0;
};
