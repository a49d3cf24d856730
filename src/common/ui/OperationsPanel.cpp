/*
 * Lays out named buttons in a grid of ButtonsPerRow columns, above a stretch that keeps them at
 * the top. m_names keeps the order of the buttons and m_buttons maps names to buttons; each new
 * button's grid cell comes from the count of names, so the two must grow together.
 */
#include "common/ui/OperationsPanel.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

OperationsPanel::OperationsPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    m_grid = new QGridLayout;
    m_grid->setSpacing(8);
    outer->addLayout(m_grid);
    outer->addStretch(1);
}

QPushButton *OperationsPanel::addButton(const QString &name, const QString &caption, std::function<void()> handler)
{
    // A duplicate name returns the button that exists and leaves its caption and handler
    // unchanged.
    if (QPushButton *existing = m_buttons.value(name))
        return existing;
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setFixedSize(ButtonWidth, ButtonHeight);
    // Without auto-default, pressing Enter elsewhere in the window does not click the focused
    // button.
    b->setAutoDefault(false);
    // The sixth button has index 5, which gives row 5 / 4 = 1 and column 5 % 4 = 1.
    const int index = int(m_names.size());
    m_grid->addWidget(b, index / ButtonsPerRow, index % ButtonsPerRow, Qt::AlignLeft | Qt::AlignTop);
    // Stretching the column after the last button keeps the buttons packed to the left; repeating
    // this on every add changes nothing.
    m_grid->setColumnStretch(ButtonsPerRow, 1);
    // An empty handler leaves the button unconnected.
    if (handler)
        connect(b, &QPushButton::clicked, this, [handler = std::move(handler)] { handler(); });
    m_names << name;
    m_buttons.insert(name, b);
    return b;
}

QPushButton *OperationsPanel::button(const QString &name) const
{
    return m_buttons.value(name);
}
