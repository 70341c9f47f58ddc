/*
 * Turns a tree of components into sorted text and compares two such texts. ComponentSnapshot lets
 * addLines walk the tree by ownership, one line per component, then sorts the lines. The property
 * text comes from propertiesOf and valueOf, which call each other to descend into nested objects
 * that are not components. The root's class travels down the whole way, because event handlers are
 * named by looking them up in it. SnapshotDifference splits two texts back into lines and relies
 * on the order that the sort gave them.
 */
#include "tests/fuzz/ComponentSnapshot.h"

#include "platform/core/Rtti.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

namespace {

// A StoredProc, where there is one, decides alone; the Stored flag counts only without it.
bool isStored(const TObject* object, const TPropInfo* prop) {
    return prop->StoredProc ? prop->StoredProc(object) : prop->Stored;
}

// Seventeen significant digits tell any two different doubles apart: 0.1 becomes
// 0.10000000000000001. NaN gets one fixed text, since printf may add a sign to it.
std::string floatText(double value) {
    if (std::isnan(value))
        return "nan";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

std::string propertiesOf(const TObject* object, TClass rootClass, int depth);

std::string valueOf(const TObject* object, const TPropInfo* prop, TClass rootClass, int depth) {
    switch (prop->Kind()) {
    case tkInteger:
    case tkInt64:
    case tkEnumeration:
    case tkSet:
        return std::to_string(GetOrdProp(object, prop));
    case tkFloat:
        return floatText(GetFloatProp(object, prop));
    case tkString:
        return "'" + GetStrProp(object, prop) + "'";
    case tkIntegerList: {
        std::string text = "(";
        for (int v : GetIntListProp(object, prop))
            text += std::to_string(v) + " ";
        return text + ")";
    }
    case tkMethod: {
        const TMethod handler = GetMethodProp(object, prop);
        if (!handler.Code)
            return "nil";
        const String name = MethodName(rootClass, handler.Code);
        return name.empty() ? "(unnamed handler)" : name;
    }
    case tkClass: {
        const TObject* value = GetObjectProp(object, prop);
        if (!value)
            return "nil";
        // A component is a reference by name; any other object is part of this one.
        if (const auto* component = dynamic_cast<const TComponent*>(value))
            return "-> " + component->Name();
        // A component's own properties are at depth 0, so five levels of nested objects are
        // written out and a sixth becomes "{...}". The limit also ends a cycle of objects that
        // refer to each other.
        return depth > 4 ? "{...}" : "{" + propertiesOf(value, rootClass, depth + 1) + "}";
    }
    default:
        return "?";
    }
}

std::string propertiesOf(const TObject* object, TClass rootClass, int depth) {
    std::string text;
    for (const TPropInfo* prop : GetPropList(object)) {
        if (!isStored(object, prop))
            continue;
        std::string value;
        // A getter that raises gives its message as the value, so the remaining properties are
        // still listed.
        try {
            value = valueOf(object, prop, rootClass, depth);
        } catch (const std::exception& e) {
            value = std::string("<raised: ") + e.what() + ">";
        }
        text += " " + prop->Name + "=" + value;
    }
    return text;
}

void addLines(TComponent* component, TClass rootClass, std::vector<std::string>& lines) {
    const TComponent* parent = component->GetParentComponent();
    lines.push_back(component->Name() + ": " + component->ClassName() + " in " +
                    (parent ? parent->Name() : String("-")) + " |" +
                    propertiesOf(component, rootClass, 0));
    for (int i = 0; i < component->ComponentCount(); ++i)
        addLines(component->Components(i), rootClass, lines);
}

std::vector<std::string> linesOf(const std::string& snapshot) {
    std::vector<std::string> lines;
    std::istringstream in(snapshot);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

std::string ComponentSnapshot(TComponent* Root) {
    std::vector<std::string> lines;
    addLines(Root, Root->ClassType(), lines);
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

std::string SnapshotDifference(const std::string& First, const std::string& Second) {
    const std::vector<std::string> first = linesOf(First), second = linesOf(Second);
    std::vector<std::string> onlyFirst, onlySecond;
    // Both ranges must be sorted. Repeated lines are counted: one held twice in First and once in
    // Second is reported once.
    std::set_difference(first.begin(), first.end(), second.begin(), second.end(),
                        std::back_inserter(onlyFirst));
    std::set_difference(second.begin(), second.end(), first.begin(), first.end(),
                        std::back_inserter(onlySecond));
    std::string text;
    for (const std::string& line : onlyFirst)
        text += "- " + line + "\n";
    for (const std::string& line : onlySecond)
        text += "+ " + line + "\n";
    return text;
}
