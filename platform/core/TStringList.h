#pragma once
// The strings and objects of a TStrings, kept in memory; optionally sorted.

#include "platform/core/TStrings.h"

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
    WZ_CLASS(TStringList, TStrings)

public:
    TStringList() = default;
    ~TStringList() override;

    int Count() const override { return static_cast<int>(FItems.size()); }
    String Get(int Index) const override;
    void Put(int Index, const String& S) override;
    TObject* GetObject(int Index) const override;
    void PutObject(int Index, TObject* AObject) override;
    void Insert(int Index, const String& S) override;
    void Delete(int Index) override;
    void Clear() override;
    int Add(const String& S) override;
    int IndexOf(std::string_view S) const override;

    // In a sorted list: whether S is present, and Index where it is or would go.
    bool Find(std::string_view S, int& Index) const;
    virtual void Sort();

    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    // The list frees its objects when it deletes them.
    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool Value) { FOwnsObjects = Value; }

    // Around every change, unless updates are held by BeginUpdate.
    TNotifyEvent OnChanging;
    TNotifyEvent OnChange;

protected:
    void SetUpdateState(bool Updating) override;
    virtual void Changing();
    virtual void Changed();
    int CompareStrings(std::string_view S1, std::string_view S2) const;

private:
    struct TItem {
        String S;
        TObject* Object = nullptr;
    };
    void checkIndex(int Index) const;
    void insertItem(int Index, const String& S, TObject* AObject);

    std::vector<TItem> FItems;
    bool FSorted = false;
    TDuplicates FDuplicates = dupIgnore;
    bool FOwnsObjects = false;
};
