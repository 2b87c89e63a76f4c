#include "device/PalFamTable.h"

void CPalFamTable::LoadFamilies() {
    static const CPalFamRow families[] = {
        {1, '0', "01 - Fiat/Alfa Bosch EDC15C"},
        {2, '0', "02 - Fiat/Alfa Bosch EDC15C-7 E3"},
        {3, '0', "03 - MCC Smart Euro2/3/4"},
        {4, '0', "04 - Bmw 330d OBDII"},
        {5, '0', "05 - Fiat Punto Bosch EDC15C-6 E2"},
        {7, '0', "07 - Opel 1400 - 1600 Multec"},
        {10, '0', "10 - Opel - Renault Dci"},
        {11, '0', "11 - Opel M1.5.5"},
        {12, '0', "12 - Citroen/Peugeot Bosch EDC15C2"},
        {13, 'R', "13 - Ford Tdi 28F200 - Delphi Tdci"},
        {14, 'R', "14 - Ford EECV5"},
        {15, '0', "15 - Renault Delphi Dci"},
        {16, '0', "16 - Toyota Yaris D4-d"},
        {17, '0', "17 - Honda Civic 1700 DTCi"},
        {18, '0', "18 - Siemens Sirius 32 - Sirius 34"},
        {19, '0', "19 - VW Bosch EDC15V"},
        {20, '0', "20 - VW Bosch EDC15P"},
        {21, '0', "21 - VW Bosch EDC15 V6 29F400"},
        {22, '0', "22 - Mini 1600 Siemens"},
        {23, '0', "23 - Peugeot 206rc - IAW 6LP"},
        {24, '0', "24 - Fiat/Lancia IAW Multijet"},
        {25, 'R', "25 - Ford Fiesta 1.2 16v 29F200 Siemens"},
        {26, '0', "26 - Land Rover Td5"},
    };
    Clear();
    for (const CPalFamRow& row : families)
        Add(row);
}

int CPalFamTable::GetFamilyKind(int index, char& kind) const {
    if (!IsIndex(index))
        return -1;
    kind = Record(index).kind;
    return 0;
}

int CPalFamTable::GetFamilyName(int index, std::string& name) const {
    if (!IsIndex(index))
        return -1;
    name = Record(index).name;
    return 0;
}

int CPalFamTable::FindFamilyName(int number, std::string& name) const {
    for (int i = 0; i < Count(); ++i) {
        if (Record(i).number == number) {
            name = Record(i).name;
            return 0;
        }
    }
    return -1;
}
