/*
 * Builds integer lists from the streamer's virtual primitives and passes calls on to protected
 * hooks of the streamed objects. Those classes befriend TReader and TWriter themselves, and
 * friendship is not inherited, so derived readers and writers reach the hooks through the static
 * functions.
 */
#include "platform/core/TFiler.h"

#include "platform/core/Exceptions.h"
#include "platform/core/TComponent.h"

#include <limits>

std::vector<int> TReader::ReadIntegerList() {
    std::vector<int> result;
    ReadListBegin();
    while (!EndOfList()) {
        const std::int64_t value = ReadInteger();
        // Compared as 64 bits: with a 32-bit int, 3000000000 raises instead of changing its value
        // in the cast.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            throw EReadError(0, 0, "Integer " + IntToStr(value) + " out of range");
        result.push_back(static_cast<int>(value));
    }
    ReadListEnd();
    return result;
}

void TWriter::WriteIntegerList(const std::vector<int>& Values) {
    WriteListBegin();
    for (int value : Values)
        WriteInteger(value);
    WriteListEnd();
}

void TReader::CallDefineProperties(TPersistent* Instance, TReader* Reader) {
    Instance->DefineProperties(Reader);
}

void TReader::CallLoaded(TComponent* Instance) {
    Instance->Loaded();
}

void TWriter::CallDefineProperties(TPersistent* Instance, TWriter* Writer) {
    Instance->DefineProperties(Writer);
}
