/*
 * Builds the list operations on a descendant's storage: they read through Count, Get and GetObject
 * and change the list through Insert, Delete, Clear and PutObject. The operations that delete or
 * clear and then refill, and AddStrings, hold an update scope. Scopes nest by sharing
 * FUpdateCount, so SetUpdateState hears just the outermost start and end. SetText and SetCommaText
 * read back the forms that Text and CommaText write, replacing the whole list through Add.
 */
#include "platform/core/TStrings.h"

#include "platform/rtl/TScopeGuard.h"

WZ_REGISTER(TStrings) {}

namespace {

// Holds the list's change notices for a scope, also when the scope ends by an exception; the
// notice at the end may raise (an OnChange handler's exception), unless the scope ends by one.
auto updateScope(TStrings& Strings) {
    Strings.BeginUpdate();
    return TScopeGuard([&Strings] { Strings.EndUpdate(); });
}

} // namespace

void TStrings::Put(int Index, const String& S) {
    // Read before Delete, which takes the entry's object out of the list with it.
    TObject* object = GetObject(Index);
    const auto scope = updateScope(*this);
    Delete(Index);
    InsertObject(Index, S, object);
}

TObject* TStrings::GetObject(int) const {
    return nullptr;
}

void TStrings::PutObject(int, TObject*) {}

int TStrings::Add(const String& S) {
    const int index = Count();
    Insert(index, S);
    return index;
}

int TStrings::AddObject(const String& S, TObject* AObject) {
    const int index = Add(S);
    PutObject(index, AObject);
    return index;
}

void TStrings::InsertObject(int Index, const String& S, TObject* AObject) {
    Insert(Index, S);
    PutObject(Index, AObject);
}

void TStrings::AddStrings(const TStrings* Strings) {
    // Appending the list to itself would raise Count() on every pass, so the loop would not end.
    if (!Strings || Strings == this)
        return;
    const auto scope = updateScope(*this);
    for (int i = 0; i < Strings->Count(); ++i)
        AddObject(Strings->Get(i), Strings->GetObject(i));
}

// NewIndex is the place after the removal: in a, b, c, d, Move(0, 2) deletes a and inserts it at
// 2, giving b, c, a, d.
void TStrings::Move(int CurIndex, int NewIndex) {
    if (CurIndex == NewIndex)
        return;
    const String s = Get(CurIndex);
    TObject* object = GetObject(CurIndex);
    const auto scope = updateScope(*this);
    Delete(CurIndex);
    InsertObject(NewIndex, s, object);
}

int TStrings::IndexOf(std::string_view S) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(Get(i), S))
            return i;
    return -1;
}

// Order matters and case counts, unlike in IndexOf; the objects are not compared.
bool TStrings::Equals(const TStrings* Strings) const {
    if (!Strings || Strings->Count() != Count())
        return false;
    for (int i = 0; i < Count(); ++i)
        if (Get(i) != Strings->Get(i))
            return false;
    return true;
}

// Splits at the first '=', so "a=b=c" gives "b=c"; a string without '=' gives an empty value.
String TStrings::ValueFromIndex(int Index) const {
    const String s = Get(Index);
    const auto eq = s.find('=');
    return eq == String::npos ? String() : s.substr(eq + 1);
}

int TStrings::IndexOfName(std::string_view Name) const {
    for (int i = 0; i < Count(); ++i) {
        const String s = Get(i);
        const auto eq = s.find('=');
        if (eq != String::npos && SameText(std::string_view(s).substr(0, eq), Name))
            return i;
    }
    return -1;
}

String TStrings::Values(std::string_view Name) const {
    const int index = IndexOfName(Name);
    return index < 0 ? String() : ValueFromIndex(index);
}

void TStrings::SetValues(std::string_view Name, const String& Value) {
    const int index = IndexOfName(Name);
    // An empty value deletes the first line of that name instead of storing "Name="; with no such
    // line nothing changes.
    if (Value.empty()) {
        if (index >= 0)
            Delete(index);
        return;
    }
    const String line = String(Name) + "=" + Value;
    if (index >= 0)
        Put(index, line);
    else
        Add(line);
}

String TStrings::Text() const {
    String result;
    for (int i = 0; i < Count(); ++i) {
        result += Get(i);
        result += '\n';
    }
    return result;
}

void TStrings::SetText(std::string_view Value) {
    const auto scope = updateScope(*this);
    Clear();
    std::size_t pos = 0;
    while (pos < Value.size()) {
        std::size_t end = Value.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = Value.size();
        Add(String(Value.substr(pos, end - pos)));
        pos = end;
        // CR then LF is passed as one break: "a\r\n\nb" gives "a", "" and "b". A break at the very
        // end adds no empty string.
        if (pos < Value.size() && Value[pos] == '\r')
            ++pos;
        if (pos < Value.size() && Value[pos] == '\n')
            ++pos;
    }
}

String TStrings::CommaText() const {
    String result;
    for (int i = 0; i < Count(); ++i) {
        const String s = Get(i);
        if (i > 0)
            result += ',';
        // The empty string is quoted so that a list holding one empty string gives two quote
        // characters, while an empty list gives nothing.
        const bool quote = s.empty() || s.find_first_of(" ,\"") != String::npos ||
                           static_cast<unsigned char>(s.front()) <= ' ';
        if (!quote) {
            result += s;
            continue;
        }
        result += '"';
        for (char c : s) {
            if (c == '"')
                result += '"';
            result += c;
        }
        result += '"';
    }
    return result;
}

void TStrings::SetCommaText(std::string_view Value) {
    const auto scope = updateScope(*this);
    Clear();
    std::size_t pos = 0;
    auto skipSpaces = [&] {
        while (pos < Value.size() && static_cast<unsigned char>(Value[pos]) <= ' ')
            ++pos;
    };
    skipSpaces();
    while (pos < Value.size()) {
        String item;
        if (Value[pos] == '"') {
            ++pos;
            while (pos < Value.size()) {
                if (Value[pos] == '"') {
                    // A doubled quote stands for one quote in the string; a single one closes it.
                    if (pos + 1 < Value.size() && Value[pos + 1] == '"') {
                        item += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                item += Value[pos++];
            }
            while (pos < Value.size() && Value[pos] != ',')
                ++pos;
        } else {
            // Blanks separate strings as commas do: "a b,c" gives three.
            while (pos < Value.size() && Value[pos] != ',' &&
                   static_cast<unsigned char>(Value[pos]) > ' ')
                item += Value[pos++];
            skipSpaces();
        }
        Add(item);
        if (pos < Value.size() && Value[pos] == ',') {
            ++pos;
            skipSpaces();
            // A comma at the end has one more, empty string after it: "a," gives "a" and "".
            if (pos == Value.size())
                Add(String());
        }
    }
}

void TStrings::BeginUpdate() {
    // SetUpdateState runs before the count is raised here and after it is lowered in EndUpdate, so
    // UpdateCount() reads 0 in both calls.
    if (FUpdateCount == 0)
        SetUpdateState(true);
    ++FUpdateCount;
}

void TStrings::EndUpdate() {
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0)
        SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

void TStrings::Assign(const TPersistent* Source) {
    if (const auto* source = dynamic_cast<const TStrings*>(Source)) {
        // Clear would empty the source before it is read.
        if (source == this)
            return;
        const auto scope = updateScope(*this);
        Clear();
        AddStrings(source);
        return;
    }
    TPersistent::Assign(Source);
}
