// The layouts built into the program; the writer, the parser and the reader of the text form
// are ComponentTextWriter.cpp, ComponentTextParser.cpp and ComponentTextReader.cpp.

#include "platform/core/ComponentStreaming.h"

#include <map>

namespace {

std::map<TClass, String>& resources() {
    static std::map<TClass, String> map;
    return map;
}

} // namespace

void RegisterComponentResource(TClass AClass, std::string_view Text) {
    if (AClass)
        resources()[AClass] = String(Text);
}

std::string_view FindComponentResource(TClass AClass) {
    auto found = resources().find(AClass);
    return found == resources().end() ? std::string_view() : std::string_view(found->second);
}

bool InitInheritedComponent(TComponent* Instance) {
    if (!Instance)
        return false;
    for (TClass c = Instance->ClassType(); c; c = c->ClassParent()) {
        const std::string_view text = FindComponentResource(c);
        if (!text.empty()) {
            ReadComponentText(text, Instance);
            return true;
        }
    }
    return false;
}
