#include "app/RadioChoice.h"

#include <QRadioButton>

int CheckedSlot(std::initializer_list<QRadioButton*> radios) {
    int slot = 1;
    for (QRadioButton* radio : radios) {
        if (radio != nullptr && radio->isChecked()) {
            return slot;
        }
        ++slot;
    }
    return 0;
}

void Uncheck(QRadioButton* radio) {
    // A radio button of a group cannot be unchecked while it is exclusive.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}
