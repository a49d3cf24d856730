#pragma once

#include "lookup/RehberKind.h"
#include "lookup/RehberSearch.h"
#include "lookup/ui/TBaseRehberForm.h"

#include <QString>

#include <memory>

class Database;
class QWidget;

// Builds the lookup form of a kind: caption, width, one column per field of
// the kind (TextEditCreate, in the kind's order), the restriction and the
// filter box that takes the focus.  Not shown yet.
std::unique_ptr<TBaseRehberForm> buildRehberForm(TRehberListType kind, const RehberKisit &kisit,
                                                 TBaseRehberForm::Searcher searcher, QWidget *parent = nullptr);

// Shows the lookup of the kind modally over `parent` and answers with the
// chosen value, empty when nothing was chosen.  The form lives only while it
// is shown.
QString RehberCreate(TRehberListType kind, const RehberKisit &kisit, TBaseRehberForm::Searcher searcher,
                     QWidget *parent = nullptr);
// The same, searching the connection with RehberSearch::search.
QString RehberCreate(Database &db, TRehberListType kind, const RehberKisit &kisit = {}, QWidget *parent = nullptr);
