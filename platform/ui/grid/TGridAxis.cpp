#include "platform/ui/grid/TGridAxis.h"

#include <algorithm>

void TGridAxis::SetCount(int Value) {
    FCount = std::max(Value, 0);
    if (!FSizes.empty())
        FSizes.resize(FCount, FDefaultSize);
    FFixedCount = std::min(FFixedCount, FCount);
    SetTopLeft(FTopLeft);
}

void TGridAxis::SetFixedCount(int Value) {
    FFixedCount = std::clamp(Value, 0, FCount);
    SetTopLeft(FTopLeft);
}

void TGridAxis::SetDefaultSize(int Value) {
    FDefaultSize = std::max(Value, 0);
    FSizes.clear();
}

int TGridAxis::Size(int index) const {
    if (index < 0 || index >= FCount)
        return 0;
    return FSizes.empty() ? FDefaultSize : FSizes[index];
}

void TGridAxis::SetSize(int index, int Value) {
    if (index < 0 || index >= FCount)
        return;
    if (FSizes.empty())
        FSizes.assign(FCount, FDefaultSize);
    FSizes[index] = std::max(Value, 0);
}

void TGridAxis::SetSizes(const std::vector<int>& Values) {
    for (int i = 0; i < FCount && i < static_cast<int>(Values.size()); ++i)
        SetSize(i, Values[i]);
}

void TGridAxis::SetTopLeft(int Value) {
    FTopLeft = std::clamp(Value, FFixedCount, std::max(FFixedCount, FCount - 1));
}

int TGridAxis::FixedExtent() const {
    int extent = 0;
    for (int i = 0; i < FFixedCount; ++i)
        extent += Size(i) + FLineWidth;
    return extent;
}

int TGridAxis::TotalExtent() const {
    int extent = 0;
    for (int i = 0; i < FCount; ++i)
        extent += Size(i) + FLineWidth;
    return extent;
}

bool TGridAxis::Start(int index, int& position) const {
    if (index < 0 || index >= FCount || (index >= FFixedCount && index < FTopLeft))
        return false;
    position = 0;
    const int first = index < FFixedCount ? 0 : FTopLeft;
    if (index >= FFixedCount)
        position = FixedExtent();
    for (int i = first; i < index; ++i)
        position += Size(i) + FLineWidth;
    return true;
}

int TGridAxis::CellAt(int position) const {
    if (position < 0)
        return -1;
    int start = 0;
    for (int i = 0; i < FFixedCount; ++i) {
        start += Size(i) + FLineWidth;
        if (position < start)
            return i;
    }
    for (int i = FTopLeft; i < FCount; ++i) {
        start += Size(i) + FLineWidth;
        if (position < start)
            return i;
    }
    return -1;
}

int TGridAxis::LastFullyVisible(int clientExtent) const {
    int end = FixedExtent();
    int last = FTopLeft;
    for (int i = FTopLeft; i < FCount; ++i) {
        end += Size(i);
        if (end > clientExtent)
            break;
        last = i;
        end += FLineWidth;
    }
    return last;
}

int TGridAxis::MaxTopLeft(int clientExtent) const {
    const int room = clientExtent - FixedExtent();
    int used = 0;
    int top = FCount - 1;
    for (int i = FCount - 1; i >= FFixedCount; --i) {
        used += Size(i) + (i == FCount - 1 ? 0 : FLineWidth);
        if (used > room)
            break;
        top = i;
    }
    return std::max(top, FFixedCount);
}

bool TGridAxis::ScrollInView(int index, int clientExtent) {
    if (index < FFixedCount || index >= FCount)
        return false;
    const int old = FTopLeft;
    if (index < FTopLeft) {
        SetTopLeft(index);
    } else {
        while (FTopLeft < index && LastFullyVisible(clientExtent) < index)
            SetTopLeft(FTopLeft + 1);
    }
    return FTopLeft != old;
}
