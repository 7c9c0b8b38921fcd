#pragma once

#include <QDate>

#include "lobby/shell/shell.h"

namespace qorva::lobby {

// Asks a guest to register, at most once a day and not on the day of the first start.
// Where no provider is set up there is nothing to ask for.
void PopUpregisterIfGuest(Shell& shell);

// The days between two dates in either order, on a calendar whose months all have 30.
int DayDiff(QDate d1, QDate d2);

}  // namespace qorva::lobby
