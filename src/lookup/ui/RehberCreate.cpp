/*
 * Builds a lookup form from a kind's fixed description, one filter column per field, and shows it
 * modally, answering with the value the form returns.
 */
#include "lookup/ui/RehberCreate.h"

#include "data/Database.h"

std::unique_ptr<TBaseRehberForm> buildRehberForm(TRehberListType kind, const RehberKisit &kisit,
                                                 TBaseRehberForm::Searcher searcher, QWidget *parent)
{
    const RehberKind &info = rehberKind(kind);
    auto form = std::make_unique<TBaseRehberForm>(kind, std::move(searcher), parent);
    for (const RehberColumn &c : info.columns)
        form->TextEditCreate(c.field, c.caption, c.width, c.format);
    // The form takes the kind's width and the larger of its current height and the height its
    // layout needs.
    form->resize(info.dialogWidth, qMax(form->height(), form->minimumSizeHint().height()));
    form->setRestriction(kisit);
    form->setFocusControlName(info.focusField);
    return form;
}

QString RehberCreate(TRehberListType kind, const RehberKisit &kisit, TBaseRehberForm::Searcher searcher,
                     QWidget *parent)
{
    // The unique_ptr destroys the form when this call returns.
    const std::unique_ptr<TBaseRehberForm> form = buildRehberForm(kind, kisit, std::move(searcher), parent);
    form->exec();
    return form->returnValue();
}

QString RehberCreate(Database &db, TRehberListType kind, const RehberKisit &kisit, QWidget *parent)
{
    return RehberCreate(
        kind, kisit, [&db](const RehberQuery &query) { return RehberSearch::search(db, query); }, parent);
}
