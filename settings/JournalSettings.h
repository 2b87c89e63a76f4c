#pragma once

// How long the workshop journal keeps its entries: the value "KeepMonths" of the subkey "Journal" under the
// product key, in months; 0, the default, keeps them for ever.
constexpr int MaxJournalKeepMonths = 1200;

// Gives the value its default when it is missing and reads it; a number out of range is a settings error
// naming the hive.
int LoadJournalKeepMonths();
void StoreJournalKeepMonths(int months);
