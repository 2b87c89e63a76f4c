#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// The base of the program's in-memory tables: a list of fixed-size records that the table owns and frees
// with itself. Derived tables fill it and read their records by index.
template <typename TRecord> class CSystemTable {
public:
    CSystemTable() = default;
    virtual ~CSystemTable() = default;
    CSystemTable(const CSystemTable&) = delete;
    CSystemTable& operator=(const CSystemTable&) = delete;

    int Count() const { return static_cast<int>(records.size()); }

protected:
    void Add(TRecord record) { records.push_back(std::move(record)); }
    // Refilling a table starts from an empty list.
    void Clear() { records.clear(); }
    bool IsIndex(int index) const { return index >= 0 && index < Count(); }
    const TRecord& Record(int index) const { return records[static_cast<std::size_t>(index)]; }

private:
    std::vector<TRecord> records;
};
