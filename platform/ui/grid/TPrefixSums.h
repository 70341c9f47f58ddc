#pragma once
// Running totals of a list of sizes (a Fenwick tree): the sum of the first N in O(log n), a size
// changed in O(log n), a size appended or the list cut short in O(log n) a size. A grid axis keeps
// its row heights or column widths here, so that a cell's place does not cost a walk over every
// cell before it.

#include <cstdint>
#include <vector>

class TPrefixSums {
public:
    int Count() const { return static_cast<int>(FTree.size()); }
    // Grows with `Value`s or cuts the list short.
    void Resize(int NewCount, int Value);
    void Clear() { FTree.clear(); }
    // Adds `Delta` to the size at `Index` (in [0, Count)).
    void Add(int Index, std::int64_t Delta);
    // The sum of the sizes before `Index` (in [0, Count]).
    std::int64_t Before(int Index) const;

private:
    // FTree[i - 1] holds the sum of the sizes in (i - lowbit(i), i], counting from 1.
    std::vector<std::int64_t> FTree;
};
