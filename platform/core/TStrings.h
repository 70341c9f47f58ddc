#pragma once
// A list of strings, each with an optional object. Abstract: TStringList stores them; a grid's
// rows and columns and an editor's pick list present their own storage through it.

#include "platform/core/TPersistent.h"

#include <vector>

class TStrings : public TPersistent {
    WZ_CLASS(TStrings, TPersistent)

public:
    TStrings() = default;

    // Storage, given by a descendant. Get/Put/Delete/Insert raise EListError for an index
    // outside the list.
    virtual int Count() const = 0;
    virtual String Get(int Index) const = 0;
    virtual void Put(int Index, const String& S);
    virtual TObject* GetObject(int Index) const;
    virtual void PutObject(int Index, TObject* AObject);
    virtual void Insert(int Index, const String& S) = 0;
    virtual void Delete(int Index) = 0;
    virtual void Clear() = 0;

    String Strings(int Index) const { return Get(Index); }
    String operator[](int Index) const { return Get(Index); }
    TObject* Objects(int Index) const { return GetObject(Index); }

    // The index of the new string.
    virtual int Add(const String& S);
    int AddObject(const String& S, TObject* AObject);
    void InsertObject(int Index, const String& S, TObject* AObject);
    void AddStrings(const TStrings* Strings);
    void Move(int CurIndex, int NewIndex);
    // -1 when absent; compared without regard to ASCII case, as the platform's lists do.
    virtual int IndexOf(std::string_view S) const;
    bool Equals(const TStrings* Strings) const;

    // "Name=Value" lines.
    String ValueFromIndex(int Index) const;
    int IndexOfName(std::string_view Name) const;
    String Values(std::string_view Name) const;
    void SetValues(std::string_view Name, const String& Value);

    // The strings joined by line breaks ("\n" after each); setting splits at CR LF, LF or CR.
    String Text() const;
    void SetText(std::string_view Value);
    // Comma-separated, strings with spaces, commas or quotes in double quotes.
    String CommaText() const;
    void SetCommaText(std::string_view Value);

    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    void Assign(const TPersistent* Source) override;

protected:
    // Called when the update count goes from 0 to 1 (Updating true) and back.
    virtual void SetUpdateState(bool Updating);

private:
    int FUpdateCount = 0;
};
