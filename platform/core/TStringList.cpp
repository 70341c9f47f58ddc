/*
 * Keeps strings with an object beside each in one vector, and finds a string by linear scan or,
 * once the list is sorted, by binary search. Edits raise OnChanging before they touch the vector
 * and OnChange after it, unless updates are held. The search relies on the order of the strings,
 * so a sorted list refuses insertion or replacement at a chosen index and places added strings
 * itself.
 */
#include "platform/core/TStringList.h"

#include "platform/core/TDispatchScope.h"

#include <algorithm>

WZ_REGISTER(TStringList) {}

TStringList::~TStringList() {
    // Handlers go first, so freeing the objects below cannot raise an event of a list that is
    // being destroyed.
    OnChanging = nullptr;
    OnChange = nullptr;
    if (FOwnsObjects)
        for (TItem& item : FItems)
            FreeAndNil(item.Object);
}

void TStringList::checkIndex(int Index) const {
    if (Index < 0 || Index >= Count())
        throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
}

String TStringList::Get(int Index) const {
    checkIndex(Index);
    return FItems[static_cast<std::size_t>(Index)].S;
}

void TStringList::Put(int Index, const String& S) {
    if (FSorted)
        throw EListError("Operation not allowed on sorted list");
    checkIndex(Index);
    Changing();
    FItems[static_cast<std::size_t>(Index)].S = S;
    Changed();
}

TObject* TStringList::GetObject(int Index) const {
    checkIndex(Index);
    return FItems[static_cast<std::size_t>(Index)].Object;
}

// Allowed in a sorted list too, since the order depends on the strings alone.
void TStringList::PutObject(int Index, TObject* AObject) {
    checkIndex(Index);
    Changing();
    FItems[static_cast<std::size_t>(Index)].Object = AObject;
    Changed();
}

void TStringList::Insert(int Index, const String& S) {
    if (FSorted)
        throw EListError("Operation not allowed on sorted list");
    // Index equal to Count() is valid here and appends.
    if (Index < 0 || Index > Count())
        throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
    insertItem(Index, S, nullptr);
}

void TStringList::insertItem(int Index, const String& S, TObject* AObject) {
    Changing();
    FItems.insert(FItems.begin() + Index, TItem{S, AObject});
    Changed();
}

int TStringList::Add(const String& S) {
    if (!FSorted) {
        const int index = Count();
        insertItem(index, S, nullptr);
        return index;
    }
    int index = 0;
    // With dupAccept an equal string falls through to the insertion and lands before those already
    // there, because Find stops at the first match. dupIgnore returns the existing index and
    // raises no event.
    if (Find(S, index)) {
        if (FDuplicates == dupIgnore)
            return index;
        if (FDuplicates == dupError)
            throw EListError("String list does not allow duplicates");
    }
    insertItem(index, S, nullptr);
    return index;
}

void TStringList::Delete(int Index) {
    checkIndex(Index);
    Changing();
    TObject* object = FItems[static_cast<std::size_t>(Index)].Object;
    // The item leaves the list before its object is freed, so code run by Free finds no dangling
    // entry.
    FItems.erase(FItems.begin() + Index);
    if (FOwnsObjects && object)
        object->Free();
    Changed();
}

void TStringList::Clear() {
    if (FItems.empty())
        return;
    Changing();
    std::vector<TItem> old;
    // Emptied by the swap first, for the same reason as in Delete.
    old.swap(FItems);
    if (FOwnsObjects)
        for (TItem& item : old)
            FreeAndNil(item.Object);
    Changed();
}

// ClassName-style case differences do not count: "abc" equals "ABC" for searching, sorting and
// duplicates alike.
int TStringList::CompareStrings(std::string_view S1, std::string_view S2) const {
    return String(UpperCase(S1)).compare(UpperCase(S2));
}

int TStringList::IndexOf(std::string_view S) const {
    if (!FSorted) {
        for (int i = 0; i < Count(); ++i)
            if (CompareStrings(FItems[static_cast<std::size_t>(i)].S, S) == 0)
                return i;
        return -1;
    }
    int index = 0;
    return Find(S, index) ? index : -1;
}

// With B, D, F, looking for E moves low to 2, then high to 2: Index is 2 and the result false.
// Beyond the last string, Index is Count().
bool TStringList::Find(std::string_view S, int& Index) const {
    // Binary search for the first string not below S.
    int low = 0;
    int high = Count();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (CompareStrings(FItems[static_cast<std::size_t>(mid)].S, S) < 0)
            low = mid + 1;
        else
            high = mid;
    }
    Index = low;
    return low < Count() && CompareStrings(FItems[static_cast<std::size_t>(low)].S, S) == 0;
}

void TStringList::Sort() {
    Changing();
    // Stable, so strings that differ only in case keep their relative order.
    std::stable_sort(FItems.begin(), FItems.end(), [this](const TItem& a, const TItem& b) {
        return CompareStrings(a.S, b.S) < 0;
    });
    Changed();
}

void TStringList::SetSorted(bool Value) {
    if (FSorted == Value)
        return;
    // Sorting comes before the flag, as Find needs ordered items; switching the flag off leaves
    // the order as it is.
    if (Value)
        Sort();
    FSorted = Value;
}

void TStringList::SetUpdateState(bool Updating) {
    if (Updating)
        Changing();
    else
        Changed();
}

void TStringList::Changing() {
    if (UpdateCount() == 0)
        RaiseEvent(OnChanging, this);
}

void TStringList::Changed() {
    if (UpdateCount() == 0)
        RaiseEvent(OnChange, this);
}
