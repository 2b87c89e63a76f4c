#pragma once

#include <initializer_list>

class QRadioButton;

// Slot code 1 to 4 of the first checked radio button (entries may be null), 0 when none is checked.
int CheckedSlot(std::initializer_list<QRadioButton*> radios);

// Leaves a radio button of a group unchecked, which a click never can.
void Uncheck(QRadioButton* radio);
