#pragma once

#include <QHash>
#include <QWidget>

#include <functional>

class QGridLayout;
class QPushButton;

// A page of operation buttons: each added by name (its object name), caption
// and handler, laid out left to right in rows of ButtonsPerRow.
class OperationsPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ButtonsPerRow = 4;
    static constexpr int ButtonWidth = 160;
    static constexpr int ButtonHeight = 60;

    explicit OperationsPanel(QWidget *parent = nullptr);

    // Adds a button; a name that is taken already answers with that button
    // unchanged.
    QPushButton *addButton(const QString &name, const QString &caption, std::function<void()> handler);
    // Null when there is no such button.
    QPushButton *button(const QString &name) const;
    // The names in the order the buttons were added.
    QStringList buttonNames() const { return m_names; }

private:
    QGridLayout *m_grid;
    QStringList m_names;
    QHash<QString, QPushButton *> m_buttons;
};
