#include "platform/ui/grid/TPrefixSums.h"

namespace {

int lowBit(int I) {
    return I & -I;
}

} // namespace

void TPrefixSums::Resize(int NewCount, int Value) {
    if (NewCount <= Count()) {
        // Each node sums sizes at or before its own index: the ones kept stay right.
        FTree.resize(NewCount < 0 ? 0 : NewCount);
        return;
    }
    FTree.reserve(NewCount);
    while (Count() < NewCount) {
        const int i = Count() + 1;
        FTree.push_back(Value + Before(i - 1) - Before(i - lowBit(i)));
    }
}

void TPrefixSums::Add(int Index, std::int64_t Delta) {
    for (int i = Index + 1; i <= Count(); i += lowBit(i))
        FTree[i - 1] += Delta;
}

std::int64_t TPrefixSums::Before(int Index) const {
    std::int64_t sum = 0;
    for (int i = Index; i > 0; i -= lowBit(i))
        sum += FTree[i - 1];
    return sum;
}
